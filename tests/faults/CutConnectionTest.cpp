/*
 * Cuts the connection during commands and checks that a retry does not apply them twice. An
 * undisturbed run records ledgers first; later rounds rewind, replay the errands through cuts, and
 * compare both server and client with that record.
 */
#include "server/LocalServer.h"
#include "tests/faults/RichTown.h"

#include <atomic>

namespace game {
namespace {

using server::Fate;

class CutConnections : public RichTown {
protected:
    /// The command meets these fates on its first tries, and the player asks for another each time.
    void PlayThroughCuts(const Errand& errand, const std::vector<Fate>& fates) {
        // Shared because the interceptor holds on to it inside the server, beyond this call.
        const auto tries = std::make_shared<std::atomic<std::size_t>>(0);
        Server().Intercept([errand, fates, tries](const std::string& command, const Json&) {
            // Other commands get a turn past the list and are served. With two fates, tries 0 and
            // 1 meet them and try 2 is served, leaving the count at 3.
            const std::size_t turn = command == errand.Command ? (*tries)++ : fates.size();
            return turn < fates.size() ? fates[turn] : Fate::Serve;
        });
        for (const std::string& step : StepsOf(errand)) {
            Do(step);
            // No popup is awaited before the command is first sent, nor once it has been served.
            for (Play().Settle(); *tries > 0 && *tries <= fates.size(); Play().Settle())
                Play().Tap("PopupNormal/BtnYes");
        }
        EXPECT_EQ(*tries, fates.size() + 1);
    }
};

TEST_F(CutConnections, ARetriedCommandTakesEffectOnce) {
    Found();
    const std::vector<Ledger> undisturbed = PlayErrands();
    for (int round = 0; round < LengthOfRound(2); ++round) {
        Rewind();
        Relaunch();
        for (std::size_t done = 0; const Errand& errand : Errands) {
            SCOPED_TRACE(testing::Message() << "round " << round << ": " << errand.Steps);
            std::vector<Fate> fates{round % 2 == 0 ? Fate::CutAfter : Fate::CutBefore};
            while (fates.size() < 3 && dice_.OneIn(3))
                fates.push_back(dice_.OneIn(2) ? Fate::CutAfter : Fate::CutBefore);
            PlayThroughCuts(errand, fates);
            ASSERT_THAT(ServerLedger(), testing::ContainerEq(undisturbed[++done]));
            ASSERT_THAT(ClientLedger(), testing::ContainerEq(undisturbed[done]));
        }
    }
}

} // namespace
} // namespace game
