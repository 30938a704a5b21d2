/*
 * Feeds server records into the fleet and checks what it makes of them: ship data, harbour
 * objects, cargo, names, upgrades, prices and timers. Most tests enter a harbour with given ships
 * and then either send further records or call the fleet directly. Others build a ShipData on its
 * own, which needs no entry in the fleet. The rules that refuse an action are checked by their
 * return value together with the text of the popup they open.
 */
#include "core/Define.h"
#include "core/TextData.h"
#include "data/UserData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "tests/ships/FleetTest.h"

namespace game {
namespace {

using Store = FleetTest;

TEST_F(Store, RecordsAddReplaceAndRemoveShipsWithAllThatIsTheirs) {
    EnterHarbour({Docked(1), Docked(2)});
    // The upgrade count packs two numbers, level times ten plus luck: 23 is level 2 with 3 of
    // luck, hence the total of 5 below.
    User().RecvServerData(Json::Map(
        {{"user_ship_names", Json::Map({{"1", Json::Map({{"SpNm", "Ada"}})}})},
         {"user_ship_items", Json::Map({{"1", Json::Map({{"1", Json::Map({{"ItIdx", 1101}, {"ItNum", 4}})}})}})},
         {"user_ship_upgrades", Json::Map({{"1", Json::Map({{"SpIdx", 1}, {"SpUpLukCnt1", 23}})}})}}));
    const Ship* first = Object(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(Fleet().GetShipData(1)->NotColorShipName(), "Ada");
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 4);
    EXPECT_EQ(Fleet().GetShipLukOptionData(1, false)->GetUpgradeLevelTotal(ShipUpgradeOptionType::Speed), 5);

    User().RecvServerData(Ships({Docked(1, Caravel)}));
    EXPECT_EQ(Object(1), first) << "a new record re-initialises the object";
    EXPECT_EQ(first->ShipData->TableIdx, Caravel);

    // A type of 0 removes the ship along with its name, cargo and upgrades. Ship 7 was never
    // there, and removing it must change nothing.
    User().RecvServerData(Ships({Docked(1, 0), Docked(7, 0)}));
    // The object is gone only after a frame has run.
    Frames(1);
    EXPECT_FALSE(Fleet().GetShipData(1));
    EXPECT_FALSE(Object(1));
    EXPECT_EQ(Fleet().GetShipName(1, false), "");
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 0);
    EXPECT_EQ(Fleet().GetShipLukOptionData(1, false)->GetUpgradeLevel(ShipUpgradeOptionType::Speed), 0);
    EXPECT_EQ(Fleet().ShipDataDic.size(), 1u);

