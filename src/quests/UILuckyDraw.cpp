/*
 * Runs the lucky draw: coins, a free turn or a watched ad sends a request, and the reply tells
 * what was won. Draw() notes the kind in GetFlg and sends; RecvLukRandItem() finds the prize,
 * stores the reply, repaints and starts RollBall(), which ends by opening the result popup. The
 * prize has to be found before the reply is stored, because it is read from the difference between
 * the two. In a friend's town a tap on an empty slot asks first, then sends the help through
 * HelpSlot().
 */
#include "quests/UILuckyDraw.h"

#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/player/UserRecords.h"
#include "data/rows/AdInfoData.h"
#include "engine/tween/Tween.h"
#include "market/ADManager.h"
#include "net/NetManager.h"
#include "quests/LuckyDraw.h"
#include "quests/PopupGetItem.h"
#include "social/FriendManager.h"
#include "town/BuildingManager.h"
#include "ui/LoadingManager.h"
#include "ui/PopupManager.h"
#include "ui/motion/ObjShakeRotate.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr float BallDrop = 112;
constexpr float BallStartScale = 0.5f;
// In seconds. The ball appears in one step, grows and moves in a second one, then bursts, so a
// roll lasts about 1.2 + 0.5 + 0.5 + 0.2 = 2.4 seconds.
constexpr float BallStep = 0.5f;
constexpr float BallBurst = 0.2f;
constexpr float ShakeAngle = 6;
constexpr float ShakeSwing = 0.08f;
constexpr int CoinsInMessage = 5;

int Const(ConstValueKind kind) {
    return TableDataManager::Instance().GetConstValue(kind);
}

std::string CoolDownText() {
    return ADManager::Instance().GetADRemainTime(ADKind::LuckyDraw);
}

// Judges the wait by its text: empty, or the same as Common text 17, means that the ad is ready.
// Any other text counts as a wait, so a reworded answer from GetADRemainTime() would block the ad
// button.
bool CoolingDown() {
    const std::string left = CoolDownText();
    return !left.empty() && left != TextData::GetText(TextCategory::Common, 17);
}

// Both the close button and the back key call this before the base class's handler, so the town
// object is up to date when the player leaves.
void RefreshTownObject() {
    if (LuckyDraw* draw = BuildingManager::Instance().luckyDraw)
        draw->SetData();
}

} // namespace

REGISTER_COMPONENT(UILuckyDraw);
REGISTER_COMPONENT(UIUserLukHelpListItem);
REGISTER_COMPONENT(PopupLuckyDrawResult);

void UILuckyDraw::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    TxtCoinTitle->SetText(TextData::GetText(TextCategory::Common, 79));
    TxtStart->SetText(TextData::GetText(TextCategory::Common, 80));
    TxtStartNeedCnt->SetText(Format("x{0}", Const(ConstValueKind::LuckySpinNeedCoinCnt)));
    // The coins are only checked here; they come off the stored count in RecvLukRandItem(), once
    // the reply is in.
    BtnStart->AddOnPointClick([this] {
        auto& user = UserDataManager::Instance();
        if (user.CheckUserStorage(1, true) &&
            user.CheckUserGoods(GoodsType::LuckyCoin, Const(ConstValueKind::LuckySpinNeedCoinCnt), true))
            Draw(DrawKind::Coins);
    });
    BtnFreeGacha->AddOnPointClick([this] { Draw(DrawKind::Free); });
    BtnRewardAd->AddOnPointClick([this] { TouchRewardBtn(); });
    TxtMsg->SetText(TextData::AppendFormat(TextData::GetText(TextCategory::Common, 83),
                                           TextData::GetItemTypeText(ItemType::UserGoods, int(GoodsType::LuckyCoin)),
                                           CoinsInMessage));
    RefreshAdButtons();
    m_userModeBtnObj->SetActive(UserDataManager::Instance().UserMode);
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::btn_tab);
}

