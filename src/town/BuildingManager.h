#pragma once

#include "core/Singleton.h"
#include "data/ItemType.h"
#include "data/rows/RowPtr.h"
#include "town/BuilderTemplate.h"
#include "town/Building.h"
#include "town/LandKind.h"

namespace game {

enum class DecoKind : int;

class BuildingBaseData;

/// The town's buildings, and their placement.
// TODO(town): only what others call is declared, and it does nothing yet.
class BuildingManager : public Singleton<BuildingManager> {
public:
    void RecvServerData(ItemType /*type*/, const Json& /*section*/) {}
    void RecvServerDataSpecialDecoTimes(const Json& /*section*/) {}
    void UpdateBuildingCellState() {}
    void ResetServerDBTime() {}
    void RefreshDecoSkillValue() {}
    void RefreshEtcBuildValue() {}
    int GetBuildCnt(ItemType /*type*/, int /*tableIdx*/, LandKind /*land*/) const { return 0; }
    int GetBuildCntAll(ItemType /*type*/, int /*tableIdx*/) const { return 0; }
    DateTime GetSpecialDecoKindEndTime(DecoKind /*kind*/) const { return {}; }
    Building* GetBuilding(ItemType /*type*/, int /*idx*/) const { return nullptr; }
    void SetSelectBuilding(Building* /*building*/, bool /*destroy*/) {}
    void UpdateActiveState() {}
    void SetShowGround(bool /*show*/) {}
    void SetActiveFriendHelp(bool /*show*/) {}
    void SetNotiIconScale(Vec3 /*scale*/) {}
    bool CheckCreateBuilding(const RowPtr<BuildingBaseData>& /*row*/) { return false; }
    void StartEditMode(BuilderState /*state*/) {}
    void RefreshDecoCourseCheck() {}

    Handle<Building> SelectBuilding;
    int BuyItIdx = 0;
    int UserStorageLevel = 1;
    game::BuilderTemplate BuilderTemplate;
};

} // namespace game
