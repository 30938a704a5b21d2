/*
 * Runs the friend screen: tabs for friends, suggestions, and received and sent requests, with
 * gifts, visits and a search by name. A tab sets friendKind, and RefreshFriends copies that kind's
 * users from FriendManager into friendDatas, sorts them and fills the rows. Taps on a row come
 * back through handlers set there and mostly send a command to the server. Its reply goes into the
 * shared managers first and then the list is read anew, so the screen never edits friendDatas by
 * hand.
 */
#include "social/UIFriend2.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/Define.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "social/FriendManager.h"
#include "social/PopupFriendInfo.h"
#include "story/StoryManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"

namespace game {
namespace {

// The user with this id is left out of gifts, both single ones and those sent to everybody.
constexpr int GameAccount = 1;
/// The sorts that the sort button goes through.
constexpr int SortsOffered = 3;

int Limit(ConstValueKind kind) {
    return TableDataManager::Instance().GetConstValue(kind);
}

ItemData LuckyCoins(std::int64_t count) {
    return ItemData(ItemType::UserGoods, static_cast<int>(GoodsType::LuckyCoin), count);
}

std::string LuckyCoinName() {
    return TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(GoodsType::LuckyCoin));
}

// Only shows the reward and changes no balance. Both callers run the redraw first, which applies
// the server's reply.
void ShowGiftPaid(std::string message, std::int64_t coins) {
    PopupData paid(std::move(message));
    paid.PopupObject = std::vector{LuckyCoins(coins)};
    PopupManager::Instance().Open<PopupTime>(std::move(paid));
}

} // namespace

REGISTER_COMPONENT(UIFriend2);

// The screen opens only from the reply, after the data has been applied, so its first list is
// drawn from what the server has just sent.
void UIFriend2::OpenAfterReload() {
    NetManager::Instance().GetFriendList(static_cast<int>(GetFriendFlags::All), [](const Json& reply) {
        FriendManager::Instance().Init();
        UserDataManager::Instance().RecvServerData(reply);
        UIManager::Instance().OpenUI<UIFriend2>(UIManager::Hash("path", Folder));
    });
}

void UIFriend2::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnCommand->AddOnPointClick([this] { OnClickCommand(); });
    BtnSort->AddOnPointClick([this] { OnClickSort(); });
    BtnFind->AddOnPointClick([this] { OnClickFind(); });
    BtnFindFriendRefresh->AddOnPointClick([this] { OnClickRefresh(); });
    TxtCommand->SetText(TextData::GetText(TextCategory::Friend, 10));
    friendKind = FriendKind::My;
    TxtEmptyFriend->SetText(TextData::GetText(TextCategory::Common, 86));
    // The stored number is clamped to the sorts on offer, so a saved 5 becomes 2 and a negative
    // one 0. RefreshSort relies on this range.
    sortType = static_cast<SortType>(std::clamp(
        Preferences::Get().GetInt(Util::GetSaveKey(Define::UIFriendSort), static_cast<int>(SortType::SortName)), 0,
        SortsOffered - 1));
    // The scroll position is neither restored here nor saved in Close while a story plays, so a
    // story leaves the player's own position alone.
    if (!StoryManager::instance().isPlay())
        ScrollFriends->Content().SetAnchoredPosition(UIManager::Instance().GetScrollPos(GetNode().Name));
    for (int i = 0; i < ToggleFriendTabList.Count(); ++i) {
        ToggleFriendTabList[i]->SetIsOnWithoutNotify(false);
        ToggleFriendTabList[i]->OnValueChanged.Add(this, [this, i](bool isOn) {
            // Turning off is ignored; the toggle that came on handles the change of tab.
            if (!isOn)
                return;
            SoundManager::Instance().Play(SoundKind::Sfx, SoundName::tab_switch);
            SetFriendTab(static_cast<FriendTabType>(i));
        });
    }
    // Set without notifying, so that opening the screen plays no tab sound. That is why
    // SetFriendTab is called directly on the next line.
    ToggleFriendTabList[static_cast<int>(FriendTabType::Friend)]->SetIsOnWithoutNotify(true);
    SetFriendTab(FriendTabType::Friend);
    coolTime.CheckCoolTime(*TxtRefreshCnt);
}

void UIFriend2::Open() {
    UIBase::Open();
    RefreshSort(0);
    RefreshFriends();
}

