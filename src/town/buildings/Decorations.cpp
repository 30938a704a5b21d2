// The registry's town-wide work: paths, the collection of decorations, and the two special skills.

#include "base/Log.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/SoundManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/StorageTableData.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/buildings/PathTiles.h"
#include "town/buildings/ProductionBudget.h"
#include "town/buildings/TownMessages.h"
#include "ui/popups/PopupNormal.h"

namespace game {

namespace {

/// A collection's effects take this long, however many there are.
constexpr float CollectionSeconds = 0.35f;
constexpr int NothingToDoText = 55;
constexpr std::string_view ExpiredSkillMessage = "연장하기 처리해주세요.";

bool HasDevPointsToCollect(const BuildingData& record) {
    return record.DecoKind() == DecoKind::DevPointProduction && record.IsFinished();
}

// A record whose row is no decoration counts as 0, so callers can add up without checking the row.
float DecoValue(const BuildingData& record) {
    const auto row = record.BaseData.As<DecoTableData>();
    return row ? row->DecoValue : 0;
}

} // namespace

// One tap collects from every finished decoration that produces development points, not just the
// tapped one. bRunDecoAutoGet is up from the request to its reply or failure, and HarvestAll
// respects it too.
void BuildingManager::DecoAutoGet(Building* selectDeco) {
    if (bRunDecoAutoGet)
        return Log::Info("DecoAutoGet Already Run");
    if (!selectDeco || !selectDeco->BuildingData)
        return Log::Error("DecoAutoGet Building NULL");

    RecordList request;
    for (const auto& [key, building] : BuildingDic) {
        if (HasDevPointsToCollect(*building->BuildingData))
            request.push_back(building->BuildingData);
    }
    if (request.empty())
        return;
    // Sorts by distance in steps along both axes, which later sets the order of the effects. With
    // the tapped one at (4, 4), a record at (6, 3) is 3 away and comes before one at (4, 8), which
    // is 4 away. Equal distances keep their order.
    std::ranges::stable_sort(request, {}, [&tapped = *selectDeco->BuildingData](const BuildingDataPtr& record) {
        return std::abs(record->XPos - tapped.XPos) + std::abs(record->YPos - tapped.YPos);
    });

    bRunDecoAutoGet = true;
    // The list is captured by value because the effects need the same records, in the same order,
    // after this method has returned.
    const NetReceiveDel onReply = WhileAlive([this, request](const Json& reply) {
        bRunDecoAutoGet = false;
        Collect(request, reply);
    });
    NetManager::Instance().BuildTmCpt(request, onReply).OnFailure(WhileAlive([this] { bRunDecoAutoGet = false; }));
}

void BuildingManager::Collect(const RecordList& records, const Json& reply) {
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::Harvest);
    // The reply is applied before the routine starts, so the effects look up buildings in the town
    // as it is afterwards.
    UserDataManager::Instance().RecvServerData(reply);
    StartRoutine(StartGetItems(records));
}

// Takes the list by value: the routine is still running after Collect has returned, and a
// reference would dangle.
Routine BuildingManager::StartGetItems(RecordList records) {
    // Each effect has its own moment, so several share a frame when the interval is shorter than one.
    const float interval = CollectionSeconds / records.size();
    double due = Time::Now;
    for (const BuildingDataPtr& record : records) {
        while (Time::Now < due)
            co_await NextFrame();
        // Counts from the previous moment and not from the current time, so a late frame catches
        // up. With 70 records the interval is 0.005 seconds, and a frame of 0.02 seconds plays
        // about four effects.
        due += interval;
        // The building may have been removed or its key given to another record while the routine
        // waited; its effect is then skipped.
        if (Building* building = GetBuilding(record->Key); building && building->BuildingData == record)
            WorldUIManager::Instance().PlayGetItem(GetItemKind::Production, building);
    }
}

// Gathers the path tiles first and then works out each one's shape from its neighbours. It has to
// run again whenever a tile is put down, moved or taken away.
void BuildingManager::RefreshDecoCourseCheck() {
    const LandKind land = GridManager::Instance().SelectLandKind;
    std::vector<BuildingData*> tiles;
    for (const auto& [key, record] : TownRecords()) {
        // Neighbours are found by table index and coordinates alone, so tiles of another land at
        // the same coordinates would join wrongly.
        if (record->LandKind == land && record->IsPathTile())
            tiles.push_back(record.get());
    }
    // Placed tiles already join a copy from the storage, but a new tile only once it is paid for.
    BuildingData* inHand = SelectBuilding ? SelectBuilding->BuildingData.get() : nullptr;
    const bool holdsTile = inHand && inHand->IsPathTile();
    if (holdsTile && inHand->IsStoredCopy())
        tiles.push_back(inHand);

    const PathTiles paths(tiles);
    const auto join = [&paths](BuildingData& tile, Building* building) {
        // A tile without a neighbour of its own row gets course 1, and one whose only neighbour
        // lies at XPos - 2 gets course 2. The image is refreshed only when the object's own index
        // differs.
        tile.CourseIdx = paths.CourseIdxOf(tile);
        if (building && building->CourseIdx != tile.CourseIdx)
            building->RefreshSpriteRenderer();
    };
    // Joined with its object directly, since a tile in hand need not be found by its key. A new
    // tile thus takes its shape from its neighbours while they ignore it.
    if (holdsTile)
        join(*inHand, SelectBuilding);
    for (BuildingData* tile : tiles)
        join(*tile, GetBuilding(tile->Key));
}