    const Json stored = Docked(3).Set("SpOpPer2", 110);
    User().RecvServerData(Ships({stored, Docked(4, 0)}, "user_ship_storages"));
    EXPECT_EQ(Fleet().GetShipStorageHaveCnt(), 1);
    EXPECT_EQ(Fleet().GetShipLukOptionData(3, true)->GetOptionPer(ShipOptionPercentType::MaxLoad), 110);
    EXPECT_TRUE(Fleet().GetShipData(2)) << "the two halves are apart";
    Fleet().GetShipData(2)->Clone().Durability = 7;
    EXPECT_EQ(Fleet().GetShipData(2)->Durability, 7) << "a clone is the record itself";
    User().RecvServerData(Ships({Docked(3, 0)}, "user_ship_storages"));
    EXPECT_EQ(Fleet().GetShipStorageHaveCnt(), 0);
}

TEST_F(Store, ATimerEndsStrictlyAfterItsEndAndAVoyageWaitsForItsBattle) {
    EnterHarbour({});
    ShipData ship(Docked(1), false);
    // Started 49 seconds ago for 50, so one second is left and waiting 1.1 passes the end.
    ship.RefreshServerDbTime(Json::Map({{"TmKnd", 2}, {"ChkSTm", In(-49)}, {"TmSec", 50}}));
    EXPECT_FALSE(ship.TimeKindComplete());
    Pass(1.1);
    EXPECT_TRUE(ship.TimeKindComplete());
    const DateTime end = ship.KindEndTime;
    ship.RefreshServerDbTime(Json::Map({{"TmKnd", 0}, {"ChkSTm", In(0)}, {"TmSec", 0}}));
    EXPECT_EQ(ship.KindEndTime, end) << "an idle record leaves the end";
    // A record without TmKnd keeps the kind it had, but its duration is still taken over.
    ship.RefreshServerDbTime(Json::Map({{"ChkSTm", In(0)}, {"TmSec", 9}}));
    EXPECT_EQ(ship.TimeKind, TimeKind::Wait);
    EXPECT_EQ(ship.KindSecTime, 9);

    // Five seconds overdue with a battle at 40 % of the way. Result 1 holds the voyage open, while
    // result 2 lets it complete.
    ShipData due(Sailing(1, -5, 40, 1), false);
    EXPECT_TRUE(due.CheckBattle());
    EXPECT_FALSE(due.TimeKindComplete()) << "a battle that is set up holds the voyage";
    EXPECT_TRUE(ShipData(Sailing(1, -5, 40, 2), false).TimeKindComplete());
    EXPECT_FALSE(ShipData(Sailing(1, 90, 40), false).CheckBattle());
    EXPECT_FALSE(ShipData(Sailing(1, -5, 0, 1), false).CheckBattle());
}

// The time left is looked up in minutes. The row that applies is the first above 25, and the one
// before it is the next cheaper price, reached as time runs down.
TEST_F(Store, FinishingAtOnceCostsTheRowOfTheTimeLeftWhichKnowsTheCheaperOneBelow) {
    EnterHarbour({});
    const ImmediateCompleteQuote quote = ShipData(Sailing(1, 25 * 60), false).GetImmediateCompleteQuote();
    ASSERT_TRUE(quote.Row && quote.NextRow);
    EXPECT_GT(quote.Row->CompleteTime, 25);
    EXPECT_EQ(quote.Price, quote.Row->BuyItem.Cnt);
    EXPECT_EQ(quote.NextRow->Idx, quote.Row->Idx - 1);
    EXPECT_LE(quote.NextRow->CompleteTime, 25);
    EXPECT_LT(quote.NextRow->BuyItem.Cnt, quote.Price);

    const ImmediateCompleteQuote last = ShipData(Building(1, 30), false).GetImmediateCompleteQuote();
    ASSERT_TRUE(last.Row);
    EXPECT_EQ(last.Row->Idx, 1);
    EXPECT_FALSE(last.NextRow) << "nothing is cheaper than the first row";
    // A timer that is already over has no row and costs nothing.
    const ImmediateCompleteQuote over = ShipData(Sailing(1, -5), false).GetImmediateCompleteQuote();
    EXPECT_FALSE(over.Row);
    EXPECT_EQ(over.Price, 0);
}

TEST_F(Store, DurabilityBelowHalfHalvesTheSpeedAndNamesTakeTheirGradesColour) {
    EnterHarbour({});
    ShipData half(Docked(1).Set("Drblt", 50).Set("Speed", 75), false);
    EXPECT_FALSE(half.CheckNeedRepair());
    EXPECT_EQ(half.GetSpeed(), 75);
    // Half of 75 is 37.5, and the fraction is dropped.
    ShipData worn(Docked(1).Set("Drblt", 49).Set("Speed", 75), false);
    EXPECT_TRUE(worn.CheckNeedRepair());
    EXPECT_EQ(worn.GetSpeed(), 37);

    struct Case {
        int LukIdx;
        std::string Colour;
        int GradeText;
    };
    // The grade's text is 74 plus the tens of the luck number: 0 gives 74, 12 gives 75 and 33
    // gives 77. Only a number above 0 puts a prefix before the type.
    for (const Case& test : {Case{0, "FFFFFF", 74}, Case{12, "6EE120", 75}, Case{33, "CC62C2", 77}}) {
        ShipData ship(Docked(1).Set("SpLukIdx", test.LukIdx), false);
        EXPECT_EQ(ship.GetGradeName(false),
                  TextData::GetColorText(test.Colour, TextData::GetText(TextCategory::Ship, test.GradeText)));
        const std::string type = TextData::GetItemTypeText(ItemType::Ships, Sloop);
        const std::string prefix =
            test.LukIdx > 0 ? TextData::GetItemTypeText(ItemType::SpLukNm, test.LukIdx) + " " : "";
        EXPECT_EQ(ship.NotColorShipName(), prefix + type);
        EXPECT_EQ(ship.GetPrefixShipName(false, false), TextData::GetColorText(test.Colour, type));
    }
}

TEST_F(Store, UpgradesArePricedFromTheNextLevelAndStopAtTheCap) {
    EnterHarbour({Docked(1)});
    const ShipDataPtr ship = Fleet().GetShipData(1);
    // The sloop's gold price is 500; the formula is A * B / 100.
    EXPECT_EQ(ship->GetUpgradePrice(ShipUpgradeOptionType::LukPer), 6 * 500 / 100);
    EXPECT_FLOAT_EQ(ship->GetUpgradeValue(ShipUpgradeOptionType::LukPer), 10);
    // The value is the one after the next upgrade: a base load of 20 gains 10 % per step, so the
    // first makes 22.
    EXPECT_FLOAT_EQ(ship->GetUpgradeValue(ShipUpgradeOptionType::MaxLoad), 22);
    EXPECT_FLOAT_EQ(ship->GetUpgradeValue(ShipUpgradeOptionType::Speed), 5.25f);
    EXPECT_EQ(ship->GetUpgradePrice(ShipUpgradeOptionType::None), 0);

    const auto luck = [](int packed, int loadPer) {
        return Json::Map(
            {{"user_ship_upgrades",
              Json::Map({{"1", Json::Map({{"SpIdx", 1}, {"SpUpLukCnt2", packed}, {"SpOpPer2", loadPer}})}})}});
    };
    // The level sits in the tens, so this is exactly the highest level with no luck. A price of 0
    // marks that there is nothing further to buy.
    User().RecvServerData(luck(Define::ShipUpgradeLevelMax * 10, 0));
    EXPECT_EQ(ship->GetUpgradePrice(ShipUpgradeOptionType::MaxLoad), 0);
    // Below ten the packed number is luck alone, so the level stays 0. Nine of luck and the next
    // level make ten steps, doubling 20 to 40; the option of 101 % adds 1 % of 20, giving 40.2.
    User().RecvServerData(luck(9, 101));
    EXPECT_EQ(ship->GetUpgradeLevel(ShipUpgradeOptionType::MaxLoad), 0);
    EXPECT_EQ(ship->GetLukCnt(ShipUpgradeOptionType::Max), 9);
    EXPECT_FLOAT_EQ(ship->GetUpgradeValue(ShipUpgradeOptionType::MaxLoad), 2.0f * 20 + 0.01f * 20);

    ShipData worn(Docked(1).Set("Drblt", 99), false);
    EXPECT_EQ(worn.GetRepairPrice(GoodsType::Gold), 1) << "a repair costs at least 1";
    EXPECT_GT(ShipData(Docked(1).Set("Drblt", 10), false).GetRepairPrice(GoodsType::Dia), 1);
}

TEST_F(Store, ATypeWithoutPricesSellsAndRepairsForNothingAndUpgradesReckonFromOne) {
    EnterHarbour({});
    ShipData pirate(Docked(1, 99), false);
    EXPECT_TRUE(pirate.PriceList().empty());
    EXPECT_EQ(pirate.SellPrice(), 0);
    EXPECT_EQ(pirate.GetRepairPrice(GoodsType::Gold), 0);
    EXPECT_EQ(pirate.GetUpgradePrice(ShipUpgradeOptionType::Speed), 0) << "8 x 1 / 100 rounds to nothing";
    EXPECT_TRUE(TableDataManager::Instance().GetShipPriceTableDataList(99).empty());
}

TEST_F(Store, CargoIsLoadedIntoTheSlotsAsTheServerNumbersThem) {
    EnterHarbour({Docked(1)});
    // Slot 1 takes 1101 and slot 2 takes 1202. Removing all five of 1101 frees slot 1, which 1201
    // then fills, so the list follows slots rather than the order of loading.
    Fleet().UpdateUserShipItem(1, 1101, 5);
    Fleet().UpdateUserShipItem(1, 1202, 3);
    Fleet().UpdateUserShipItem(1, 1101, -5);
    EXPECT_EQ(Fleet().GetShipItemList(1).size(), 1u) << "an emptied slot is left out";
    Fleet().UpdateUserShipItem(1, 1201, 2);
    const auto cargo = Fleet().GetShipItemList(1);
    ASSERT_EQ(cargo.size(), 2u);
    EXPECT_EQ(cargo[0]->Idx, 1201) << "the emptied first slot is reused";
    EXPECT_EQ(cargo[1]->Idx, 1202);
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 5);
}

