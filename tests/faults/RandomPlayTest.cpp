#include "base/Faults.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "server/LocalServer.h"
#include "ships/ShipManager.h"
#include "ships/UIShipNotice.h"
#include "tests/faults/RichTown.h"
#include "tests/faults/SecondGame.h"
#include "tests/support/OtherPlayer.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/overlays/UIBuildingHelpNotice.h"
#include "town/overlays/UIBuildingNotice.h"
#include "town/overlays/UIFriendBuildingNotice.h"
#include "town/overlays/UIGetItem.h"
#include "town/scenery/LandScenery.h"
#include "ui/UIManager.h"

#include <condition_variable>
#include <cxxabi.h>
#include <iostream>
#include <mutex>
#include <ranges>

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

/// The objects whose number follows the town, wait in a pool, or are made once on first use, each with all below it.
std::set<const Node*> ExplainedObjects() {
    const BuildingManager& town = BuildingManager::Instance();
    Node& root = Scene::Get().Root();
    std::set<const Node*> explained{Main::Instance().ManagersTrasnform.Get(), town.tempCellTr.Get(),
                                    &root.GetInChildren<LandScenery>()->GetNode()};
    const auto explain = [&](const Component* part) { explained.insert(part ? &part->GetNode() : nullptr); };
    for (const auto& [key, building] : town.BuildingDic) {
        explain(building);
        explain(building->uiBuildingNotice.Balloon());
        std::ranges::for_each(building->uiGetItem, explain);
    }
    // A friend's help waits over the building that it helped until it is collected, the second player's among them.
    std::set<const Building*> helped;
    for (const UIBuildingHelpNotice* marker : town.buildingHelpList) {
        const Building* building = marker ? marker->TargetBuilding.Get() : nullptr;
        if (building && building->BuildingData->chk_HelpBuildState() && helped.insert(building).second)
            explain(marker);
    }
    // A ship shows its notice over the town, as a building does; on the other land the notice waits for the harbour,
    // and once its ship is gone, in a pool, where it serves no ship and stays active with its contents hidden.
    std::size_t fleet = ShipManager::Instance().ShipDataDic.size();
    for (const UIShipNotice* notice : root.GetAllInChildren<UIShipNotice>()) {
        if (!notice->GetNode().ActiveSelf() || !notice->TargetShip) {
            explain(notice);
        } else if (fleet > 0) {
            --fleet;
            explain(notice);
        }
    }
    const auto explainPooled = [&](const Component* part) { explain(part->GetNode().ActiveSelf() ? nullptr : part); };
    std::ranges::for_each(root.GetAllInChildren<UIBuildingNotice>(), explainPooled);
    // A visit leaves the notices of the host's buildings in their pool.
    std::ranges::for_each(root.GetAllInChildren<UIFriendBuildingNotice>(), explainPooled);
    std::ranges::for_each(root.GetAllInChildren<UIGetItem>(), explainPooled);
    if (const Node* dialogs = root.Find("SystemCanvas"); dialogs && dialogs->ChildCount() == 0)
        explained.insert(dialogs);
    // A story that is under way points at what it asks for.
    explained.insert(UIManager::Instance().m_TutoUiRectTr.Get());
    return explained;
}

/// The live objects beside the town by kind: a node by its path without numbers, a component by its class, and those
/// outside the scene as one.
using Census = std::map<std::string, int>;

/// Counts the node and all below it, but for what is explained, once each even where one explained object holds
/// another; gives the number counted.
int Count(const Node& node, const std::set<const Node*>& explained, Census& census) {
    if (explained.contains(&node))
        return 0;
    std::string path = node.Path();
    std::erase_if(path, [](char letter) { return letter >= '0' && letter <= '9'; });
    ++census[path];
    for (const auto& component : node.Components()) {
        const Component& part = *component;
        int status = 0;
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(typeid(part).name(), nullptr, nullptr, &status), &std::free);
        ++census[name ? name.get() : typeid(part).name()];
    }
    int count = 1 + static_cast<int>(node.Components().size());
    for (const auto& child : node.Children())
        count += Count(*child, explained, census);
    return count;
}

Census TakeCensus() {
    Census census;
    const Node& root = Scene::Get().Root();
    Count(root, ExplainedObjects(), census);
    census["outside the scene"] = Object::LiveCount() - ObjectsOf(root);
    return census;
}

/// All live objects but those explained.
int ObjectsBesideTheTown() {
    const Node& root = Scene::Get().Root();
    Census ignored;
    return Object::LiveCount() - ObjectsOf(root) + Count(root, ExplainedObjects(), ignored);
}

/// What grew or shrank between two counts, one kind a line.
std::string Changes(const Census& before, const Census& after) {
    std::string changes = "live objects beside the town that changed in number:";
    std::set<std::string> kinds;
    for (const auto* census : {&before, &after})
        std::ranges::copy(std::views::keys(*census), std::inserter(kinds, kinds.end()));
    for (const std::string& kind : kinds) {
        if (const int was = ValueOr(before, kind), is = ValueOr(after, kind); was != is)
            changes += Format("\n  {0}: {1} -> {2}", kind, was, is);
    }
    return changes;
}

