#pragma once

#include "data/ItemData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Routine.h"
#include "quests/PopupPrize.h"
#include "ui/PopupBase.h"
#include "ui/UIBase.h"
#include "ui/lists/ListItem.h"
#include "ui/motion/ObjShakeRotate.h"

namespace game {

class UIUserLukHelpListItem;
class UserLukHelpData;

/// The lucky draw: a prize for lucky coins, for free once friends have filled every slot, or after an ad. In a
/// friend's town the player fills one of the friend's slots instead. The server picks the prize; this finds it by
/// comparing the counts, rolls the ball and shows it. Open it with the path `Folder`.
class UILuckyDraw : public UISingleton<UILuckyDraw> {
public:
    /// The folder of its template, and of the lucky spin.
    static constexpr std::string_view Folder = "MiniGame";

    NAMED_ENUM(DrawKind, None, Coins, Free, Ad);

    void Init() override;
    void Open() override;
    void OnClickCloseUI() override;
    bool CheckDeviceBack() override;

    void RefreshInfos();
    void InitLuckyBall();
    void SetEndDateTime();
    void RecvLukRandItem(const Json& reply);
    void TouchRewardBtn();
    void OnClickUserHelpLukItem(UIUserLukHelpListItem& row);

    /// What a draw's reply brought, the paid coins set aside; none when no count rose.
    static std::optional<ItemData> FindPrize(const Json& reply);

    static constexpr float DrawSeconds = 1.2f;
    DrawKind GetFlg = DrawKind::None;
    DateTime endDateTime;
    float updateValue = 0;

private:
    void LateUpdate() override;
    void RefreshAdButtons();
    void Draw(DrawKind kind);
    Routine RollBall(std::optional<ItemData> prize);
    void HelpSlot(int slot);

    bool rolling_ = false;
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Text> TxtCoinTitle{this, "TxtCoinTitle"};
    Bound<Text> TxtCoinCnt{this, "TxtCoinCnt"};
    Bound<CustomButton> BtnStart{this, "BtnStart"};
    Bound<Text> TxtStart{this, "TxtStart"};
    Bound<Text> TxtStartNeedCnt{this, "TxtStartNeedCnt"};
    Bound<CustomButton> BtnFreeGacha{this, "BtnFreeGacha"};
    Bound<Node> BtnFreeGachaDisable{this, "BtnFreeGachaDisable"};
    Bound<CustomButton> BtnRewardAd{this, "BtnRewardAd"};
    Bound<Node> BtnRewardAdDisable{this, "BtnRewardAdDisable"};
    Bound<Text> rewardAdTxt{this, "rewardAdTxt"};
    BoundList<UIUserLukHelpListItem> UiUserLukHelpListItems{this, "Slot"};
    Bound<Text> TxtMsg{this, "TxtMsg"};
    Bound<Text> TxtTimeLeft{this, "TxtTimeLeft"};
    Bound<Image> ImgLuckyBall{this, "ImgLuckyBall"};
    Bound<Node> ResultBallStartTr{this, "ResultBallStartTr"};
    Bound<ObjShakeRotate> AnimLuckyDraw{this, "AnimLuckyDraw"};
    Bound<Node> m_userModeBtnObj{this, "m_userModeBtnObj"};
};

/// One slot of the lucky draw that a friend fills.
class UIUserLukHelpListItem : public ListItem {
public:
    void Init(int slot, std::shared_ptr<game::UserLukHelpData> helper,
              std::function<void(UIUserLukHelpListItem&)> click);

    int SlotIdx = 0;
    std::shared_ptr<game::UserLukHelpData> UserLukHelpData;

private:
    std::function<void(UIUserLukHelpListItem&)> onClick;
    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<Text> TxtLevel{this, "TxtLevel"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Image> ImgPeerage{this, "ImgPeerage"};
    Bound<CustomButton> BtnHelp{this, "BtnHelp"};
};

/// The prize of a lucky draw; the attached `ItemData` is the prize.
class PopupLuckyDrawResult : public PopupPrize {
public:
    void Open() override;

private:
    Bound<Text> TxtOk{this, "TxtOk"};
};

} // namespace game
