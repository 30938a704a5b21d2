#pragma once

#include "engine/canvas/Text.h"
#include "ui/PopupBase.h"

namespace game {

/// The window in front of the location map: OK opens the map while its showing time runs or a watched video has earned
/// the next showing, and the reward button plays that video.
class PopupGPS : public PopupBase {
public:
    void Open() override;
    /// Counts the views again.
    void Init();

private:
    /// The views that the server holds; no record counts as one.
    static int ShowCount();
    void TouchGPSBtn();
    void TouchRewardBtn();

    Bound<Text> reaminAdCnt{this, "reaminAdCnt"};
    Bound<CustomButton> BtnReward{this, "BtnReward"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnOk{this, "BtnOk"};
};

} // namespace game