void UILuckyDraw::Open() {
    UIBase::Open();
    // At 0 the next LateUpdate() falls below zero and writes the countdown straight away, instead
    // of after what is left of the last second.
    updateValue = 0;
    InitLuckyBall();
    RefreshInfos();
}

void UILuckyDraw::RefreshInfos() {
    auto& user = UserDataManager::Instance();
    TxtCoinCnt->SetText(Format(TextData::CommaFormat, user.GetUserGoods(GoodsType::LuckyCoin)->Cnt));
    const auto& friends = FriendManager::Instance();
    int filled = 0;
    for (int i = 0; i < UiUserLukHelpListItems.Count(); ++i) {
        // Slots count from 1 in the friend data and in SetLukHelp(), but from 0 in the list.
        const int slot = i + 1;
        auto helper = friends.GetUserLukHelpData(slot);
        filled += helper ? 1 : 0;
        UiUserLukHelpListItems[i]->Init(slot, std::move(helper),
                                        [this](UIUserLukHelpListItem& row) { OnClickUserHelpLukItem(row); });
    }
    // With 4 of 5 slots filled the free button stays hidden. Once it shows, a MyUserLukGet other
    // than 0 turns on BtnFreeGachaDisable as well.
    const bool free = user.UserMode && filled >= UiUserLukHelpListItems.Count();
    BtnFreeGacha->GetNode().SetActive(free);
    BtnFreeGachaDisable->SetActive(free && friends.MyUserLukGet != 0);
}

// RollBall() leaves the ball clear, at scale 4.5 and away from its start, so each roll has to
// begin by putting it back.
void UILuckyDraw::InitLuckyBall() {
    ImgLuckyBall->Color.A = 0;
    ImgLuckyBall->GetNode().SetPosition(ResultBallStartTr->Position() - Vec3(0, BallDrop, 0));
    ImgLuckyBall->GetNode().SetLocalScale(BallStartScale);
}

void UILuckyDraw::SetEndDateTime() {
    // The coming midnight: at 15:20 this leaves 8 hours and 40 minutes.
    endDateTime = TimeManager::Now().Date().AddDays(1);
}

void UILuckyDraw::LateUpdate() {
    updateValue -= Time::Delta;
    if (updateValue < 0) {
        // Renewed before the text is written, so past midnight the countdown begins again from
        // nearly 24 hours.
        if (TimeManager::Now() >= endDateTime)
            SetEndDateTime();
        TxtTimeLeft->SetText(TextData::AppendFormat(TextData::GetText(TextCategory::Time, 9),
                                                    TimeManager::GetTimeText(endDateTime - TimeManager::Now(), false)));
        updateValue = 1;
    }
    rewardAdTxt->SetText(CoolDownText());
}

void UILuckyDraw::RefreshAdButtons() {
    const auto ad = UserDataManager::Instance().GetUserAdData(ADKind::LuckyDraw);
    if (!ad)
        return;
    const auto row = TableDataManager::Instance().GetAdInfoData(ADKind::LuckyDraw);
    // Without a table row there is no daily limit. With a DailyCnt of 5, a ShowCnt of 5 turns the
    // button off, and so does a running wait.
    const bool available = (!row || ad->ShowCnt != row->DailyCnt) && !CoolingDown();
    BtnRewardAd->GetNode().SetActive(available);
    BtnRewardAdDisable->SetActive(!available);
}

void UILuckyDraw::Draw(DrawKind kind) {
    // The reply handler gets nothing but the reply and reads the kind back from here, so this is
    // set before the request goes out.
    GetFlg = kind;
    NetManager::Instance().LukRandItem(static_cast<int>(kind), KeepAlive([this](const Json& reply) {
                                           // If the screen has gone, the result is stored without
                                           // a roll or a popup.
                                           if (IsAlive()) {
                                               RecvLukRandItem(reply);
                                               return;
                                           }
                                           UserDataManager::Instance().RecvServerData(reply);
                                       }));
}