/// While held, the server keeps each reply back, for ten seconds at most, as a slow one would. Its workers sleep until
/// it opens rather than look again and again.
class Gate {
public:
    void Hold(bool hold) {
        {
            const std::scoped_lock lock(mutex_);
            held_ = hold;
        }
        opened_.notify_all();
    }
    bool Held() {
        const std::scoped_lock lock(mutex_);
        return held_;
    }
    void Pass() {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, std::chrono::seconds(10), [this] { return !held_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool held_ = false;
};

class RandomPlay : public RichTown {
protected:
    ~RandomPlay() override { Hold(false); }

    void OnLaunch() override {
        Server().Intercept([gate = gate_](const std::string&, const Json&) {
            gate->Pass();
            return server::Fate::Serve;
        });
        lucia_.reset();
        QuitPolo();
    }

    void QuitPolo() {
        if (polo_) {
            EXPECT_EQ(std::exchange(polo_, nullptr)->Finish(), "") << "the second game's faults";
        }
    }

    void Act() {
        // Now and then the server is slow, and the player plays on meanwhile.
        const bool holding = gate_->Held();
        if (dice_.OneIn(holding ? 3 : 12))
            Hold(!holding);
        if (!gate_->Held() && dice_.OneIn(20))
            ActAsLucia();
        if (dice_.OneIn(5))
            ActAsPolo();
        ActAtRandom();
    }

    /// A third player plays a game of his own on the same server, from his first start on.
    void ActAsPolo() {
        if (!polo_)
            polo_ = std::make_unique<SecondGame>(Server(), "Polo");
        polo_->Act(dice_);
    }

    /// Another player on the same server befriends Marco, speaks to him in the chat and visits his town.
    void ActAsLucia() {
        if (!lucia_) {
            lucia_ = std::make_unique<OtherPlayer>(Server(), "Lucia");
            lucia_->EnterChat();
        }
        const int marco = UserDataManager::Instance().UserID;
        const std::function<void()> actions[] = {
            [&] {
                lucia_->Send("Social/InviteFriend",
                             {{"CncFlg", 0}, {"UserIDLst", Json::List({Json::List({0, marco})})}});
            },
            [&] { lucia_->AcceptAll(); },
            [&] { lucia_->Say("Fair winds!"); },
            [&] { lucia_->Say("Come and trade", UserDataManager::Instance().Nickname); },
            [&] {
                lucia_->Send("User/GetUserInfos", {{"ChkUserID", marco}});
            },
            [&] {
                lucia_->Send("User/SetChatBlock", {{"BlcUserID", marco}, {"BlcIdx", 0}});
            },
        };
        dice_.Pick(actions)();
    }
    void Hold(bool hold) {
        gate_->Hold(hold);
        player_.AwaitsReplies = !hold;
    }
    /// Closes all screens and lets the toasts and the flying icons go.
    void ComeToRest() {
        Hold(false);
        FindWayToTown();
        Play().Wait(4);
        FindWayToTown();
        // A destroyed screen's memory stays while a reply it waits for is out.
        Play().Until([] { return !NetManager::Instance().IsConnecting(); }, "the last replies");
    }

    /// Shared with the server, which outlives these members.
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    std::unique_ptr<OtherPlayer> lucia_;
    std::unique_ptr<SecondGame> polo_;
};

TEST_F(RandomPlay, RaisesNoFaultStrandsNobodyLeaksNothingAndAgreesWithTheServer) {
    Found();
    ComeToRest();
    // Each player's town has its own count on each land, taken on the first visit: the harbour's ships are let go on
    // the second land, and the random player may sign out and sign up as a new player, whose town is another.
    struct Usual {
        int Objects;
        Census Kinds;
    };
    std::map<std::pair<int, LandKind>, Usual> usual;
    const auto usualHere = [&]() -> const Usual& {
        const auto key = std::pair(UserDataManager::Instance().UserID, GridManager::Instance().SelectLandKind);
        const auto found = usual.find(key);
        return found != usual.end() ? found->second
                                    : usual.emplace(key, Usual{ObjectsBesideTheTown(), TakeCensus()}).first->second;
    };
    usualHere();
    for (int action = 1; action <= LengthOfRound(ActionsBetweenRestarts); ++action) {
        SCOPED_TRACE(testing::Message() << "action " << action);
        Act();
        ASSERT_THAT(Faults::Take(), testing::IsEmpty()) << player_.Story();
        if (action % ActionsBetweenChecks != 0)
            continue;

        ComeToRest();
        const Usual& expected = usualHere();
        const int objects = ObjectsBesideTheTown();
        ASSERT_LE(objects, expected.Objects) << Changes(expected.Kinds, TakeCensus()) << player_.Story();
        std::cout << "action " << action << ": " << objects << " live objects beside the town" << std::endl;
        ASSERT_THAT(ClientLedger(), testing::ContainerEq(ServerLedger())) << player_.Story();
        if (action % ActionsBetweenRestarts != 0)
            continue;

        Relaunch();
        ASSERT_THAT(ClientLedger(), testing::ContainerEq(ServerLedger()));
        // Sooner or later the player signs out and starts again as a pauper.
        if (dice_.OneIn(2)) {
            Rewind();
            Relaunch();
        }
    }
    QuitPolo();
    std::cout << player_.Taps().size() << " different controls were tapped\n";
}

} // namespace
} // namespace game