// Finds the ship a reply hands over to the player. A ship that still carries a timer kind does not
// count, even when its time is up, and storage is searched only if the reply has no harbour ships.
TEST_F(Store, OnlyAShipWithoutATimerIsTheOneAReplyDelivered) {
    EnterHarbour({Building(1, -1)});
    const Json stored = Ships({Docked(2)}, "user_ship_storages");
    Json reply = Ships({Building(1, -1)});
    reply.Set("user_ship_storages", stored["user_ship_storages"]);
    EXPECT_FALSE(Fleet().GetRewardShipData(reply)) << "storage is not looked at";
    const ShipDataPtr taken = Fleet().GetRewardShipData(Ships({Docked(1)}));
    ASSERT_TRUE(taken);
    taken->bNew = true;
    // Applying the reply creates a new record for ship 1, so the mark must be carried over from
    // the one the popup holds.
    Fleet().RecvRewardServerData(Ships({Docked(1)}), taken);
    EXPECT_NE(Fleet().GetShipData(1), taken);
    EXPECT_TRUE(Fleet().GetShipData(1)->bNew) << "applying the reply keeps the popup's mark";
    EXPECT_TRUE(Fleet().GetRewardShipData(stored)->bStorage);
}

// The check returns true when no dock is free, and its popup depends on whether the rank allows
// another. Three ships on two docks give -1, which must count as full just like 0.
TEST_F(Store, DocksAndStorageSlotsAreCountedAndAFullHarbourSaysSo) {
    EnterHarbour({Docked(1), Sailing(2, 60), Building(3, 60)}, 2);
    EXPECT_EQ(Fleet().GetEmptyDockyardCnt(), -1);
    Give("user_goods", GoodsType::DevLevel, 5);
    bool bought = false;
    EXPECT_TRUE(Fleet().CheckEmptyDockyard([&] { bought = true; })) << "fewer docks than ships is no dock free";
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Ship, 61) + " " + TextData::GetText(TextCategory::Ship, 98));
    TopPopup()->OnClickYes();
    EXPECT_TRUE(bought);

    // Now three docks hold three ships: none is free, and at rank 5 no more can be bought.
    Give("user_goods", GoodsType::PortOpenSlot, 3);
    EXPECT_TRUE(Fleet().CheckEmptyDockyard({}));
    EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Ship, 61) + " " + TextData::GetText(TextCategory::Ship, 99))
        << "the rank allows no further dock";
    PopupManager::Instance().CloseAll();
    EXPECT_FALSE(Fleet().CheckEmptyAll({})) << "storage can hold more";

    Give("user_goods", GoodsType::ShipStorageCnt, 0);
    EXPECT_EQ(Fleet().ShipStorageCnt(), Define::ShipStorageSlotMin);
}

