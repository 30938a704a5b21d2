#pragma once

#include "core/Game.h"

#include <filesystem>
#include <map>

namespace game {
enum class ItemType : int;
}

/// The built-in numbers, and the hand-placed layouts of the town, the harbour and the trade map.
namespace game::Define {

// The grid, in world units.
inline constexpr Vec2 CellSize{40, 20};
inline constexpr Vec2 CellHalfSize{20, 10};
inline constexpr int CellsPerZone = 4;
inline constexpr Vec2 ZoneSize{CellSize.x * CellsPerZone, CellSize.y* CellsPerZone};
inline constexpr float PixelsPerUnit = 1;

/// A building's key is its index + its item type x this; a product's category is its index / this.
inline constexpr int ItemTypeDigit = 1000;
inline constexpr int BuildingKeyDigit = 1'000'000;

// Paths.
inline constexpr std::string_view SpriteAtlas = "SpriteAtlas";
inline constexpr std::string_view PrefabsPath0 = "Prefabs/{0}";
inline constexpr std::string_view PrefabsPath1 = "Prefabs/{0}/{1}";
inline constexpr std::string_view PrefabsPath2 = "Prefabs/{0}/{1}/{2}";
std::filesystem::path FileDownPathDev();
std::filesystem::path FileDownPathLive();
/// The download folder of the channel that is chosen now.
std::filesystem::path FileDownPath();

// Fixed limits and indexes.
inline constexpr int PortOpenSlotMax = 10;
inline constexpr int BattleRevivalPrice = 5;
inline constexpr int DailyQuestConditionCntMax = 2;
inline constexpr int FreePackageItemIdx = 60001;
inline constexpr int CameraBoundaryMaxHeight = 1155;
inline constexpr int MinNickNameNum = 2;
inline constexpr int MaxNickNameNum = 12;
inline constexpr int MinShipNameNum = 1;
inline constexpr int MaxShipNameNum = 19;
inline constexpr int PeerageQuilletKey = 20001;
inline constexpr float BATTLE_SCREEN_WID = 1728;
inline constexpr float BATTLE_SCREEN_HEI = 1152;
/// Seconds between two refreshes of the recommended friends, and the device time of the last one.
inline constexpr float RefreshTime = 20;
inline DateTime RefreshCheckTime;

// Limits that the design tables overwrite each time they load.
inline int UserLevelMax = 0;
inline int DevLevelMax = 0;
inline int BuildTreeLevelMax = 3;
inline int StorageLevelMax = 0;
inline int ExchangeLevelMax = 0;
inline int DockyardCntMax = 10;
inline int ShipUpgradeLevelMax = 0;
inline int FriendshipMax = 5;
inline int HeartCntMax = 7;
inline int ShipStorageSlotMin = 4;
inline int ShipStorageSlotMax = 0;

// Drawing orders; higher is in front.
inline constexpr int BuildSortingOrder = 0;
inline constexpr int ShipSortingOrder = 5000;
inline constexpr int BuildEditSortingOrder = 10000;
inline constexpr int EditSortLayer = 10000;

// Mirroring.
inline constexpr Vec3 FlipX{-1, 1, 1};
inline constexpr Vec2 FlipXMulti{-1, 1};
inline constexpr Vec3 BuildingMinVec{0.02f, 0.02f, 0};

// Colours.
inline constexpr Color ColorShipManagement{1, 0.8666f, 0, 1};
inline constexpr Color ColorshipSailing = Color::FromBytes(74, 195, 255);
inline constexpr Color ColorShipStorage = Color::FromBytes(207, 207, 207);
inline constexpr Color TreeColor{0.2f, 0.2f, 0.2f, 0.5f};
inline constexpr Color TreeLockColor{0, 0, 0, 0.65f};
inline constexpr Color WhiteA150{1, 1, 1, 0.58f};
inline constexpr Color YellowA128{1, 1, 1, 0.5f};
inline constexpr Color White = Color::White();
inline constexpr Color FadeColor = Color::Clear();
inline constexpr Color EditBuildAlphaColor{1, 1, 1, 0.65f};
inline constexpr std::array<Color, 9> GuildIconColor{{
    {1, 0, 0, 1},                      // red
    {1, 0.92156863f, 0.015686275f, 1}, // yellow
    {0, 0, 1, 1},                      // blue
    {0, 1, 0, 1},                      // green
    {1, 1, 1, 1},                      // white
    {0, 1, 1, 1},                      // cyan
    {0.5f, 0.5f, 0.5f, 1},             // grey
    {1, 0, 1, 1},                      // magenta
    {0, 0, 0, 1},                      // black
}};

// Keys of saved settings. Players' stores hold them as they are spelt here.
inline constexpr std::string_view IsAgreeGDPR = "IsAgreeGDPR";
inline constexpr std::string_view IsAgreeProvision = "IsAgreeProvision";
inline constexpr std::string_view OpenNoticeDay = "OpenNoticeDay_{0}";
inline constexpr std::string_view CheckDayilyResetKey = "CheckDayilyRestKey";
inline constexpr std::string_view UIFriendSort = "UIFriendSort";

// Build switches.
inline constexpr bool bUseGuild = false;
inline constexpr bool bAdTest = false;
inline constexpr bool bAdSkipTest = false;

// Where a picture stands from its building's anchor.

/// By building: the picture's offset, then the place of the work animation.
extern const std::map<int, std::array<Vec2, 2>> ImgBuildPos;
extern const std::map<int, Vec2> ImgDecoPos;
/// These two by level.
extern const std::map<int, Vec2> ImgStoragePos;
extern const std::map<int, Vec2> ImgExchangePos;

/// For `Etc_Builds` the index is the `EtcBuildingType`; other types ignore the level. (0, 0) without an entry.
Vec2 GetImgBuildPos(ItemType itemType, int idx, int level);
Vec2 GetBuildAniPos(int idx);

// The pictures around a land's edge.

struct TileDecoPiece {
    /// The name of its sprite in the map-tile atlas.
    int Picture;
    Vec2 Position;
    float ScaleX;
    float Depth;
};

/// The four pieces that follow the land's corners; their depth is not used.
extern const std::vector<TileDecoPiece> TileDecoDataList;
/// By the land's size in cells.
extern const std::map<int, std::vector<TileDecoPiece>> TileSizeDecoDataDic;

// The harbour.

struct DockPlace {
    int Dock;
    Vec2 Position;
    float ScaleX;
    int SortingOrder;
};

/// Where ships lie, from their dock's position.
using Berths = std::array<Vec2, 5>;

struct ShipPicture {
    Vec2 Offset;
    /// In the ship list.
    float Size;
};

/// By the land's size in cells.
extern const std::map<int, std::array<DockPlace, 2>> TileSizePortDataDic;
/// These two by ship type.
extern const std::map<int, Berths> ShipPortPosDic;
extern const std::map<int, ShipPicture> ShipTradePos;

/// A type without an entry gets that of type 1.
const Berths& GetShipPortPos(int shipIdx);
const ShipPicture& GetShipTradePos(int shipIdx);

/// The trade map's routes, by port: the destination, then the waypoints from the home port outwards. See `SeaRoute`.
extern const std::map<int, std::vector<Vec2>> TradeMapRootDataDic;

} // namespace game::Define
