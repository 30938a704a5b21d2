#include "tests/server/ServerTest.h"
#include "tests/support/Rounds.h"

#include <thread>

namespace server {
namespace {

TEST(Durability, AfterAKillEveryAnsweredCommandIsThereAndNoneIsHalfApplied) {
    const base::TemporaryDirectory folder;
    Dice dice;
    int players = 0;
    for (int life = 0; life < 5; ++life) {
        // Each player signs up, which writes many records, and uses a coupon, which writes four.
        std::vector<std::pair<TestClient, int>> answered;
        {
            const ServerProcess server(folder.Path);
            const std::jthread killer([&server, delay = std::chrono::microseconds(50'000 + dice.Below(100'000))] {
                std::this_thread::sleep_for(delay);
                server.Kill();
            });
            do {
                const std::string name = "Player" + std::to_string(++players);
                auto& [client, steps] = answered.emplace_back(TestClient(server.Port, name), 0);
                steps += client.Join(name).IsMap();
                steps += client.LogIn().IsMap() && client.Send("User/GetCooponReward", {{"CpNum", "WELCOME"}}).IsMap();
            } while (answered.back().second == 2);
        }

        const ServerProcess server(folder.Path);
        TestClient fresh(server.Port, "Fresh" + std::to_string(life));
        fresh.Join(fresh.LoginKey);
        fresh.LogIn();
        const Json start = fresh.State();
        fresh.Send("User/GetCooponReward", {{"CpNum", "WELCOME"}});
        const Json paid = fresh.State();
        for (auto& [client, steps] : answered) {
            SCOPED_TRACE(client.LoginKey);
            client.Port = server.Port;
            if (client.LogIn().Has("NewSignup")) {
                EXPECT_EQ(steps, 0);
                continue;
            }
            const Json state = client.State();
            const bool used =
                RefusalOf(client.Send("User/GetCooponReward", {{"CpNum", "WELCOME"}})) == Code::CouponUsed;
            EXPECT_TRUE(used || steps < 2);
            EXPECT_EQ(state["user_goods"], (used ? paid : start)["user_goods"]);
            EXPECT_EQ(state["user_decos"].Members().size(), start["user_decos"].Members().size());
        }
    }
}

} // namespace
} // namespace server
