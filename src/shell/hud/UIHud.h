#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/UIBase.h"

namespace game {

enum class GoodsType : int;
class UserData;

/// The screen that a visit was started from, which opens again when the player comes home.
enum class RunAfterReturnMyCity { None, UIFriend, UIRanking, UIGpsMap };

/// What stands under every other screen in the town: the shown player, the goods, and the ways into everything else.
/// It opens again whenever the last screen closes. Each refresh reads the stores afresh, and may be called at any time.
class UIHud : public UISingleton<UIHud> {
public:
    /// A story hides the guide mark of the quests.
    friend class StoryManager;

    void Open() override;
    void Init() override;
    /// Asks whether to quit.
    bool CheckDeviceBack() override;
    /// Call it once the store has switched to the visited town.
    void InitFriendMode(RunAfterReturnMyCity run);
    /// Faded out, it stays in place but can be neither seen nor touched.
    void PlayFadeEffect(bool isOn);

    void RefreshInfoAll();
    void RefreshUserInfo();
    void RefreshUserLevelExp();
    void RefreshDevLevelExp();
    void RefreshLvReward();
    void RefreshUserGoods();
    void RefreshUserStorage();
    void RefreshPirateAppearance();
    void RefreshQuestIcon();
    void RefreshInvestIp();
    void RefreshRightTop();
    void RefreshRightBottom();
    void RefreshChangeLandIcon();
    void RefreshNewMenus();
    void RefreshGuildBtn();

    void OnClickMyCity();
    void OnClickLandSwitch();
    void OnClickGuild();
    void OpenGPSMap();

    /// The main menu is open.
    bool activeMenu = false;
    bool IsFadeOn = true;

    /// What the player gains flies to these, or to the panels that hold the two labels.
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtDevExp{this, "TxtDevExp"};
    Bound<Node> ObjStorageInfo{this, "ObjStorageInfo"};
    Bound<CustomButton> BtnMyCity{this, "BtnMyCity"};

private:
    void OnCreate() override;
    void LateUpdate() override;
    /// Null in the player's own town.
    static UserData* Host();
    static std::int64_t OwnGoods(GoodsType goods);
    /// The host's on a visit.
    static std::int64_t ShownGoods(GoodsType goods);

    void RefreshFriendship(const UserData& host);
    void RefreshFriendHearts();
    void RefreshAdRemainTime();

    void BindButtons();
    void OnClickMenu();
    void SlideMenuBar();
    /// Returns when the last button starts to move.
    float FanMenuButtons();
    static void OnClickEdit();
    void OnClickImHere();
    static void CheckPermissionAndroid();
    void OnClickReward();

    void CheckStory();
    static void CheckDailyReset();
    static void CheckNoticePop();
    void CheckPopupPackage();
    /// Whether there is an offer to show now.
    bool ShowPopupPackage();
    static bool HasPopupPackage();
    static void CheckHelpInfos();
    void CheckCrazeTrade();
    void RefreshCrazeTrade();
    void CheckPushReward();

    // The shown player.
    Bound<Image> m_crownIcon{this, "ImgMedal"};
    Bound<Image> ImgThumbnail{this, "ImgThumbnail"};
    Bound<Text> TxtUserLevel{this, "TxtUserLevel"};
    Bound<Image> ImgUserExp{this, "ImgUserExp"};
    Bound<Text> TxtUserExp{this, "TxtUserExp"};
    Bound<Text> TxtDevLevelName{this, "TxtDevLevelName"};
    Bound<Image> ImgDevExp{this, "ImgDevExp"};

    // The player's own town.
    Bound<Node> ObjVisitInfo{this, "ObjVisitInfo"};
    Bound<Text> TxtVisitToday{this, "TxtVisitToday"};
    Bound<Text> TxtVisitAll{this, "TxtVisitAll"};
    Bound<Text> TxtStroage{this, "TxtStroage"};
    Bound<Image> SliderStorageValue{this, "SliderStorageValue"};
    Bound<CustomButton> BtnStorage{this, "BtnStorage"};

    // A visited town.
    Bound<Node> ObjFriendshipInfo{this, "ObjFriendshipInfo"};
    Bound<Text> TxtFriendshipName{this, "TxtFriendshipName"};
    Bound<Image> ImgFriendship{this, "ImgFriendship"};
    Bound<Node> ObjHearInfo{this, "ObjHearInfo"};
    Bound<Text> TxtHeartCnt{this, "TxtHeartCnt"};
    Bound<Text> TxtHeartTime{this, "TxtHeartTime"};
    Bound<Node> FriendTownObj{this, "FriendTownObj"};
    Bound<CustomButton> BtnNextFriend{this, "BtnNextFriend"};

