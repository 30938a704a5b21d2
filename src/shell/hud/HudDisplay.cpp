/*
 * Draws the HUD's values from the player data, the tables and the managers. Open calls most of
 * these methods once, while LateUpdate repeats the hearts and the countdowns every half second.
 * Host() decides whose values appear: null means the player's own town, otherwise the visited
 * player's level, name and friendship are shown and the player's own controls are hidden. Levels
 * and experience are remembered in members, so their widgets change only when the value does.
 * RefreshNewMenus also reads m_bShowCrazeTrade, which RefreshCrazeTrade sets beforehand.
 */
#include "core/Define.h"
#include "core/Main.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/AdInfoData.h"
#include "data/rows/FriendshipTableData.h"
#include "data/rows/LevelTableData.h"
#include "data/rows/PeerageRankTableData.h"
#include "data/rows/StorageTableData.h"
#include "market/ADManager.h"
#include "quests/QuestManager.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipManager.h"
#include "social/FriendManager.h"
#include "social/RankingManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"

namespace game {
namespace {

constexpr int FirstLevelWithRewards = 3;
constexpr Color CoolingDown{0.5f, 0.5f, 0.5f};

std::string MaxText() {
    return TextData::GetText(TextCategory::Common, 23);
}

// The gauge and the label describe progress within the row's section, not the total experience.
// The top level has no further goal, so it shows the maximum text and a full gauge.
void ShowExp(const LevelTableData& row, int topLevel, std::int64_t exp, Text& label, Image& gauge) {
    const bool atTop = row.Level == topLevel;
    label.SetText(atTop ? MaxText() : Format(TextData::Formats[2], row.GetExpValue(exp), row.SectionExp));
    gauge.FillAmount = atTop ? 1 : row.GetExpPer(static_cast<float>(exp));
}

/// The first reward that still lies ahead, or waits to be claimed.
RowPtr<LevelUpRewardData> NextLevelReward() {
    for (const auto& [index, reward] : TableDataManager::Instance().Level_RewardsDic()) {
        // A reward is passed over only when its level is reached and it has been received. The
        // first match wins, so the result follows the order of the table.
        if (!reward->isLevelComplete() || !reward->isRecvReward())
            return reward;
    }
    return {};
}

} // namespace

// Covers what shares the user data; storage, quests, lands and the guild lock have to be refreshed
// by their own methods.
void UIHud::RefreshInfoAll() {
    RefreshUserInfo();
    RefreshUserGoods();
    RefreshInvestIp();
    RefreshNewMenus();
}

void UIHud::RefreshUserInfo() {
    const UserDataManager& player = UserDataManager::Instance();
    const UserData* host = Host();

    const int peerage = host ? host->PeerageIdx : player.peerageIdx;
    const auto rank = TableDataManager::Instance().GetPeerageRankTableData(peerage);
    m_crownIcon->SetSprite(PeerageRankTableData::IconOf(peerage));
    // The name is escaped before the colour markup goes around it, so markup typed into a nickname
    // shows as plain characters.
    TxtNickname->SetText(
        TextData::GetColorText(rank && rank->IsCrown() ? TextData::CrownColor : TextData::ColorCodes[0],
                               Text::Escape(host ? host->Nickname : player.Nickname)));
    if (host)
        host->GetThumbnail(ImgThumbnail);
    else
        player.GetThumbnail(ImgThumbnail);
    RefreshUserLevelExp();
    RefreshDevLevelExp();

    ObjVisitInfo->SetActive(false);
    ObjStorageInfo->SetActive(!host);
    ObjFriendshipInfo->SetActive(host != nullptr);
    if (host) {
        RefreshFriendship(*host);
    } else {
        TxtVisitToday->SetText(std::to_string(player.TodayCnt));
        TxtVisitAll->SetText(std::to_string(player.TotalCnt));
    }
}

// Without a row for the host's index, the name of the first friendship level is shown and the
// gauge keeps its last fill.
void UIHud::RefreshFriendship(const UserData& host) {
    const TableDataManager& tables = TableDataManager::Instance();
    const auto row = tables.GetFriendshipTableData(host.FriendshipIdx);
    TxtFriendshipName->SetText(TextData::GetItemTypeText(ItemType::FriendshipName, row ? row->Idx : 1));
    if (!row)
        return;
    const auto next = tables.GetFriendshipTableData(row->Idx + 1);
    // The gauge measures the way to the next level with the next row's figures, so a missing next
    // row has to count as the top too.
    const bool atTop = row->Idx >= Define::FriendshipMax || !next;
    ImgFriendship->FillAmount = atTop ? 1 : next->GetExpPer(static_cast<float>(host.FriendExp));
}

void UIHud::RefreshFriendHearts() {
    const UserData* host = Host();
    if (!host)
        return;
    const TableDataManager& tables = TableDataManager::Instance();
    const auto row = tables.GetFriendshipTableData(host->FriendshipIdx);
    const int cap = row ? row->HeartCnt : 0;
    const int period = tables.GetConstValue(ConstValueKind::FriendChargeHeartSec);
    const std::int64_t elapsed = (TimeManager::Now() - host->CheckStartTime).Ms / 1000;
    // With a period of 600 seconds and 1500 elapsed, the remainder is 300 and 300 seconds are
    // left. At exactly 1800 the remainder is 0 and a full 600 is shown. The test for a positive
    // period keeps the remainder from dividing by zero.
    const auto left = TimeSpan::FromSeconds(period > 0 ? static_cast<double>(period - elapsed % period) : 0);
    const int hearts = host->GetHeartCnt();
    TxtHeartCnt->SetText(Format(TextData::Formats[2], hearts, cap));
    // At the cap no further heart is due, so the countdown gives way to the maximum text.
    TxtHeartTime->SetText(hearts == cap ? MaxText() : TimeManager::GetTimeText2(left));
}

void UIHud::RefreshUserLevelExp() {
    // The exchange stores the new value and hands back the old one, so the body runs only on a
    // change. The level has to come before the experience, whose row is looked up by the level
    // just stored. A visited town goes through the same members, so going there redraws what
    // differs.
    if (const auto level = ShownGoods(GoodsType::UserLevel); std::exchange(userLevel, level) != level) {
        TxtUserLevel->SetText(std::to_string(level));
        RefreshLvReward();
    }
    if (const auto exp = ShownGoods(GoodsType::UserExp); std::exchange(userExp, exp) != exp) {
        if (const auto row = TableDataManager::Instance().GetUserLevelTableData(static_cast<int>(userLevel)))
            ShowExp(*row, Define::UserLevelMax, exp, *TxtUserExp, *ImgUserExp);
    }
}

void UIHud::RefreshDevLevelExp() {
    // This level is shown by a name from the text table, not by its number.
    if (const auto level = ShownGoods(GoodsType::DevLevel); std::exchange(devLevel, level) != level)
        TxtDevLevelName->SetText(TextData::GetItemTypeText(ItemType::DevLvNm, static_cast<int>(level)));
    if (const auto exp = ShownGoods(GoodsType::DevExp); std::exchange(devExp, exp) != exp) {
        if (const auto row = TableDataManager::Instance().GetDevLevelTableData(static_cast<int>(devLevel)))
            ShowExp(*row, Define::DevLevelMax, exp, *TxtDevExp, *ImgDevExp);
    }
}

void UIHud::RefreshLvReward() {
    const auto reward = NextLevelReward();
    // All three conditions are needed: a reward is left, the player's own level is at least 3, and
    // no other town is being visited. Level 2 hides the button even if a reward waits.
    const bool shown = reward && OwnGoods(GoodsType::UserLevel) >= FirstLevelWithRewards && !Host();
    BtnLevelReward->GetNode().SetActive(shown);
    // The reward may be null, so shown has to be tested before it is read.
    LvRwdNewicon->SetActive(shown && reward->isLevelComplete());
    if (!shown)
        return;
    RewardImage->SetSprite(reward->RwdItemData.GetSprite());
    TxtLevelRewardText->SetText(
        Format(TextData::GetText(TextCategory::Common, 230), Format("Lv. {0}", reward->UserLv)));
}

void UIHud::RefreshUserGoods() {
    const UserData* host = Host();
    ObjUserGoods->SetActive(!host);
    // Hearts appear only for a host whose friend kind is My, not in every visited town.
    ObjHearInfo->SetActive(host && FriendManager::Instance().GetFriendKind(host->UserID) == FriendKind::My);

    const auto ad = TableDataManager::Instance().GetAdInfoData(ADKind::LuckyCoin);
    const auto views = UserDataManager::Instance().GetUserAdData(ADKind::LuckyCoin);
    // No view record counts as no views yet. With a DailyCnt of 5 the button stays through 4 views
    // and goes at 5.
    BtnReward->GetNode().SetActive(!host && ad && (!views || views->ShowCnt != ad->DailyCnt));
    if (host)
        return;
    TxtDia->SetText(Format(TextData::CommaFormat, OwnGoods(GoodsType::Dia)));
    TxtGold->SetText(Format(TextData::CommaFormat, OwnGoods(GoodsType::Gold)));
    TxtLuckyCoin->SetText(Format(TextData::CommaFormat, OwnGoods(GoodsType::LuckyCoin)));
    if (ad)
        TxtRewardRemainCnt->SetText(Format("x{0}", ad->RewardValue));
}

void UIHud::RefreshAdRemainTime() {
    if (Host())
        return;
    ADManager& ads = ADManager::Instance();
    const std::string coolDown = ads.GetADRemainTime(ADKind::LuckyCoin);
    rewardremainTimeTxt->SetText(coolDown);
    // An empty text means that the ad is ready: the picture is white and the free mark shows. Any
    // remaining time turns it grey.
    BtnRewardImg->Color = coolDown.empty() ? Color::White() : CoolingDown;
    rewardFreeObj->SetActive(coolDown.empty());

    gpsRemainTimeTx->SetText(ads.GetADRemainTime(ADKind::GPS));
    // The menu shows this text when it fans out, so the tick has to hide it again in the build
    // state.
    if (Main::Instance().State == MainState::Build)
        gpsRemainTimeTx->GetNode().SetActive(false);

    const TimeSpan offerLeft = UserDataManager::Instance().PopupPackageRemainTime - TimeManager::Now();
    popupPackageRemainTimeTxt->SetText(TimeManager::GetTimeText(offerLeft, false));
    // Until the popup has opened once, CheckPopupPackage and ShowPopupPackage decide about the
    // button. After that the tick hides it when the offer runs out.
    if (Main::Instance().CheckPopupPackageOpen)
        BtnPopupPackage->GetNode().SetActive(HasPopupPackage());
}

void UIHud::RefreshUserStorage() {
    const auto row = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    const int capacity = row ? row->StorageValue : 0;
    const int count = UserDataManager::Instance().GetUserItemCnt();
    TxtStroage->SetText(Format(TextData::Formats[7], count, capacity));
    // With 150 items and room for 200 the fill is 0.75. A count at or above the capacity gives 1,
    // which also covers a capacity of 0 without dividing by it.
    SliderStorageValue->FillAmount = count < capacity ? static_cast<float>(count) / static_cast<float>(capacity) : 1;
}

void UIHud::RefreshPirateAppearance() {
    BtnPirateAppearance->GetNode().SetActive(!Host() && !ShipManager::Instance().WaitBattleShipDic.empty());
}

void UIHud::RefreshQuestIcon() {
    const QuestManager& quests = QuestManager::Instance();
    BtnQuest->GetNode().SetActive(!Host());
    TxtQuestCnt->SetText(std::to_string(quests.GetQuestCnt()));
    // The count's parent is switched, so the whole badge vanishes at zero and not just the number.
    TxtQuestCnt->GetNode().Parent()->SetActive(quests.GetQuestCnt() > 0);
    m_NewQuestMarkObj->SetActive(quests.ActiveNewQuest);
    m_PreQuestGuidObj->SetActive(quests.isPreQuest());
}

void UIHud::RefreshInvestIp() {
    const auto points = OwnGoods(GoodsType::BuildTreePoint);
    BtnInvestIp->GetNode().SetActive(!Host());
    ImgInvestNew->SetActive(!Host() && points > 0);
    TxtInvestNew->SetText(std::to_string(points));
}

void UIHud::RefreshRightTop() {
    ImgPostNew->SetActive(UserDataManager::Instance().PostCnt != 0 && ShipManager::Instance().isPossiblePort());
}

void UIHud::RefreshRightBottom() {
    const UserData* host = Host();
    menuBlock_->SetActive(!host);
    FriendTownObj->SetActive(host != nullptr);
    // The button belongs to the visit block, so its state is left alone in the player's own town.
    if (host)
        BtnNextFriend->GetNode().SetActive(host->FriendIdx > 0);
}

void UIHud::RefreshChangeLandIcon() {
    const auto owns = [](LandKind land) { return UserDataManager::Instance().GetUserLand(land)->Cnt > 0; };
    // Switching needs both lands; with only one there is nothing to switch to, and the land
    // pictures are hidden as well.
    const bool canSwitch = owns(LandKind::Tessara) && owns(LandKind::Lido);
    BtnLandSwitch->GetNode().SetActive(canSwitch);
    // The pictures count from 0 and the land kinds from 1, so kind 2 lights picture 1.
    for (int i = 0; i < ImgLands.Count(); ++i)
        ImgLands[i]->SetActive(canSwitch && static_cast<int>(GridManager::Instance().SelectLandKind) == i + 1);
}

void UIHud::RefreshNewMenus() {
    const UserDataManager& player = UserDataManager::Instance();
    const RankingManager& ranking = RankingManager::Instance();
    const bool freePackage = player.GetUserShopLimitCnt(Define::FreePackageItemIdx) == 0;
    // A RewardRankIdx of 2 with a TopRankIdx of 3 sets the dot; once they are equal it goes.
    const bool achievement = ranking.RewardRankIdx < ranking.TopRankIdx;
    const bool invitation = player.isNewMarkInviteFriend();
    objNewShop->SetActive(freePackage);
    m_packageAllamObj->SetActive(freePackage);
    objNewAchivement->SetActive(achievement);
    objNewFrdIvt->SetActive(invitation);
    objNewTrade->SetActive(m_bShowCrazeTrade);
    objNewStrg->SetActive(player.IsNewIconBdStrg());
    // The main menu's dot sums up the entries behind it. The storage dot is left out and stands
    // for itself.
    objNewMainMenu->SetActive(freePackage || achievement || invitation || m_bShowCrazeTrade);
}

void UIHud::RefreshGuildBtn() {
    // The player's own level counts here, even during a visit. Init must have read the open level
    // first: with 10, level 9 is locked and level 10 is not.
    objGuildLock->SetActive(OwnGoods(GoodsType::UserLevel) < m_nGuildOpenLevel);
}

} // namespace game
