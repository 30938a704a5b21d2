#pragma once

#include "core/Singleton.h"
#include "data/ItemData.h"

namespace game {

class ShipData;

/// The fleet and its harbour.
// TODO(ships): only what others call is declared, and it does nothing yet.
class ShipManager : public Singleton<ShipManager> {
public:
    void RecvServerData(std::string_view /*key*/, const Json& /*section*/) {}
    void RefreshPort() {}
    void RefreshShip() {}
    std::vector<ItemData> GetShipItemList(int /*shipIdx*/) const { return {}; }
    bool isPossiblePort() const { return false; }
    void set_NotiIconScale(Vec3 /*scale*/) {}
    /// Starts that ship's battle, or the first waiting one's.
    void SetWaitBattleShip(const std::shared_ptr<ShipData>& /*ship*/) {}

    OrderedMap<int, std::shared_ptr<ShipData>> ShipDataDic;
    OrderedMap<int, std::shared_ptr<ShipData>> WaitBattleShipDic;
};

} // namespace game