TEST_F(Store, TheFleetsRulesRefuseInOrderAndSayWhy) {
    EnterHarbour({Docked(1), Sailing(2, 60)}, 3);
    User().RecvServerData(Json::Map(
        {{"user_ship_items", Json::Map({{"1", Json::Map({{"1", Json::Map({{"ItIdx", 1101}, {"ItNum", 2}})}})}})}}));
    const auto says = [](int text) { return PopupText() == TextData::GetText(TextCategory::Ship, text); };
    // Ship 2 is refused because it is at sea, ship 1 because it has cargo aboard; each has its own
    // text.
    EXPECT_FALSE(Fleet().CheckSetStorage(*Fleet().GetShipData(2)));
    EXPECT_TRUE(says(115));
    EXPECT_FALSE(Fleet().CheckSetStorage(*Fleet().GetShipData(1)));
    EXPECT_TRUE(says(116));
    EXPECT_TRUE(Fleet().CheckRemoveShip());
    EXPECT_TRUE(Fleet().CheckTakeStorageShip());

    // Only ship 1 is left, and the last ship may not be removed.
    User().RecvServerData(Ships({Docked(2, 0)}));
    EXPECT_FALSE(Fleet().CheckRemoveShip());
    EXPECT_EQ(PopupText(),
              TextData::GetText(TextCategory::Ship, 69) + "\n(" + TextData::GetText(TextCategory::Ship, 70) + ")");
    // Two ships on three docks leave one free, so the refusal comes from the ship already being
    // built.
    User().RecvServerData(Ships({Building(2, 60)}));
    const auto price = TableDataManager::Instance().GetShipPriceTableDataList(Sloop).front();
    EXPECT_FALSE(Fleet().CheckMakeShip(*price, {}));
    EXPECT_TRUE(says(89));
}

TEST_F(Store, ReleaseDestroysTheHarboursObjects) {
    EnterHarbour({Docked(1), Docked(6)});
    // A handle turns empty once its object is destroyed, so it can still be tested after Release
    // and a frame.
    const Handle<Ship> ship = Object(6);
    EXPECT_EQ(Fleet().GetPortObjects().size(), 2u);
    Fleet().Release();
    Frames(1);
    EXPECT_FALSE(ship);
    EXPECT_TRUE(Fleet().GetShipObjects().empty());
    EXPECT_TRUE(Fleet().GetPortObjects().empty());
    EXPECT_TRUE(Fleet().ShipDataDic.empty());
}

} // namespace
} // namespace game
