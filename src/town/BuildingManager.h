#pragma once

#include "core/Singleton.h"
#include "town/BuilderTemplate.h"
#include "town/Building.h"

#include <map>

namespace game {

class LuckyDraw;
class Shipyard;
class UIBuildingHelpNotice;

/// The records of the player's buildings on both lands, the objects of the land on show, and edit mode.
class BuildingManager : public Singleton<BuildingManager> {
public:
    using Records = OrderedMap<int, BuildingDataPtr>;

    // The registry.

    /// Rebuilds the objects of the land on show, whose grid must be there.
    void Init() override;
    void Release() override;

    static int GetBuildingKey(ItemType itemType, int buildingIdx);
    /// Applies a building section of a reply. An object whose footprint it changes follows, and so do the cells.
    void RecvServerData(ItemType itemType, const Json& section);
    void RemoveBuilding(int key);
    /// Null when its template is missing.
    Building* MakeBuilding(const BuildingBaseData& row, Vec3 position);

    /// These three know the land on show only.
    Building* GetBuilding(ItemType itemType, int buildingIdx) const;
    Building* GetBuilding(int key) const;
    Building* FindBuilding(ItemType itemType, int tableIdx) const;
    /// `LandKind::None` counts both lands.
    int GetBuildCnt(ItemType itemType, int tableIdx, LandKind landKind = LandKind::None) const;
    /// With the copies in storage.
    int GetBuildCntAll(ItemType itemType, int tableIdx) const;
    /// A record of that row, on that land if there is one.
    BuildingDataPtr get_BuildingData(ItemType itemType, int tableID, LandKind landKind) const;

    void UpdateActiveState();
    /// Marks the cells anew: built under every building that is not lifted, and empty elsewhere.
    void UpdateBuildingCellState();
    void ResetServerDBTime();
    void RefreshEtcBuild();
    /// Shows footprints in place of pictures.
    void set_ShowGround(bool show);
    void set_NotiIconScale(Vec3 scale);
    void SetActiveFriendHelp(bool active);
    /// Hangs a marker over a building that a friend has helped.
    void AddHelpNotice(Building& building);

    // Placement and edit mode.

    void SetSelectBuilding(Building* building, bool bDestroy);
    /// The foremost building at a point of the world; it also becomes `OnClickDownBuilding`.
    Building* GetOnClickDownBuilding(Vec2 worldPoint);
    /// Puts a new building on a free place near the middle of the view, and selects it.
    bool CheckCreateBuilding(const RowPtr<BuildingBaseData>& row);
    /// The same for a copy of a storage entry.
    bool CheckCreateBuildingByStorage(const BuildingDataPtr& entry, bool bGuidePop);
    /// `CheckCreateBuildingByStorage`, and then lifts the copy, ready to be dragged.
    bool TakeOutOfStorage(const BuildingDataPtr& entry, bool bGuidePop);
    void ReTakeBuild(ItemType itemType, int tableIdx);

    void InitMoveBuilding(Vec3 touchPosition);
    void MoveBuilding(Vec3 position);
    void OnDragStartBuilding();
    void OnDragStopBuilding();
    /// The ghost shows where a dragged building was asked to go, while it does not fit there.
    void SetBuildingPointer(const SpriteRenderer& image);
    void UpdateBuildingPointer(bool isActive, Vec3 position = Vec3(0));

    void StartEditMode(BuilderState state);
    /// Marks the record's footprint as built.
    void UpdateBuildingData(const BuildingDataPtr& record);
    /// Commits or cancels the selected building.
    void EndBuildingMode(bool cancel, BuildingDataPtr record);
    /// Leaves edit mode, sending the moves. When they are refused they are undone, and it ends all the same.
    void EndBuildingMode();
    /// Lets go of the selected building, and decides whether edit mode goes on. The record may be null.
    void ReleaseBuildingMode(bool cancel, BuildingDataPtr record);
    /// Applies a reply, then lets go of the selected building.
    void RecvServerData(const Json& reply);

