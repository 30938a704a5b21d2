/*
 * Builds one row per level reward, then fills the rows and sets the bar and the scroll position
 * from the player's level. RefreshUI reuses the rows that Init made, so Init must come first.
 * Reward indices are taken to run from 1 without gaps, with rising levels.
 */
#include "quests/LevelReward.h"

#include "core/ResourceManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/LevelTableData.h"
#include "quests/UIRewardListItem.h"

namespace game {

REGISTER_COMPONENT(LevelReward);

void LevelReward::Init() {
    TxtMyLevel->SetText(Format("Lv {0}", UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt));
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    for (const auto& [idx, row] : TableDataManager::Instance().Level_RewardsDic()) {
        if (auto* item = ResourceManager::Instance().LoadPrefabs<UIRewardListItem>(PrefabsType::ListItem,
                                                                                   &ScrollPeerage->Content()))
            rewardlistItem[idx] = item;
    }
    RefreshUI();
}

void LevelReward::RefreshUI() {
    const auto& rungs = TableDataManager::Instance().Level_RewardsDic();
    for (const auto& [idx, row] : rungs) {
        if (const auto item = rewardlistItem[idx])
            item->Init(row, [this](UIRewardListItem& tapped) { OnClickRewardBox(tapped); });
    }
    const auto level = static_cast<int>(UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt);
    std::shared_ptr<const LevelUpRewardData> current;
    for (const auto& [idx, row] : rungs) {
        // Stopping at the first rung above the player leaves the highest one reached in current;
        // below the first rung it stays empty, and the bar and scroll are left alone.
        if (row->UserLv > level)
            break;
        current = row;
    }
    if (!current)
        return;
    const auto n = static_cast<float>(rungs.size());
    // A ladder of one rung has no steps: its bar is full.
    const float step = n > 1 ? 1 / (n - 1) : 1;
    // With 5 rungs a step is 0.25. At level 15, between rung 2 at level 10 and rung 3 at 20, the
    // value becomes 0.25 + 0.25 * 5 / 10 = 0.375.
    float value = step * static_cast<float>(current->LvRwdIdx - 1);
    const auto next = rungs.find(current->LvRwdIdx + 1);
    if (next != rungs.end()) {
        if (const auto marker = rewardlistItem[next->first])
            marker->ObjMyPeerage->SetActive(true);
        const int span = next->second->UserLv - current->UserLv;
        if (span > 0)
            value += step * static_cast<float>(level - current->UserLv) / static_cast<float>(span);
    }
    SliderUserLv->SetValue(value);
    // Rung 3 scrolls the content 600 units left, which skips two rows.
    const float x = std::clamp(static_cast<float>(current->LvRwdIdx) * RowWidth - RowWidth, 0.0f, n * RowWidth);
    Node& content = ScrollPeerage->Content();
    content.SetLocalPosition(Vec2(-x, content.LocalPosition().y));
}

} // namespace game
