// The departure screen against what its replies and the player do while it asks about a repair.
#include "tests/ships/FleetTest.h"
#include "ui/UIManager.h"
#include "voyage/trade/UITradeMenu.h"

namespace game {
namespace {

class TradeMenuTest : public FleetTest {
protected:
    static constexpr int NearPort = 2;

    /// Two docked sloops with cargo, the first worn below half its durability, and the menu open on it.
    void OpenMenu(int load = 4) {
        EnterHarbour({Docked(1).Set("Drblt", 1), Docked(2)});
        const Json cargo = Json::Map({{"1", Json::Map({{"ItIdx", 1101}, {"ItNum", load}})}});
        User().RecvServerData(Json::Map({{"user_ship_items", Json::Map({{"1", cargo}, {"2", cargo}})}}));
        UIManager::Instance().OpenUI<UITradeMenu>(UIManager::Hash("path", "Trade", "selectPortIdx", NearPort));
        ASSERT_TRUE(UITradeMenu::Instance());
        ASSERT_EQ(UITradeMenu::Instance()->SelectShip()->Idx, 1);
    }
    /// Taps the sail button and declines the repair that it asks for.
    static void SailUnrepaired(const std::function<void()>& meanwhile) {
        UITradeMenu::Instance()->OnClickSailing(0);
        ASSERT_NE(TopPopup(), nullptr) << "the worn ship asks for its repair";
        meanwhile();
        TopPopup()->OnClickNo();
    }
};

/// A No to the repair sends the ship that it was asked about, whatever the screen shows by then, and nothing for a
/// ship that a reply has taken away meanwhile.
TEST_F(TradeMenuTest, ADeclinedRepairSailsTheShipItWasAskedAbout) {
    OpenMenu();
    SailUnrepaired([] { UITradeMenu::Instance()->OnClickArrow(+1); });
    ASSERT_EQ(UITradeMenu::Instance()->SelectShip()->Idx, 2);
    EXPECT_EQ(Answer("ShipTrade", Json::Map())["SpIdx"], Json(1));

    UIManager::Instance().CloseAll(true);
    OpenMenu();
    SailUnrepaired([] {
        User().RecvServerData(Ships({Docked(1).Set("SpTbIdx", 0)}));
        UITradeMenu::Instance()->RefreshSailingInfo();
    });
    EXPECT_TRUE(SentNothing());
}

/// The takings of a full hold run into thousands, marked as every figure of the game is.
TEST_F(TradeMenuTest, TheTakingsOfALargeCargoHaveThousandsMarks) {
    OpenMenu(900);
    const std::string takings = UITradeMenu::Instance()->GetNode().Find("TxtInfo5")->Get<Text>()->PlainText();
    EXPECT_EQ(takings, "7,200(+1,800 profit)");
}

} // namespace
} // namespace game
