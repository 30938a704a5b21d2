#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"

namespace game {

class Building;
class UIBuildingHelpNotice;
class UIBuildingNotice;
class UIFriendBuildingNotice;

NAMED_ENUM(GetItemKind, None, Create, Production, SetFriendHelp);

/// The overlays that follow objects of the town.
// TODO(town): only what others call is declared, and it does nothing yet.
class WorldUIManager : public Singleton<WorldUIManager> {
public:
    Handle<Node> UiRectTr;

    void SetActiveUIBuildingEdit(bool /*show*/, Building* /*building*/) {}
    UIBuildingNotice* MakeBuildingNotice() { return nullptr; }
    UIFriendBuildingNotice* MakeFriendBuildingNotice() { return nullptr; }
    UIBuildingHelpNotice* MakeUIBuildingHelpNotice() { return nullptr; }
    void ReleaseBuildingNotice(UIBuildingNotice*) {}
    void ReleaseFriendBuildingNotice(UIFriendBuildingNotice*) {}
    void PlayGetProduction(Building*) {}
    void PlayGetItem(GetItemKind, Building*, const std::vector<ItemData>& = {}) {}
    void SetIconScale(Vec3 /*scale*/) {}
};

} // namespace game
