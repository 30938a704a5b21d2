#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "ui/UIBase.h"

namespace game {

class UIRewardListItem;

/// The ladder of rewards by player level. Each rung that is reached can be claimed once. Open it with the path
/// `UIQuest::Folder`.
class LevelReward : public UIBase {
public:
    void Init() override;
    void RefreshUI();
    /// The rows tell the screen of a tap; it has nothing to do with it.
    void OnClickRewardBox(UIRewardListItem& /*row*/) {}

    /// Units of the ladder that a rung takes.
    static constexpr float RowWidth = 300;
    std::map<int, Handle<UIRewardListItem>> rewardlistItem;

private:
    Bound<Text> TxtMyLevel{this, "TxtMyLevel"};
    Bound<ScrollView> ScrollPeerage{this, "ScrollPeerage"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Slider> SliderUserLv{this, "SliderUserLv"};
};

} // namespace game
