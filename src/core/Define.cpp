/*
 * Chooses the download folder by channel and looks up the hand-placed positions. Picture offsets
 * fall back to zero, ship positions to the entry of a default type.
 */
#include "core/Define.h"

#include "core/Settings.h"
#include "data/ItemType.h"
#include "data/rows/BuildingBaseData.h"
#include "net/URLData.h"

namespace game::Define {
namespace {

// Both ship tables must keep an entry for this type, or at() throws for every type they lack.
constexpr int FallbackShip = 1;

} // namespace

std::filesystem::path FileDownPathDev() {
    return Settings::Get().DataDirectory / "ResDataDev";
}

std::filesystem::path FileDownPathLive() {
    return Settings::Get().DataDirectory / "ResData";
}

std::filesystem::path FileDownPath() {
    // The channel is read on each call, so a change of ProductVersion takes effect with the next
    // path.
    return URLData::ProductVersion ? FileDownPathLive() : FileDownPathDev();
}

Vec2 GetImgBuildPos(ItemType itemType, int idx, int level) {
    if (itemType == ItemType::Builds)
        return ValueOr(ImgBuildPos, idx)[0];
    if (itemType == ItemType::Decos)
        return ValueOr(ImgDecoPos, idx);
    if (itemType == ItemType::Etc_Builds && idx == static_cast<int>(EtcBuildingType::Storage))
        return ValueOr(ImgStoragePos, level);
    if (itemType == ItemType::Etc_Builds && idx == static_cast<int>(EtcBuildingType::Exchange))
        return ValueOr(ImgExchangePos, level);
    return Vec2(0);
}

Vec2 GetBuildAniPos(int idx) {
    // Element 1 is the animation's place; GetImgBuildPos reads element 0 of the same entry.
    return ValueOr(ImgBuildPos, idx)[1];
}

const Berths& GetShipPortPos(int shipIdx) {
    return ShipPortPosDic.at(ShipPortPosDic.contains(shipIdx) ? shipIdx : FallbackShip);
}

const ShipPicture& GetShipTradePos(int shipIdx) {
    return ShipTradePos.at(ShipTradePos.contains(shipIdx) ? shipIdx : FallbackShip);
}

} // namespace game::Define