    /// The server indexes of a row's copies on the land on show, as many as the storage can take.
    const std::vector<int>& get_BuildList(ItemType itemType, int tableIdx);
    void send_AllPutin(ItemType itemType, int tableIdx, RemoveBuildType rmvTp);

    // Decorations and their skills.

    /// Collects every finished decoration, starting from the tapped one.
    void DecoAutoGet(Building* selectDeco);
    /// Joins the path tiles of the land on show to their neighbours.
    void RefreshDecoCourseCheck();
    void RefreshDecoSkillValue();
    float GetDecoSkillValue(int tableIdx) const;
    void RefreshEtcBuildValue();
    void RecvServerDataSpecialDecoTimes(const Json& section);
    /// The minimum date when the server has reported none.
    DateTime GetSpecialDecoKindEndTime(DecoKind kind) const;
    void DecoSpecialSkill(const BuildingDataPtr& record);

    /// By building key.
    Records buildingDataDic;
    OrderedMap<int, Handle<Building>> BuildingDic;
    game::BuilderTemplate BuilderTemplate;
    /// The goods that the building being placed is paid with.
    int BuyItIdx = 0;
    Handle<Building> SelectBuilding;
    Handle<Building> OnClickDownBuilding;
    /// From the touch to the dragged building's start cell.
    Vec3 moveClickDrawOffset{0};
    int UserStorageLevel = 0;
    int UserExchangeLevel = 0;
    /// What the path tiles add to the decorations' yield, in percent.
    float DevExpUpValue = 0;
    bool bGroundMode = false;
    /// A collection of decorations waits for its reply.
    bool bRunDecoAutoGet = false;
    std::vector<Handle<UIBuildingHelpNotice>> buildingHelpList;
    Handle<game::Shipyard> Shipyard;
    Handle<LuckyDraw> luckyDraw;

    Bound<Node> buildingTr{this, "Buildings", Binding::Optional};
    /// The edit grid, which is lent to the lifted building.
    Bound<Node> tempCellTr{this, "EditGrid", Binding::Optional};

private:
    using RecordList = std::vector<BuildingDataPtr>;

    /// The player's own or, on a visit, the host's.
    const Records& TownRecords() const;
    RecordList CopiesOf(ItemType itemType, int tableIdx, LandKind landKind) const;
    /// Whether it belongs on the land on show, has a row, and starts inside the grid.
    static bool CanStandHere(const BuildingData& record);
    void DestroyObjects();
    void DestroyObject(Building* building);
    Building* Spawn(const BuildingDataPtr& record);
    void SpawnOwnTown();
    /// These two tell whether a footprint on show has changed.
    bool ApplyRecord(const Json& record);
    bool UpdateRecord(const BuildingDataPtr& known, const Json& record);
    static void MarkFootprint(const BuildingData& record, CellState state);

    Cell* FindPlaceInView(const BuildingBaseData& row) const;
    bool SelectNewObject(const BuildingDataPtr& record, bool groundMode);
    void LiftSelection(BuilderState state);
    void PutDownSelection(const BuildingDataPtr& record);
    bool IsSelected(const BuildingDataPtr& record) const;
    void SendPlacement(const BuildingDataPtr& record);
    bool ApplyPlacement(const BuildingDataPtr& record, const Json& reply);
    void OnMadeBuild(const BuildingData& record);
    static void HidePanel();
    void SendMovesSoFar();
    void UndoMoves();
    void LeaveEditMode();
    void Receive_RemoveBuild(const Json& reply);

    void Collect(const RecordList& records, const Json& reply);
    Routine StartGetItems(RecordList records);
    /// These two tell whether there was anything to send.
    bool HarvestAll();
    bool StartAll();

    Bound<SpriteRenderer> buildingPointer{this, "Ghost", Binding::Optional};
    std::map<DecoKind, DateTime> decoKindEndTimeDic;
    std::vector<int> m_RemoveList;
    bool m_bOverCount = false;
    /// A placement waits for its reply.
    bool isPlacing_ = false;
    /// While the reply to a placement is being applied: the record that is to take the new index.
    BuildingDataPtr confirming_;
};

} // namespace game