void UILuckyDraw::TouchRewardBtn() {
    // Tested again at the tap, as the button's state dates from the last RefreshAdButtons().
    if (CoolingDown())
        return;
    ADManager::Instance().ShowRV([screen = Handle<UILuckyDraw>(this)] {
        LoadingManager::Instance().SetLoading(false);
        if (screen) {
            screen->Draw(DrawKind::Ad);
            return;
        }
        // The ad was watched: its draw is taken even with the screen gone.
        NetManager::Instance().LukRandItem(static_cast<int>(DrawKind::Ad), [](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
        });
    });
}

std::optional<ItemData> UILuckyDraw::FindPrize(const Json& reply) {
    // The store's own gains, in the order of each section: the first rise of a section is its find, and a later
    // section's find replaces an earlier one.
    const std::vector<ItemData> gains = UserDataManager::Instance().GetRewards(reply);
    const auto firstOf = [&gains](ItemType type) {
        const auto found = std::ranges::find(gains, type, &ItemData::ItemType);
        return found == gains.end() ? std::nullopt : std::optional<ItemData>(*found);
    };
    std::optional<ItemData> prize;
    // If user_goods brings coins and a later user_items brings a product, the product is returned;
    // with the sections the other way round, the coins are. Sections with other names are passed
    // over.
    for (const auto& [section, records] : reply.Members()) {
        std::optional<ItemData> found;
        if (section == JsonKey::user_goods)
            found = firstOf(ItemType::UserGoods);
        else if (section == JsonKey::user_items)
            found = firstOf(ItemType::Products);
        if (found)
            prize = found;
    }
    return prize;
}

void UILuckyDraw::RecvLukRandItem(const Json& reply) {
    auto& user = UserDataManager::Instance();
    // The coins that were paid would hide a prize of coins.
    if (GetFlg == DrawKind::Coins)
        user.GetUserGoods(GoodsType::LuckyCoin)->Cnt -= Const(ConstValueKind::LuckySpinNeedCoinCnt);
    // With 50 coins, a price of 10 and a prize of 3, the reply holds 43. Against a store already
    // lowered to 40 that is a gain of 3; against 50 it would look like a loss.
    std::optional<ItemData> prize = FindPrize(reply);
    user.RecvServerData(reply);
    RefreshInfos();
    RefreshAdButtons();
    StartRoutine(RollBall(prize));
}

// Takes the prize by value, since the routine runs on after the call that started it has returned.
Routine UILuckyDraw::RollBall(std::optional<ItemData> prize) {
    // Taps are off for the whole roll, and rolling_ makes CheckDeviceBack() refuse the back key.
    // Both are undone in the last lines, so a new way out of this routine must undo them too.
    rolling_ = true;
    Main::Instance().set_EventSystemEnable(false);
    InitLuckyBall();
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::roulette1);
    AnimLuckyDraw->StartRotate(1, ShakeAngle, ShakeSwing);
    co_await WaitSeconds(DrawSeconds);
    AnimLuckyDraw->StopRotate();

    Node& ball = ImgLuckyBall->GetNode();
    Tweens::Fade(*ImgLuckyBall, 1, BallStep);
    Tweens::Scale(ball, 1, BallStep);
    co_await WaitSeconds(BallStep);
    Tweens::Scale(ball, 2.5f, BallStep);
    Tweens::MoveLocal(ball, Vec3(0), BallStep);
    co_await WaitSeconds(BallStep);
    Tweens::Fade(*ImgLuckyBall, 0, BallBurst);
    Tweens::Scale(ball, 4.5f, BallBurst);
    co_await WaitSeconds(BallBurst);

    // With no gain found the roll ends without a popup.
    if (prize) {
        game::PopupData data;
        data.PopupObject = *prize;
        PopupManager::Instance().Open<PopupLuckyDrawResult>(std::move(data));
    }
    Main::Instance().set_EventSystemEnable(true);
    rolling_ = false;
}