// Stores the sort and scroll position under the same keys that Init reads. A sort that a tab
// imposes for itself is not stored, because it never reaches sortType.
void UIFriend2::Close() {
    Preferences::Get().SetInt(Util::GetSaveKey(Define::UIFriendSort), static_cast<int>(sortType));
    if (!StoryManager::instance().isPlay())
        UIManager::Instance().SetScrollPos(GetNode().Name, ScrollFriends->Content().AnchoredPosition());
    UIBase::Close();
}

// Sets friendKind before anything is redrawn, since the list and the counters both read it.
// Choosing the current tab again does nothing, so code that needs a fresh list must call
// RefreshFriends.
void UIFriend2::SetFriendTab(FriendTabType tab) {
    if (tab == m_TabType)
        return;
    m_TabType = tab;
    for (int i = 0; i < TabObjList.Count(); ++i)
        TabObjList[i]->SetActive(i == static_cast<int>(tab));
    // Max stands for no order of the tab's own, and RefreshFriends then uses the player's
    // sortType.
    SortType sort = SortType::Max;
    switch (tab) {
    case FriendTabType::Friend:
        friendKind = FriendKind::My;
        BtnCommand->GetNode().SetActive(true);
        break;
    case FriendTabType::FindFriend:
        friendKind = FriendKind::Recom;
        break;
    case FriendTabType::RequestReceive:
        friendKind = FriendKind::Receive;
        break;
    case FriendTabType::RequestSend:
        friendKind = FriendKind::Send;
        // The time of a sent request is when it was sent: the newest comes first.
        sort = SortType::LastLoginAsc;
        break;
    // Shows the same users as the Friend tab. The differences are the hidden command button and
    // the tab type handed to each row.
    case FriendTabType::ManageFriend:
        friendKind = FriendKind::My;
        BtnCommand->GetNode().SetActive(false);
        break;
    case FriendTabType::Max:
        return;
    }
    const bool friends = friendKind == FriendKind::My;
    const bool requests = friendKind == FriendKind::Receive || friendKind == FriendKind::Send;
    FriendCount->SetActive(friends);
    RequestCount->SetActive(requests);
    RefreshSort(0);
    RefreshFriends(sort);
}

// Steps through the sorts and wraps round: from 2, adding 1 gives 3 % 3 = 0. Adding 0 keeps the
// sort and only writes its label, which is text 6, 7 or 8 of the Friend category.
void UIFriend2::RefreshSort(int add) {
    sortType = static_cast<SortType>((static_cast<int>(sortType) + add) % SortsOffered);
    TxtSort->SetText(TextData::GetText(TextCategory::Friend, 6 + static_cast<int>(sortType)));
}

void UIFriend2::RefreshFriends(SortType sort) {
    friendDatas = FriendManager::Instance().GetFriendDatas(friendKind);
    // A stable sort, so users who compare equal keep the order in which FriendManager gave them.
    std::ranges::stable_sort(friendDatas, CompareUserDataData(sort == SortType::Max ? sortType : sort));
    // The row callback reads friendDatas by index, so the row count and the vector must change
    // together. Handlers are assigned rather than added, so a reused row keeps one of each.
    ScrollFriends->Show<UIFriendListItem2>(std::ssize(friendDatas), [this](UIFriendListItem2& row, int index) {
        row.onClickGift = [this](UIFriendListItem2& clicked) { OnClickGift(clicked); };
        row.onClickVisit = [this](UIFriendListItem2& clicked) { OnClickVisit(clicked); };
        row.onClickOk = [this](UIFriendListItem2& clicked) { OnClickAdd(clicked); };
        row.onClickNo = [this](UIFriendListItem2& clicked) { OnClickX(clicked); };
        row.Init(friendDatas.at(index), m_TabType);
    });
    RefreshFriendCnt();
    TxtEmptyFriend->GetNode().SetActive(friendDatas.empty());
    const UserDataManager& player = UserDataManager::Instance();
    InviteBadge->SetActive(player.isNewMarkInviteFriend());
    TxtInviteCnt->SetText(std::to_string(player.FrdIvtCnt));
}

