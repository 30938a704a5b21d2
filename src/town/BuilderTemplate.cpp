/*
 * Gathers the buildings touched in edit mode under their keys, one entry each, and picks out those
 * that differ from their start.
 */
#include "town/BuilderTemplate.h"

#include "base/Log.h"

namespace game {

void BuilderTemplate::SetBuildingData(const BuildingDataPtr& record, game::BuilderState state) {
    BuildingData = record;
    BuilderState = state;
    // Null only empties the hand; the entries gathered so far stay.
    if (!record)
        return;
    const auto log = [&](std::string_view what) {
        Log::Info(Format("BuilderTemplate {0}:{1} : Count:{2} : Idx:{3}", what, record->Key, BuilderDatas.size(),
                         record->Idx));
    };
    // An existing entry is left as it is, so a second touch does not lose where the building first
    // stood.
    if (BuilderDatas.emplace(record->Key, std::make_shared<BuilderData>()).second)
        log("Add Key");
    BuilderDatas.at(record->Key)->SetBuildingData(record);
    log("Add Have Key");
}

void BuilderTemplate::RemoveBuildingData(int key) {
    if (BuilderDatas.erase(key) == 0)
        Log::Info(Format("BuilderTemplate Remove Not Found:{0}", key));
    Log::Info(Format("BuilderTemplate RemoveBuildingData:{0} : Count:{1}", key, BuilderDatas.size()));
}

std::vector<std::shared_ptr<BuilderData>> BuilderTemplate::Moves() const {
    std::vector<std::shared_ptr<BuilderData>> moves;
    for (const auto& [key, touched] : BuilderDatas) {
        // A building that was moved and then put back does not count as a move.
        if (touched->CheckChange() && !touched->BuildingData->IsStoredCopy())
            moves.push_back(touched);
    }
    return moves;
}

} // namespace game
