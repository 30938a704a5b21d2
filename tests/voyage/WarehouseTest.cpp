// The loading screen against what its replies and the player do while it asks for a count.
#include "engine/canvas/Slider.h"
#include "ships/screens/UIShip.h"
#include "tests/ships/FleetTest.h"
#include "town/storage/PopupItemCnt.h"
#include "ui/UIManager.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

class WarehouseTest : public FleetTest {
protected:
    static constexpr int Sardines = 1101;

    /// Two docked sloops, the first worn, sardines in the storage, and the warehouse open on the first.
    UIWarehouse& OpenOnWornShip() {
        EnterHarbour({Docked(1).Set("Drblt", 10), Docked(2)});
        Give("user_items", Sardines, 10);
        Give("user_goods", GoodsType::Gold, 900'000);
        UIManager::Instance().OpenUI<UIWarehouse>(
            UIManager::Hash("path", UIShip::Folder, "targetShipData", Fleet().GetShipData(1)));
        return *UIWarehouse::Instance();
    }
    static void AnswerWholeCount() {
        auto* count = dynamic_cast<PopupItemCnt*>(TopPopup());
        ASSERT_TRUE(count);
        count->GetNode().Find("SliderCnt")->Get<Slider>()->SetValue(1);
        count->OnClickYes();
    }
};

/// A repair that is answered once the player has gone on to the next ship leaves that ship on show, and the count that
/// the player was asked for it loads that ship.
TEST_F(WarehouseTest, ALateRepairLeavesTheNextShipOnShowAndItsCountLoadsIt) {
    UIWarehouse& warehouse = OpenOnWornShip();
    warehouse.OnClickRepair();
    Click(TopPopup()->GetNode(), "BtnRepairGold");
    const httplib::Request repair = AwaitRequest();
    EXPECT_THAT(repair.path, testing::HasSubstr("ShipRepair"));

    warehouse.OnClickArrow(+1);
    ASSERT_EQ(warehouse.targetShipData()->Idx, 2);
    warehouse.OnClickTopItem(*User().GetUserItem(Sardines));
    Finish(Ships({Docked(1)}).Dump());
    EXPECT_EQ(warehouse.targetShipData()->Idx, 2) << "the repaired ship took the screen back";

    ASSERT_NO_FATAL_FAILURE(AnswerWholeCount());
    EXPECT_EQ(Answer("ShipSetItem", Json::Map())["SpIdx"], Json(2));
    EXPECT_EQ(Fleet().GetShipItemCnt(2), 10);
    EXPECT_EQ(Fleet().GetShipItemCnt(1), 0);
}

} // namespace
} // namespace game
