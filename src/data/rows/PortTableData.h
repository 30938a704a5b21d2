#pragma once

#include "data/ItemData.h"

namespace game {

class JsonDecoder;

NAMED_ENUM(TradeEventKind, None, RawardDia, RewardGold, ChangeShipDurability);
NAMED_ENUM(TradeEventType, None, Positive, Negative);

/// A port of the trade map.
class PortTableData {
public:
    explicit PortTableData(JsonDecoder& row);

    /// Its icon, by the player's standing there.
    SpritePtr GetPortSprite() const;

    int Idx;
    int OpenDevLevel;
    int PosX;
    int PosY;
    int Distance;
    int SpecialtiesRate;
    int BasicGoodsRate;
    /// By product step.
    std::array<int, 3> FoodRateList;
    std::array<int, 3> GroceryRateList;
    int SpecialtiesIdx;
    /// The chance of meeting pirates.
    int BattlePer;
    int PreferredProductIdx;
};

/// One way to pay for a dock of the harbour.
class PortSlotTableData {
public:
    explicit PortSlotTableData(JsonDecoder& row);

    int SlotCnt;
    ItemData BuyItem;
    int OpenDevLevel;
};

/// Something that can happen on a voyage. The server works out its result.
class TradeEventTableData {
public:
    explicit TradeEventTableData(JsonDecoder& row);

    int Idx;
    game::TradeEventKind TradeEventKind;
    std::string Calculus;
    int Value;
    game::TradeEventType TradeEventType;
};

} // namespace game
