/*
 * Shows the rewards of a won battle in the popup's slots and waits for a tap. Open takes the list
 * from the popup's data and walks the slots, not the rewards, so rewards beyond the last slot are
 * not shown.
 */
#include "voyage/battle/PopupBattleWin.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Util.h"

namespace game {
namespace {
constexpr float RewardIconSize = 111;
} // namespace

REGISTER_COMPONENT(PopupBattleWin);

void PopupBattleWin::Open() {
    PopupBase::Open();
    BtnTabToContinue->AddOnPointClick([this] { OnClickOk(); });
    // Without attached data the list stays as it was; an empty one hides each slot.
    if (PopupData.PopupObject.has_value())
        rewardItemList = Attached<std::vector<ItemData>>(PopupData.PopupObject);
    for (int i = 0; i < ImgRewardList.Count(); ++i) {
        // The index is tested first and guards the access after it. With three slots and two valid
        // rewards, slots 0 and 1 show and slot 2 hides.
        const bool used = i < std::ssize(rewardItemList) && rewardItemList[i].ItemType > ItemType::None;
        ImgRewardList[i]->GetNode().SetActive(used);
        TxtRewardList[i]->GetNode().SetActive(used);
        ObjRewardSlotList[i]->SetActive(used);
        if (!used)
            continue;
        const ItemData& reward = rewardItemList[i];
        ImgRewardList[i]->SetSprite(reward.GetSprite());
        // The native size has to come before the fit to RewardIconSize, which it would otherwise
        // undo.
        ImgRewardList[i]->SetNativeSize();
        Util::ResizeImage(*ImgRewardList[i], RewardIconSize, RewardIconSize, false);
        TxtRewardList[i]->SetText(Format(TextData::GetText(TextCategory::Trade, 35), reward.ItemName(), reward.Cnt));
    }
    TxtMsg0->SetText(TextData::GetText(TextCategory::Trade, 37));
    TxtMsg1->SetText(TextData::GetText(TextCategory::Trade, 38));
    TxtTabToContinue->SetText(TextData::GetText(TextCategory::Trade, 34));
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::win);
}

} // namespace game
