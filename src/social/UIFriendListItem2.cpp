/*
 * Fills one row of the friend screen with a player and turns its taps into the callbacks that the
 * row's owner has set. Init is the entry: it wires the buttons on its first call, stores the user
 * and the tab, then draws portrait, crown, texts, buttons and offered items from them. A tap on
 * the portrait takes a longer path, where a profile card opens, at once or after a server reply,
 * and its answers run the same callbacks as the row's buttons. The row can be given another user
 * while a reply or popup is pending, so those paths compare the user they started with to the one
 * now held.
 */
#include "social/UIFriendListItem2.h"

#include "core/AtlasName.h"
#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/rows/PeerageRankTableData.h"
#include "engine/canvas/Layout.h"
#include "net/NetManager.h"
#include "social/FriendManager.h"
#include "social/PopupFriendInfo.h"
#include "ui/PopupManager.h"
#include "ui/lists/UIItemListItem.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

/// The account that the game itself plays: first in every list, never given to, never removed.
constexpr int GameAccount = 1;
// Tested together with the account number before the special gift icon is chosen; neither match is
// enough alone.
constexpr int GameAccountFriendIdx = 255;

/// The highest rank of the league wears the crown.
bool IsCrowned(const UserData& user) {
    // A rank without a row in the table counts as not crowned.
    const auto row = TableDataManager::Instance().GetPeerageRankTableData(user.PeerageIdx);
    return row && row->IsCrown();
}

} // namespace

REGISTER_COMPONENT(UIFriendListItem2);

// The click handlers refer to the callback fields instead of copying them, so an owner may set or
// replace a callback after this has run and the next tap uses the new one.
void UIFriendListItem2::Bind() {
    const auto run = [this](const RowAction& action) {
        return [this, &action] {
            // The copy keeps the callable alive while it runs, even if it replaces this row's
            // callback on the way. An unset callback makes the tap do nothing.
            if (const RowAction copy = action)
                copy(*this);
        };
    };
    BtnThumbnail->AddOnPointClick([this] { OnClickThumbnail(); });
    BtnGift->AddOnPointClick(run(onClickGift));
    BtnVisit->AddOnPointClick(run(onClickVisit));
    // Both buttons run one callback; m_FriendTabType tells the two cases apart, since no tab shows
    // both.
    BtnAdd->AddOnPointClick(run(onClickOk));
    BtnOk->AddOnPointClick(run(onClickOk));
    BtnNo->AddOnPointClick(run(onClickNo));
    TxtVisit->SetText(TextData::GetText(TextCategory::Friend, 24));
    IsInit = true;
}

// The user must not be null. Crown and time are switched off as well as on, so a row that is
// filled again keeps neither from its last user.
void UIFriendListItem2::Init(const UserDataPtr& userData, FriendTabType type) {
    SetActive(true);
    if (!IsInit)
        Bind();
    UserData = userData;
    m_FriendTabType = type;
    userData->GetThumbnail(ImgThumbnail.Get());

    const bool crowned = IsCrowned(*userData);
    m_crownIcon->GetNode().SetActive(crowned);
    if (crowned) {
        m_crownIcon->SetSprite(
            ResourceManager::Instance().GetSprite(AtlasName::Medal, Format("medal_{0}", userData->PeerageIdx)));
        m_crownIcon->SetNativeSize();
    }
    TxtLevel->SetText(Format(TextData::LevelFormat, userData->Level));
    // Tags that another player typed show as typed; only the row's own colour is markup.
    const std::string_view colour = crowned ? TextData::CrownColor : TextData::ColorCodes[0];
    TxtNickname->SetText(TextData::GetColorText(colour, Text::Escape(userData->Nickname)));

    TxtTime->GetNode().SetActive(userData->UserID != GameAccount);
    if (userData->UserID != GameAccount)
        TxtTime->SetText(Format(TextData::GetText(TextCategory::Time, 12),
                                TimeManager::GetTimeText(TimeManager::Now() - userData->LastLoginTime, true)));
    // The buttons first: the strip takes the room that they leave.
    RefreshButtons();
    RefreshExchange();
}

// Cells are kept for reuse: all are hidden first, then as many as needed are shown again, and new
// ones are loaded only when the row has too few.
void UIFriendListItem2::RefreshExchange() {
    constexpr Vec2 CellSize{104, 116};
    constexpr float Gap = 8;
    for (const auto& cell : exchangeItems)
        cell->SetActive(false);
    // A long offer shows as much of itself as the strip has room for.
    Layout::Rebuild(*GridExchange->Parent());
    // Cells of 104 with gaps of 8 need one gap less than their number, so a gap is added to the
    // width before dividing by 112. A width of 440 gives 448 / 112 = 4 cells, 439 gives 3. The
    // lower bound keeps a negative width out of the unsigned cast.
    const auto fitting = static_cast<std::size_t>(std::max(0.0f, (GridExchange->Size().x + Gap) / (CellSize.x + Gap)));
    const auto& offered = UserData->ExchangeBriefItems;
    for (std::size_t i = 0; i < std::min(offered.size(), fitting); ++i) {
        if (i == exchangeItems.size())
            exchangeItems.emplace_back(
                ResourceManager::Instance().LoadPrefabs<UIItemListItem>(PrefabsType::ListItem, GridExchange.Get()));
        exchangeItems[i]->GetNode().SetSize(CellSize);
        exchangeItems[i]->SetActive(true);
        exchangeItems[i]->Init(offered[i]);
    }
    Layout::Rebuild(*GridExchange);
}