// Counts friendDatas, so it is right only after the list has been read for the current friendKind.
// Suggestions have no counter.
void UIFriend2::RefreshFriendCnt() {
    const int count = static_cast<int>(friendDatas.size());
    if (friendKind == FriendKind::My)
        TxtFriendCnt->SetText(Format(TextData::Formats[2], count, Limit(ConstValueKind::FriendCntMax)));
    else if (friendKind == FriendKind::Receive || friendKind == FriendKind::Send)
        TxtRequestNum->SetText(Format(TextData::Formats[2], count, Limit(ConstValueKind::FriendInviteCntMax)));
}

void UIFriend2::OnClickSort() {
    RefreshSort(1);
    RefreshFriends();
}

// Builds the reply handler shared by the commands. The reply is applied to the shared data even if
// the screen has closed meanwhile; only the redraw depends on IsAlive.
NetReceiveDel UIFriend2::Redraw(FriendKind emptied) {
    return KeepAlive([this, emptied](const Json& reply) {
        // Clearing comes before the reply is applied. The other way round it would throw away
        // users of that kind whom the reply had just brought.
        if (emptied != FriendKind::None)
            FriendManager::Instance().ClearFriendKind(emptied);
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            RefreshFriends();
    });
}

void UIFriend2::OnClickGift(UIFriendListItem2& row) {
    // The user is held by its own pointer, because the row may show somebody else by the time the
    // reply comes. The other row handlers do the same.
    const UserDataPtr user = row.UserData;
    if (FriendManager::Instance().CheckFriendHelp(FriendHelpKind::Friend, user->UserID) || user->UserID == GameAccount)
        return;
    const NetReceiveDel redraw = Redraw();
    NetManager::Instance().SetFriendHelp(1, {user}, [redraw](const Json& reply) {
        redraw(reply);
        const std::int64_t coins = Limit(ConstValueKind::FriendSetLukHelpCoinCnt);
        ShowGiftPaid(Format(TextData::GetText(TextCategory::Friend, 35), LuckyCoinName(), coins), coins);
    });
}

void UIFriend2::OnClickCommand() {
    const FriendManager& friends = FriendManager::Instance();
    NetManager::Users candidates;
    // Collects the shown friends who have had no gift yet. The list is fixed here, and the
    // question, the command and the reward all use it even if friendDatas changes before the
    // player answers.
    for (const UserDataPtr& user : friendDatas) {
        if (!friends.CheckFriendHelp(FriendHelpKind::Friend, user->UserID) && user->UserID != GameAccount)
            candidates.push_back(user);
    }
    base::Log::Error(Format("users.Count:{0}", candidates.size()));
    if (candidates.empty() ||
        friends.GetFriendHelpInfoCnt(FriendHelpKind::Friend) >= Limit(ConstValueKind::FriendCntMax))
        return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 14));
    const std::string question = Format(TextData::GetText(TextCategory::Friend, 13), LuckyCoinName());
    // Nothing is sent until the player says yes.
    PopupNormal::Ask(question, WhileAlive([this, candidates](PopupResult result, const std::any&) {
                         if (result != PopupResult::Yes)
                             return;
                         const NetReceiveDel redraw = Redraw();
                         // The reward is worked out per friend: with a constant of 5, three
                         // candidates give 15. The product is 64 bits wide because the count is
                         // converted first.
                         const auto coins = static_cast<std::int64_t>(candidates.size()) *
                                            Limit(ConstValueKind::FriendSetLukHelpCoinCnt);
                         NetManager::Instance().SetFriendHelp(1, candidates, [redraw, coins](const Json& reply) {
                             redraw(reply);
                             ShowGiftPaid(Format(TextData::GetText(TextCategory::Friend, 15), LuckyCoinName(), coins),
                                          coins);
                         });
                     }));
}

// GetUserInfos fetches the town first, and VisitFriend runs from its reply. The return target
// passed along is this friend screen.
void UIFriend2::OnClickVisit(UIFriendListItem2& row) {
    const UserDataPtr user = row.UserData;
    // The screen stays until the town is there: a refused visit leaves the player where they were.
    NetManager::Instance().GetUserInfos(user->UserID, KeepAlive([this, user](const Json& reply) {
                                            FriendManager::Instance().VisitFriend(user, reply,
                                                                                  RunAfterReturnMyCity::UIFriend);
                                            if (IsAlive())
                                                OnClickCloseUI();
                                        }));
}

