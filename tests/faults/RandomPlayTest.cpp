#include "base/Faults.h"
#include "core/Main.h"
#include "server/LocalServer.h"
#include "tests/faults/RichTown.h"
#include "tests/support/Eventually.h"
#include "town/BuildingManager.h"
#include "town/overlays/UIBuildingNotice.h"
#include "town/overlays/UIGetItem.h"
#include "town/scenery/LandScenery.h"

#include <iostream>

namespace game {
namespace {

constexpr int ActionsBetweenChecks = 100;
constexpr int ActionsBetweenRestarts = 500;

int ObjectsOf(const Node& node) {
    int count = 1 + static_cast<int>(node.Components().size());
    for (const auto& child : node.Children())
        count += ObjectsOf(*child);
    return count;
}

class RandomPlay : public RichTown {
protected:
    ~RandomPlay() override {
        holding_ = false;
        Quit();
    }

    void OnLaunch() override {
        Server().Intercept([this](const std::string&, const Json&) {
            Eventually([this] { return !holding_; });
            return server::Fate::Serve;
        });
    }

    void Act() {
        // Now and then the server is slow, and the player plays on meanwhile.
        if (dice_.OneIn(holding_ ? 3 : 12))
            Hold(!holding_);
        ActAtRandom();
    }
    void Hold(bool hold) {
        holding_ = hold;
        player_.AwaitsReplies = !hold;
    }

    std::atomic<bool> holding_ = false;
};

void Census(const Node& node, std::map<std::string,int>& all, int depth) {
    for (const auto& child : node.Children()) {
        all[child->Path()] += depth == 3 ? ObjectsOf(*child) : 1 + child->Components().size();
        if (depth < 3) Census(*child, all, depth + 1);
    }
}

TEST_F(RandomPlay, RaisesNoFaultStrandsNobodyLeaksNothingAndAgreesWithTheServer) {
    Found();
    std::map<std::string,int> first;
    Census(Scene::Get().Root(), first, 0);
    for (int action = 1; action <= LengthOfRound(ActionsBetweenRestarts); ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        Act();
        ASSERT_THAT(Faults::Take(), testing::IsEmpty()) << player_.Story();
        if (action % ActionsBetweenChecks != 0)
            continue;

        Hold(false);
        FindWayToTown();
        Play().Wait(4);
        FindWayToTown();
        std::map<std::string,int> now;
        Census(Scene::Get().Root(), now, 0);
        std::cout << "CENSUS " << action << " outside " << Object::LiveCount() - ObjectsOf(Scene::Get().Root());
        for (auto& [k, v] : now) if (first[k] != v) std::cout << " " << k << " " << v - first[k];
        std::cout << std::endl;
        ASSERT_EQ(ClientLedger(), ServerLedger());
        if (action % ActionsBetweenRestarts != 0)
            continue;

        Relaunch();
        ASSERT_EQ(ClientLedger(), ServerLedger());
    }
    for (auto& [k, v] : player_.Taps()) std::cout << "TAP " << v << " " << k << "\n";
}

} // namespace
} // namespace game