// Hides all five buttons first, so each tab names only what it shows and nothing stays from
// another tab.
void UIFriendListItem2::RefreshButtons() {
    for (CustomButton* button : {BtnGift.Get(), BtnVisit.Get(), BtnAdd.Get(), BtnOk.Get(), BtnNo.Get()})
        button->GetNode().SetActive(false);
    const FriendManager& friends = FriendManager::Instance();
    switch (m_FriendTabType) {
    case FriendTabType::Friend: {
        BtnGift->GetNode().SetActive(true);
        BtnVisit->GetNode().SetActive(true);
        TxtHeartCnt->SetText(std::to_string(UserData->GetHeartCnt()));
        // The friend limit also serves as the limit of help records: at 50 of 50, every row but
        // the game account's gets the second icon, whether or not that friend is in the records.
        const int most = TableDataManager::Instance().GetConstValue(ConstValueKind::FriendCntMax);
        std::string_view icon = "kakaf_11";
        if (UserData->FriendIdx == GameAccountFriendIdx && UserData->UserID == GameAccount)
            icon = "kakaf_13";
        else if (friends.CheckFriendHelp(FriendHelpKind::Friend, UserData->UserID) ||
                 friends.GetFriendHelpInfoCnt(FriendHelpKind::Friend) >= most)
            icon = "kakaf_12";
        ImgGift->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, icon));
        break;
    }
    case FriendTabType::FindFriend:
        BtnAdd->GetNode().SetActive(true);
        break;
    case FriendTabType::RequestReceive:
        BtnOk->GetNode().SetActive(true);
        BtnNo->GetNode().SetActive(true);
        TxtNo->SetText(TextData::GetText(TextCategory::Friend, 23));
        break;
    case FriendTabType::RequestSend:
        BtnNo->GetNode().SetActive(true);
        TxtNo->SetText(TextData::GetText(TextCategory::Friend, 32));
        break;
    case FriendTabType::ManageFriend:
        BtnNo->GetNode().SetActive(UserData->UserID != GameAccount);
        TxtNo->SetText(TextData::GetText(TextCategory::Friend, 33));
        break;
    case FriendTabType::Max:
        break;
    }
}

void UIFriendListItem2::OnClickThumbnail() {
    if (UserData->FriendKind != FriendKind::My)
        return;
    if (UserData->CheckThumFriendInfos())
        return OpenFriendInfo();
    NetManager::Instance().GetThumUserInfos(UserData->UserID, UserData->FriendIdx,
                                            KeepAlive([this, user = UserData](const Json& reply) {
                                                // The reply belongs to the captured user, whatever
                                                // became of the row; only opening the card needs the
                                                // row alive and still showing that user.
                                                user->RecvThumUserInfos(reply);
                                                if (IsAlive() && UserData == user)
                                                    OpenFriendInfo();
                                            }));
}

// The card's answers are not a plain yes and no: No runs the visit callback, while Yes asks once
// more and then runs onClickNo.
void UIFriendListItem2::OpenFriendInfo() {
    const auto answered = WhileAlive([this, user = UserData](PopupResult result, const std::any&) {
        // Without this test an answer given after the row changed hands would act on the wrong
        // player.
        if (UserData != user)
            return;
        if (result == PopupResult::No) {
            if (const RowAction visit = onClickVisit)
                visit(*this);
        } else if (result == PopupResult::Yes) {
            PopupNormal::Ask(TextData::GetText(TextCategory::Friend, 16),
                             WhileAlive([this, user](PopupResult again, const std::any&) {
                                 // Tested again, because the second question leaves another gap in
                                 // which the row can change.
                                 if (again != PopupResult::Yes || UserData != user)
                                     return;
                                 if (const RowAction remove = onClickNo)
                                     remove(*this);
                             }));
        }
    });
    PopupData card("", answered);
    card.PopupObject = UserData;
    card.Title = TextData::GetText(TextCategory::Friend, 1);
    card.SetBtnYesText(TextData::GetText(TextCategory::Friend, 25));
    card.SetBtnNoText(TextData::GetText(TextCategory::Friend, 24));
    PopupManager::Instance().Open<PopupFriendInfo>(std::move(card));
}

} // namespace game
