#pragma once

#include "core/Singleton.h"
#include "data/rows/RowPtr.h"
#include "town/BuilderTemplate.h"
#include "town/Building.h"

namespace game {

class BuildingBaseData;

/// The town's buildings, and their placement.
// TODO(town): only what others call is declared, and it does nothing yet.
class BuildingManager : public Singleton<BuildingManager> {
public:
    void UpdateActiveState() {}
    void SetShowGround(bool /*show*/) {}
    void SetActiveFriendHelp(bool /*show*/) {}
    void SetNotiIconScale(Vec3 /*scale*/) {}
    bool CheckCreateBuilding(const RowPtr<BuildingBaseData>& /*row*/) { return false; }
    void StartEditMode(BuilderState /*state*/) {}
    void RefreshDecoCourseCheck() {}

    Handle<Building> SelectBuilding;
    int BuyItIdx = 0;
    game::BuilderTemplate BuilderTemplate;
};

} // namespace game
