/*
 * Copies the peerage reward table when the popup opens and shows one group of bands at a time,
 * with a tab for each key. The place of a key in `rewardDataKeys` is also the index of its tab, so
 * tab labels, tab events and table lookups all go through that one number. Turning on the first
 * tab raises its change event, and this draws the first list. Rows are made as needed and reused
 * between tabs.
 */
#include "social/PopupRewardinformation.h"

#include "core/ResourceManager.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"

namespace game {
namespace {

std::string GoodsName(GoodsType goods) {
    return TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(goods));
}

// Gives an empty text past the end, so a band with two reward items leaves its third column blank.
std::string CountText(const std::vector<ItemData>& items, std::size_t i) {
    return i < items.size() ? Format(TextData::CommaFormat, items[i].Cnt) : "";
}

} // namespace

REGISTER_COMPONENT(UIRewardInfoListItem);
REGISTER_COMPONENT(PopupRewardinformation);

void UIRewardInfoListItem::Init(const RowPtr<PeerageRankRewardTableData>& band) {
    SetActive(band != nullptr);
    if (!band)
        return;
    // A band from 1 to 1 shows "1", and one from 4 to 10 passes both numbers to the format. An
    // open-ended band passes an empty second number.
    if (band->Ranking == 0)
        TxtRanking->SetText(TextData::GetText(TextCategory::Common, 97));
    else if (band->Ranking == band->EndRanking)
        TxtRanking->SetText(std::to_string(band->Ranking));
    else
        TxtRanking->SetText(Format(
            TextData::Formats[32], band->Ranking,
            band->EndRanking == PeerageRankRewardTableData::NoEnd ? std::string() : std::to_string(band->EndRanking)));
    // A band lists gold, lucky coins and diamonds, in that order.
    TxtGold->SetText(CountText(band->RewardItems, 0));
    TxtLuckyCoin->SetText(CountText(band->RewardItems, 1));
    TxtDia->SetText(CountText(band->RewardItems, 2));
}

void PopupRewardinformation::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    TxtPeerage->SetText(TextData::GetText(TextCategory::Common, 110));
    TxtRanking->SetText(TextData::GetText(TextCategory::Common, 54));
    TxtGold->SetText(GoodsName(GoodsType::Gold));
    TxtDia->SetText(GoodsName(GoodsType::Dia));
    TxtLuckyCoin->SetText(GoodsName(GoodsType::LuckyCoin));
    rewardDatasDic = TableDataManager::Instance().GetPeerageRankRewardDatasDic();
    for (const auto& [key, bands] : rewardDatasDic)
        rewardDataKeys.push_back(key);
    for (int i = 0; i < TogglePeereages.Count(); ++i) {
        const bool used = i < std::ssize(rewardDataKeys);
        TogglePeereages[i]->GetNode().SetActive(used);
        // Turned off silently, before the handler is added, so that the later `SetIsOn(true)` is a
        // real change.
        TogglePeereages[i]->SetIsOnWithoutNotify(false);
        TogglePeereages[i]->OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedPeerageTab(isOn, i); });
        if (used)
            TxtPeereages[i]->SetText(TextData::GetItemTypeText(ItemType::Peerage, rewardDataKeys[i]));
    }
    if (!rewardDataKeys.empty())
        TogglePeereages[0]->SetIsOn(true);
}

void PopupRewardinformation::OnValueChangedPeerageTab(bool isOn, int index) {
    Sound_Script::PlayBeside(*TogglePeereages[index]);
    // `selectTabIdx` starts at -1, so the first event for tab 0 gets through.
    if (!isOn || index == selectTabIdx)
        return;
    selectTabIdx = index;
    RefreshPeerageReward();
}

void PopupRewardinformation::RefreshPeerageReward() {
    const auto& bands = rewardDatasDic.at(rewardDataKeys.at(selectTabIdx));
    // The pool only grows. After a tab with five bands, one with three passes null to rows 3 and
    // 4, which hides them.
    while (rewardItems.size() < bands.size())
        rewardItems.emplace_back(
            ResourceManager::Instance().LoadPrefabs<UIRewardInfoListItem>(PrefabsType::ListItem, listItemTr.Get()));
    for (std::size_t j = 0; j < rewardItems.size(); ++j)
        rewardItems[j]->Init(j < bands.size() ? bands[j] : nullptr);
}

} // namespace game