    // The goods, and the ad that pays lucky coins.
    Bound<Node> ObjUserGoods{this, "ObjUserGoods"};
    Bound<CustomButton> BtnDia{this, "BtnDia"};
    Bound<Text> TxtDia{this, "TxtDia"};
    Bound<CustomButton> BtnGold{this, "BtnGold"};
    Bound<Text> TxtGold{this, "TxtGold"};
    Bound<CustomButton> BtnLuckyCoin{this, "BtnLuckyCoin"};
    Bound<Text> TxtLuckyCoin{this, "TxtLuckyCoin"};
    Bound<CustomButton> BtnReward{this, "BtnReward"};
    Bound<Image> BtnRewardImg{this, "BtnRewardImg"};
    Bound<Text> rewardremainTimeTxt{this, "TxtRewardTime"};
    Bound<Text> TxtRewardRemainCnt{this, "TxtRewardRemainCnt"};
    Bound<Node> rewardFreeObj{this, "RewardFree"};

    // The right edge.
    Bound<CustomButton> BtnPost{this, "BtnPost"};
    Bound<Node> ImgPostNew{this, "ImgPostNew"};
    Bound<CustomButton> BtnChat{this, "BtnChat"};
    Bound<CustomButton> BtnOption{this, "BtnOption"};
    Bound<CustomButton> BtnQuillet{this, "BtnQuillet"};
    Bound<CustomButton> BtnLandSwitch{this, "BtnLandSwitch"};
    BoundList<Node> ImgLands{this, "ImgLand"};
    Bound<CustomButton> BtnInvestIp{this, "BtnInvestIp"};
    Bound<Node> ImgInvestNew{this, "ImgInvestNew"};
    Bound<Text> TxtInvestNew{this, "TxtInvestNew"};

    // The main menu. Its buttons are the children of `ObjMenuDummy`, the nearest first.
    Bound<Node> menuBlock_{this, "MenuBlock"};
    Bound<CustomButton> BtnMenu{this, "BtnMenu"};
    Bound<CanvasGroup> menuName_{this, "MenuName"};
    Bound<Node> ImgMenuBar{this, "ImgMenuBar"};
    Bound<Node> ObjMenuDummy{this, "ObjMenuDummy"};
    Bound<Node> ObjMenuBarTransDummy{this, "ObjMenuBarTransDummy"};
    std::vector<Handle<CustomButton>> BtnMenuList;
    Bound<Text> gpsRemainTimeTx{this, "TxtGpsTime"};
    Bound<Node> objGuildLock{this, "GuildLock"};
    Bound<Text> TxtGuildLockLevel{this, "TxtGuildLockLevel"};

    // The red dots.
    Bound<Node> objNewMainMenu{this, "NewMainMenu"};
    Bound<Node> objNewAchivement{this, "NewAchievement"};
    Bound<Node> objNewShop{this, "NewShop"};
    Bound<Node> objNewFrdIvt{this, "NewInvitation"};
    Bound<Node> objNewStrg{this, "NewStoredBuilding"};
    Bound<Node> objNewTrade{this, "NewTrade"};
    Bound<Node> m_packageAllamObj{this, "NewPackage"};

    // Quests, offers and events.
    Bound<CustomButton> BtnQuest{this, "BtnQuest"};
    Bound<Text> TxtQuestCnt{this, "TxtQuestCnt"};
    Bound<Node> m_NewQuestMarkObj{this, "NewQuest"};
    Bound<Node> m_PreQuestGuidObj{this, "QuestGuide"};
    Bound<CustomButton> BtnPacakge{this, "BtnPacakge"};
    Bound<CustomButton> BtnPopupPackage{this, "BtnPopupPackage"};
    Bound<Text> popupPackageRemainTimeTxt{this, "TxtPopupPackageTime"};
    Bound<CustomButton> BtnPirateAppearance{this, "BtnPirateAppearance"};
    Bound<CustomButton> BtnLevelReward{this, "BtnLevelReward"};
    Bound<Image> RewardImage{this, "RewardImage"};
    Bound<Text> TxtLevelRewardText{this, "TxtLevelRewardText"};
    Bound<Node> LvRwdNewicon{this, "LvRwdNewicon"};

    Bound<CanvasGroup> fadeGroup_{this, "SafeArea"};
    RunAfterReturnMyCity runAfterReturnMyCity = RunAfterReturnMyCity::None;
    bool m_bShowCrazeTrade = false;
    int m_nGuildOpenLevel = 0;
    /// What was last drawn.
    std::int64_t userLevel = -1, userExp = -1, devLevel = -1, devExp = -1;
    /// A push reward was asked for. A refusal leaves it set, so that it is not asked for twice a second.
    bool bSendGetPushReward = false;
    float checkRunTime = 0;
};

} // namespace game