void BuildingManager::RefreshDecoSkillValue() {
    // Summed from zero each time, so repeated calls do not pile up. Path tiles count wherever they
    // stand, not just on the selected land.
    DevExpUpValue = 0;
    for (const auto& [key, record] : buildingDataDic) {
        if (record->IsPathTile()) {
            DevExpUpValue += DecoValue(*record);
        } else if (record->ItemType == ItemType::Decos && !record->BaseData) {
            Log::Error(Format("Key:{0}  IDX:{1}", key, record->Idx));
            Log::Error("base Data is NULL");
        }
    }
}

float BuildingManager::GetDecoSkillValue(int tableIdx) const {
    float sum = 0;
    for (const BuildingDataPtr& record : CopiesOf(ItemType::Decos, tableIdx, LandKind::None))
        sum += DecoValue(*record);
    return sum;
}

void BuildingManager::RefreshEtcBuildValue() {
    // Leaves the level as it was when the building is missing or its record has no row.
    const auto readLevel = [this](EtcBuildingType type, int& level) {
        const auto record = ValueOr(buildingDataDic, GetBuildingKey(ItemType::Etc_Builds, static_cast<int>(type)));
        if (record && record->BaseData)
            level = record->BaseData->Level;
    };
    readLevel(EtcBuildingType::Storage, UserStorageLevel);
    readLevel(EtcBuildingType::Exchange, UserExchangeLevel);
}

// The times come per kind and not per building, so every copy of a kind gets the same ones. An end
// time is noted only if the town has a copy, and CheckPrice relies on its absence.
void BuildingManager::RecvServerDataSpecialDecoTimes(const Json& section) {
    for (const auto& [name, times] : section.Members()) {
        const auto kind = JsonDecode::To<DecoKind>(JsonKey::DcKnd, times);
        for (const auto& [key, record] : buildingDataDic) {
            if (record->ItemType == ItemType::Decos && record->DecoKind() == kind) {
                record->UpdateServerDBTime(times);
                decoKindEndTimeDic[kind] = record->KindEndTime;
            }
        }
    }
}

DateTime BuildingManager::GetSpecialDecoKindEndTime(DecoKind kind) const {
    return ValueOr(decoKindEndTimeDic, kind, DateTime::MinValue());
}

void BuildingManager::DecoSpecialSkill(const BuildingDataPtr& record) {
    if (!record || !record->HasSpecialSkill())
        return;
    if (record->TimeKindComplete())
        return PopupNormal::Tell(std::string(ExpiredSkillMessage));
    // Every special kind other than AutomaticHarvesting starts production. The panel closes only
    // if a request went out, so it stays open behind a hint.
    const bool sent = record->DecoKind() == DecoKind::AutomaticHarvesting ? HarvestAll() : StartAll();
    if (sent)
        HidePanel();
}

bool BuildingManager::HarvestAll() {
    auto& user = UserDataManager::Instance();
    const auto storage = TableDataManager::Instance().GetStorageTableData(UserStorageLevel);
    // Without a storage row the capacity is 0, and room can be negative when more items are held
    // than fit. The sum is done in 64 bits.
    std::int64_t room = (storage ? storage->StorageValue : 0) - std::int64_t{user.GetUserItemCnt()};

    RecordList request;
    for (const auto& [key, building] : BuildingDic) {
        const BuildingDataPtr& record = building->BuildingData;
        if (record->ItemType == ItemType::Builds) {
            // A building that does not fit is skipped and the search goes on. With room for 10 and
            // products of 6, 5 and 4, the first is taken, the second exceeds the remaining 4, and
            // the third fills it exactly.
            if (record->IsFinished() && room > 0 && record->GetUserProductCnt() <= room) {
                room -= record->GetUserProductCnt();
                request.push_back(record);
            }
        } else if (!bRunDecoAutoGet && HasDevPointsToCollect(*record)) {
            // Decorations take nothing from the room. They are left out while DecoAutoGet waits
            // for its reply, as it has already asked for them.
            request.push_back(record);
        }
    }

    if (!request.empty()) {
        const NetReceiveDel onReply = WhileAlive([this, request](const Json& reply) { Collect(request, reply); });
        NetManager::Instance().BuildTmCpt(request, onReply, true);
    } else if (room <= 0) {
        user.CheckUserStorage(1);
    } else {
        TownMessages::Hint(TextCategory::Market, NothingToDoText);
    }
    return !request.empty();
}

bool BuildingManager::StartAll() {
    // One budget serves the whole loop, so the buildings are judged against what is spent together
    // and not each on its own. TrySpend stands last in the condition and is reached only for
    // waiting production buildings.
    ProductionBudget budget;
    RecordList request;
    for (const auto& [key, building] : BuildingDic) {
        const BuildingDataPtr& record = building->BuildingData;
        const auto row = record->BaseData.As<BuildingTableData>();
        if (row && record->TimeKind == TimeKind::Wait && budget.TrySpend(*row))
            request.push_back(record);
    }

    if (request.empty()) {
        TownMessages::Hint(TextCategory::Market, NothingToDoText);
        return false;
    }
    const auto onReply = [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); };
    NetManager::Instance().BuildTmStart(request, onReply, true);
    return true;
}

} // namespace game
