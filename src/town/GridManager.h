#pragma once

#include "core/Singleton.h"
#include "engine/world/SpriteRenderer.h"
#include "town/Cell.h"
#include "town/LandKind.h"
#include "town/scenery/GridMeshRender.h"
#include "ui/PopupResult.h"

namespace game {

/// The land on show: its cells and what occupies them, its ground, and the sea around it.
class GridManager : public Singleton<GridManager> {
public:
    static constexpr int LandSizeMax = 56;

    void Init() override;
    /// Rebuilds the land at its present size, with every cell empty. A size that no land can have changes nothing.
    void RefreshLand();
    /// Shows another land, with its harbour and its buildings.
    void RefreshLandKind(LandKind landKind);
    /// The grid's lines show in edit mode only.
    void RefreshGridRender();

    /// Null outside the grid.
    Cell* GetCell(int x, int y);
    Cell* GetCell(int key);
    /// With `isCorrection`, a location outside the grid gives the nearest cell of the border.
    Cell* GetCellByLocation(const CellLocation& location, bool isCorrection);
    /// Marks a footprint. Nothing happens without a start cell.
    void UpdateCellState(const Cell* start, int width, int height, CellState state);

    static Vec3 GetGridVector(int x, int y, float sizeX, float sizeY);
    /// Greater is nearer.
    int GetSortingOrder(int xPos, int yPos) const;

    /// The free start cell nearest to those coordinates, or null.
    Cell* FindCreateBuildCell(int xPos, int yPos, int width, int height);
    /// Says that the land is full; when it can be expanded, the popup asks whether to.
    void OpenLackLand(PopupResultDel onResult);

    LandKind SelectLandKind = LandKind::Tessara;
    int CellWidth = 0;
    int CellHeight = 0;

    /// The sea, on the land's centre; the camera stays within its sprite and below its marker.
    Bound<Node> BackgroundTr{this, "Background", Binding::Optional};
    Bound<SpriteRenderer> BackgroundSprite{this, "Sea", Binding::Optional};
    Bound<Node> BackGroundRectPosYTr{this, "SeaTop", Binding::Optional};

private:
    void InitCell(int size);
    void RefreshScenery();

    /// By key.
    std::vector<Cell> cells_;
    Bound<GridMeshRender> zoneGridRender{this, "ZoneLines", Binding::Optional};
    Bound<GridMeshRender> cellGridRender{this, "CellLines", Binding::Optional};
};

} // namespace game
