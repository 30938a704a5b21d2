#pragma once

#include "data/rows/RowPtr.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

class PortData;
class PortTableData;

/// Every port but the home port, with its quotes and marks; a row leads on to the port's prices or the trade menu.
class UIViewPriceAll : public UISingleton<UIViewPriceAll> {
public:
    void Init() override;
    void OnClickViewPriceItem(const RowPtr<PortTableData>& row);

    const std::vector<std::shared_ptr<PortData>>& PortDataList() const { return portDataList; }

private:
    std::vector<std::shared_ptr<PortData>> portDataList;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnTip{this, "BtnTip"};
    Bound<CustomButton> BtnTipClose{this, "BtnTipClose"};
    Bound<Node> ObjTip{this, "ObjTip"};
    Bound<RecycleScrollRect> ScrollPrice{this, "ScrollPrice"};
};

} // namespace game
