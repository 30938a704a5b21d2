/*
 * Draws one row of a ranking, either a player's place or a divider line, and starts the visit when
 * a player's row is pressed. Init decides which of the two the row is and which parts show.
 * SetRankInfoTxt only fills the divider texts, so it can be called for every row.
 */
#include "social/UIRankingListItem.h"

#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PeerageRankTableData.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "social/FriendManager.h"
#include "ui/UIManager.h"

namespace game {

REGISTER_COMPONENT(UIRankingListItem);

void UIRankingListItem::Init(const RankingDataPtr& rankingData) {
    SetActive(true);
    if (!IsInit) {
        BtnVisit->AddOnPointClick([this] { OnClickItem(); });
        IsInit = true;
    }
    RankingData = rankingData;
    const bool own = rankingData->UserID == UserDataManager::Instance().UserID;
    // The player's own row stands out as a chosen row does, in gold.
    m_BackImg->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, own ? "row_on" : "row"));
    BtnVisit->GetNode().SetActive(!own);

    // UIRanking builds its dividers with RankingKind None and the line's place as Ranking. The
    // parts are switched both ways, because a reused row may have shown the other sort before.
    const bool divider = rankingData->RankingKind == RankingKind::None;
    constexpr int LinePlace = 10;
    m_rankUpOj->SetActive(divider && rankingData->Ranking < LinePlace);
    m_rankDownOj->SetActive(divider && rankingData->Ranking > LinePlace);
    m_rankInfoOj->SetActive(!divider);
    m_BackImg->GetNode().SetActive(!divider);
    if (divider)
        return;

    rankingData->SetPeerageIcon(m_crownIcon.Get(), true);
    rankingData->GetThumbnail(ImgIcon.Get());
    const auto rank = TableDataManager::Instance().GetPeerageRankTableData(rankingData->PeerageIdx);
    // A PeerageIdx without a table row takes the ordinary colour.
    const std::string_view colour = rank && rank->IsCrown() ? TextData::CrownColor : TextData::ColorCodes[0];
    // Only the level is the game's own text; the nickname is shown as its owner typed it.
    TxtLvName->SetText(
        TextData::GetColorText(colour, Format(TextData::Formats[1], Format(TextData::LevelFormat, rankingData->Level),
                                              Text::Escape(rankingData->Nickname))));
    TxtRankingPoint->SetText(Format(TextData::CommaFormat, rankingData->Proceeds));
    TxtRanking->SetText(std::to_string(rankingData->Ranking));
}

void UIRankingListItem::SetRankInfoTxt(int upRank, int downRank) {
    // Place 1 has a text of its own without a number; an upRank of 5 is put into text 207.
    m_rankUpInfoTxt->SetText(upRank == 1 ? TextData::GetText(TextCategory::Common, 209)
                                         : Format(TextData::GetText(TextCategory::Common, 207), upRank));
    m_rankDownInfoTxt->SetText(Format(TextData::GetText(TextCategory::Common, 208), downRank));
}

void UIRankingListItem::OnClickItem() {
    // The callback holds the entry and not the row, which may show another player by the time the
    // reply arrives.
    const RankingDataPtr entry = RankingData;
    if (!entry || entry->UserID == UserDataManager::Instance().UserID)
        return;
    NetManager::Instance().GetUserInfos(entry->UserID, [entry](const Json& reply) {
        FriendManager& friends = FriendManager::Instance();
        const int key = friends.ContainsFriend(FriendKind::My, entry->UserID);
        // A key above 0 means a friend, and then the friend list's own record is visited;
        // otherwise the ranking entry itself serves as the user data.
        const UserDataPtr visited = key > 0 ? friends.GetFriendData(FriendKind::My, key) : entry;
        friends.VisitFriend(visited, reply, RunAfterReturnMyCity::UIRanking);
        UIManager::Instance().CloseAll(true);
    });
}

} // namespace game
