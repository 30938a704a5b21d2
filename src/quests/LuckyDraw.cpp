/*
 * Places the barge and its marker, and decides which icon the marker shows. SetData is the entry
 * point: it creates the marker on first need, hands it the barge to follow and refreshes its
 * icons. From then on LateUpdate keeps the marker above the barge.
 */
#include "quests/LuckyDraw.h"

#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "quests/UILuckyDraw.h"
#include "quests/UILuckyDrawNotice.h"
#include "social/FriendManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr float DepthPerOrder = 10000;

bool VisitingFriend() {
    const auto& user = UserDataManager::Instance();
    return user.OtherUserData && FriendManager::Instance().GetFriendKind(user.OtherUserData->UserID) == FriendKind::My;
}

} // namespace

REGISTER_COMPONENT(LuckyDraw);
REGISTER_COMPONENT(UILuckyDrawNotice);

void LuckyDraw::SetData() {
    const auto& grid = GridManager::Instance();
    const int order = grid.GetSortingOrder(grid.CellWidth, 0);
    Image->SortingOrder = order;
    // A higher sorting order gives a lower z: order 500 becomes -0.05.
    GetNode().SetLocalPosition(Vec3(Anchorage.x, Anchorage.y, -static_cast<float>(order) / DepthPerOrder));
    const bool shown = UserDataManager::Instance().UserMode || VisitingFriend();
    GetNode().SetActive(shown);

    // Made once and kept; if making it fails, the next SetData tries again.
    if (!Notice)
        Notice = WorldUIManager::Instance().MakeLuckyDrawNotice();
    if (!Notice)
        return;
    Notice->Follow(this);
    Notice->GetNode().SetActive(shown);
    Notice->set_Data();
}

void LuckyDraw::OnClickAction() {
    UIManager::Instance().OpenUI<UILuckyDraw>(UIManager::Hash("path", UILuckyDraw::Folder));
}

void UILuckyDrawNotice::set_Data() {
    const auto& friends = FriendManager::Instance();
    if (UserDataManager::Instance().UserMode) {
        m_allamIconObj[0]->SetActive(friends.MyUserLukGet == 0 && friends.MyFriendUserLukGet == 1);
        m_allamIconObj[1]->SetActive(false);
        return;
    }
    m_allamIconObj[0]->SetActive(false);
    // Help is offered while the count is below the limit: with a limit of 5, a count of 4 can show
    // the icon and 5 hides it.
    m_allamIconObj[1]->SetActive(friends.OtherFriendUserLukGet == 0 &&
                                 friends.GetFriendHelpInfoCnt(FriendHelpKind::Luk) <
                                     TableDataManager::Instance().GetConstValue(ConstValueKind::FriendLukHelpCnt));
}

void UILuckyDrawNotice::LateUpdate() {
    if (!target_)
        return;
    // The barge stands in world space and the marker on the UI, so the position is converted anew
    // at each update.
    const Vec3 at =
        WorldUIManager::Instance().GetWorldToUIScreenPos(target_->GetNode().Position() + LuckyDraw::MarkerAbove);
    GetNode().SetPosition(Vec3(at.x, at.y, 0));
}

} // namespace game
