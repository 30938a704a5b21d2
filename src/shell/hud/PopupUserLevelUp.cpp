/*
 * Shows the new level with a sound and a bobbing title, and starts a matching tutorial on closing.
 * OnClickMarket closes the popup before it goes to the build tree, so that check comes ahead of
 * the market.
 */
#include "shell/hud/PopupUserLevelUp.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "engine/tween/Tween.h"
#include "market/UIMarket.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr Vec2 Bob{0, 14};
constexpr float BobSeconds = 0.4f;
constexpr int StorageTutorialLevel = 7;
constexpr int StorageTutorial = 10;
constexpr int FollowingTutorialLevel = 8;
constexpr int FollowingTutorial = 11;

std::int64_t UserLevel() {
    return UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt;
}

} // namespace

REGISTER_COMPONENT(PopupUserLevelUp);

void PopupUserLevelUp::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnYes->AddOnPointClick([this] { OnClickMarket(); });
    TxtYes->SetText(Format(TextData::GetText(TextCategory::Common, 125), TextData::GetText(TextCategory::Common, 59)));
    TxtMsg->SetText(TextData::GetText(TextCategory::Common, 126));
    TxtLevel->SetText(std::to_string(UserLevel()));
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::lv_up);
    TrTitle->SetAsLastSibling();
    // A second bob would start from wherever the first had moved the title, so a running one is
    // kept.
    if (!Tweens::IsTweening(*TrTitle))
        Tweens::MoveAnchored(*TrTitle, TrTitle->AnchoredPosition() + Bob, BobSeconds)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PopupUserLevelUp::OnClickMarket() {
    Close();
    // From a visited town the player is first put back into their own, so the market opens there.
    if (UserDataManager& player = UserDataManager::Instance(); !player.UserMode) {
        player.SetUserMode(true, nullptr);
        GridManager::Instance().RefreshLandKind(LandKind::Tessara);
    }
    UIMarket::GoTo(MarketTab::BuildTree);
}

void PopupUserLevelUp::Close() {
    PopupBase::Close();
    // Level 7 starts tutorial 10 only while the storage level is 1; level 8 starts tutorial 11
    // whatever the storage. Other levels start nothing.
    if (UserLevel() == StorageTutorialLevel && BuildingManager::Instance().UserStorageLevel == 1) {
        UIManager::CancelPlacement();
        StoryManager::instance().Chk_TutoBit(StorageTutorial);
    } else if (UserLevel() == FollowingTutorialLevel) {
        StoryManager::instance().Chk_TutoBit(FollowingTutorial);
    }
}

} // namespace game