// What the tap means follows from the user's own FriendKind, not from the open tab: a received
// request is accepted, a suggested user is invited.
void UIFriend2::OnClickAdd(UIFriendListItem2& row) {
    const UserDataPtr user = row.UserData;
    const FriendManager& friends = FriendManager::Instance();
    const bool roomForFriend = friends.GetFriendCount(FriendKind::My) < Limit(ConstValueKind::FriendCntMax);
    switch (user->FriendKind) {
    case FriendKind::Receive:
        if (!roomForFriend)
            return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 18));
        // In AllowFriend 1 accepts and 0, used in OnClickX, refuses. InviteFriend runs the other
        // way: 0 invites and 1 withdraws.
        NetManager::Instance().AllowFriend(1, {user}, Redraw(FriendKind::Receive));
        break;
    case FriendKind::Recom: {
        if (!roomForFriend)
            return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 18));
        const int mostInvites = Limit(ConstValueKind::FriendInviteCntMax);
        // An invitation needs room in two places, among the friends and among the requests already
        // sent. With a limit of 20, the twentieth still goes out and the next is refused.
        if (friends.GetFriendCount(FriendKind::Send) >= mostInvites)
            return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 22), mostInvites));
        const NetReceiveDel redraw = Redraw();
        NetManager::Instance().InviteFriend(0, {user}, [redraw, user](const Json& reply) {
            PopupManager::Instance().Open<PopupTime>(
                PopupData(Format(TextData::GetText(TextCategory::Friend, 17), Text::Escape(user->Nickname))));
            redraw(reply);
        });
        break;
    }
    default:
        break;
    }
}

// The opposite of OnClickAdd. Requests are withdrawn or refused at once, while ending a friendship
// asks first.
void UIFriend2::OnClickX(UIFriendListItem2& row) {
    const UserDataPtr user = row.UserData;
    switch (user->FriendKind) {
    case FriendKind::Send:
        // Passing the kind empties its stored list before the reply is applied, so the withdrawn
        // request does not linger there.
        NetManager::Instance().InviteFriend(1, {user}, Redraw(FriendKind::Send));
        break;
    case FriendKind::Receive:
        NetManager::Instance().AllowFriend(0, {user}, Redraw(FriendKind::Receive));
        break;
    case FriendKind::My: {
        PopupData question(user->Nickname, WhileAlive([this, user](PopupResult result, const std::any&) {
                               if (result == PopupResult::Yes)
                                   NetManager::Instance().BreakFriend({user}, Redraw());
                           }));
        PopupManager::Instance().Open<PopupRemoveFriend>(std::move(question));
        break;
    }
    default:
        break;
    }
}

// Checks the same two limits as inviting a suggested user, in the same order, before the search is
// sent.
void UIFriend2::OnClickFind() {
    const int mostInvites = Limit(ConstValueKind::FriendInviteCntMax);
    const FriendManager& friends = FriendManager::Instance();
    if (friends.GetFriendCount(FriendKind::My) >= Limit(ConstValueKind::FriendCntMax))
        return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 18));
    if (friends.GetFriendCount(FriendKind::Send) >= mostInvites)
        return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 22), mostInvites));
    // The handler captures nothing of the screen, so it can run after the screen has closed.
    NetManager::Instance().SearchFriend(InputField->GetText(),
                                        [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
}

void UIFriend2::OnClickRefresh() {
    // A tap at exactly WaitSeconds is still refused; the time must have passed it.
    if (RefreshCoolTime::SecondsSinceRefresh() <= RefreshCoolTime::WaitSeconds)
        return;
    // The wait starts with the tap, so that a second tap before the reply sends nothing; the reply starts it again.
    Define::RefreshCheckTime = Clock::UtcNow();
    coolTime.CheckCoolTime(*TxtRefreshCnt);
    NetManager::Instance().GetFriendList(static_cast<int>(GetFriendFlags::Recom), KeepAlive([this](const Json& reply) {
                                             // The suggestions and the new start time are stored
                                             // even if the screen has closed, because both live
                                             // outside it. Only the list and the countdown text
                                             // need the screen.
                                             FriendManager::Instance().RecvRecomRefresh(reply);
                                             Define::RefreshCheckTime = Clock::UtcNow();
                                             if (!IsAlive())
                                                 return;
                                             RefreshFriends();
                                             coolTime.CheckCoolTime(*TxtRefreshCnt);
                                         }));
}

// Keeps the countdown beside the refresh button running, frame by frame.
void UIFriend2::Update() {
    coolTime.Update(*TxtRefreshCnt);
}

} // namespace game
