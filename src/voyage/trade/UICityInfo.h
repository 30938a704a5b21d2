#pragma once

#include "data/rows/RowPtr.h"
#include "ui/UIBase.h"

namespace game {

class PortTableData;

/// What a port is: its specialty and how much of it is left today, the player's points there and its preferred
/// product; and the way into the trade menu for it.
class UICityInfo : public UISingleton<UICityInfo> {
public:
    void Init() override;
    void OnClickTrade();

private:
    int portIdx = 0;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnTrade{this, "BtnTrade"};
    Bound<Text> TxtPortName{this, "TxtPortName"};
    Bound<Image> ImgPort{this, "ImgPort"};
    Bound<Image> ImgSpecialty{this, "ImgSpecialty"};
    Bound<Text> TxtSpecialtyCnt{this, "TxtSpecialtyCnt"};
    Bound<Text> TxtSpecialtyCntMsg{this, "TxtSpecialtyCntMsg"};
    Bound<Text> TxtPoint{this, "TxtPoint"};
    Bound<Text> TxtPointMsg{this, "TxtPointMsg"};
    Bound<Image> ImgPreferred{this, "ImgPreferred"};
    Bound<Text> TxtPreferredPrice{this, "TxtPreferredPrice"};
    Bound<Text> TxtPreferredMsg{this, "TxtPreferredMsg"};
};

} // namespace game