void UILuckyDraw::OnClickUserHelpLukItem(UIUserLukHelpListItem& row) {
    auto& user = UserDataManager::Instance();
    // Help goes to an empty slot of another player: at home, on a filled slot or with no host
    // loaded, the tap does nothing.
    if (user.UserMode || row.UserLukHelpData || !user.OtherUserData)
        return;
    const auto& friends = FriendManager::Instance();
    const int limit = Const(ConstValueKind::FriendLukHelpCnt);
    const int given = friends.GetFriendHelpInfoCnt(FriendHelpKind::Luk);
    if (given >= limit) {
        PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 902));
        return;
    }
    if (friends.CheckFriendHelp(FriendHelpKind::Luk, user.OtherUserData->UserID)) {
        PopupNormal::Tell(TextData::GetErrorCodeText(809));
        return;
    }
    const std::string question =
        TextData::AppendFormat(TextData::Formats[1], TextData::GetText(TextCategory::Friend, 900),
                               TextData::AppendFormat(TextData::GetText(TextCategory::Friend, 901),
                                                      Const(ConstValueKind::FriendLukHelpCoinCnt)));
    // With a limit of 5 and 2 given, the numbers passed are 3 and 5.
    const std::string left = TextData::AppendFormat(TextData::Formats[19], TextData::GetText(TextCategory::Common, 156),
                                                    limit - given, limit);
    // The number is copied rather than the row, because a refresh may refill the row before the
    // popup is answered.
    const int slot = row.SlotIdx;
    game::PopupData data(PopupType::Two, TextData::AppendFormat(TextData::Formats[14], question, left),
                         WhileAlive([this, slot](PopupResult result, const std::any&) {
                             if (result == PopupResult::Yes)
                                 HelpSlot(slot);
                         }));
    PopupManager::Instance().Open<PopupNormal>(std::move(data));
}

void UILuckyDraw::HelpSlot(int slot) {
    // Read again, as the host may have changed while the question was open; with none the help is
    // dropped.
    const UserDataPtr host = UserDataManager::Instance().OtherUserData;
    if (!host)
        return;
    NetManager::Instance().SetLukHelp(host->FriendIdx, host->UserID, slot, KeepAlive([this](const Json& reply) {
                                          // What the help brings is received even with the screen
                                          // gone; a screen still there is opened again to repaint
                                          // its slots.
                                          PopupGetItem::Receive(reply);
                                          if (IsAlive())
                                              Open();
                                      }));
}

void UILuckyDraw::OnClickCloseUI() {
    RefreshTownObject();
    UIBase::OnClickCloseUI();
}

bool UILuckyDraw::CheckDeviceBack() {
    if (rolling_)
        return false;
    RefreshTownObject();
    return UIBase::CheckDeviceBack();
}

void UIUserLukHelpListItem::Init(int slot, std::shared_ptr<game::UserLukHelpData> helper,
                                 std::function<void(UIUserLukHelpListItem&)> click) {
    // Init() runs again on each RefreshInfos(), so the button gets its handler just once. That
    // handler goes through onClick, which each run replaces.
    if (!std::exchange(IsInit, true))
        BtnHelp->AddOnPointClick([this] {
            if (onClick)
                onClick(*this);
        });
    SlotIdx = slot;
    UserLukHelpData = std::move(helper);
    onClick = std::move(click);
    BtnHelp->GetNode().SetActive(!UserLukHelpData);
    ImgThumbnail->GetNode().SetActive(UserLukHelpData != nullptr);
    ImgPeerage->GetNode().SetActive(UserLukHelpData != nullptr);
    TxtLevel->GetNode().SetActive(UserLukHelpData != nullptr);
    if (!UserLukHelpData) {
        TxtNickname->SetText("");
        return;
    }
    UserLukHelpData->GetThumbnail(&*ImgThumbnail);
    TxtLevel->SetText(std::to_string(UserLukHelpData->Level));
    TxtNickname->SetText(UserLukHelpData->Nickname);
    UserLukHelpData->SetPeerageIcon(&*ImgPeerage, true);
}

void PopupLuckyDrawResult::Open() {
    PopupPrize::Open();
    TxtOk->SetText(PopupData.BtnOkText());
}

} // namespace game
