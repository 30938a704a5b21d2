#pragma once

#include "base/OrderedMap.h"
#include "town/BuilderData.h"

namespace game {

/// `Create` places a new building; `Editor` moves, mirrors, stores and takes out.
NAMED_ENUM(BuilderState, None, Create, Editor);

/// The record of one stay in edit mode.
class BuilderTemplate {
public:
    /// Sets the state and the building in hand, which may be null.
    void SetBuildingData(const BuildingDataPtr& record, game::BuilderState state);
    void RemoveBuildingData(int key);
    /// Whether a placed building was moved or mirrored.
    bool CheckChange() const { return !Moves().empty(); }
    /// Those buildings.
    std::vector<std::shared_ptr<BuilderData>> Moves() const;

    /// By building key.
    OrderedMap<int, std::shared_ptr<BuilderData>> BuilderDatas;
    BuildingDataPtr BuildingData;
    game::BuilderState BuilderState = BuilderState::None;
};

} // namespace game
