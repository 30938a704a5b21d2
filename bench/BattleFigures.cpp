#include "bench/Figures.h"
#include "bench/Run.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "server/LocalServer.h"
#include "tests/support/Pirates.h"
#include "voyage/BattleManager.h"

namespace bench {

using namespace game;

namespace {
constexpr double FightSeconds = 8;
}

namespace task {

void Battle(const std::string& folder) {
    Play play(folder, 1280, 720);
    play.UntilReady();
    play.EnterTown();
    // Once the player is known, the ship meets its pirates; the next start brings them.
    play.App.Server().WithPlayer(UserDataManager::Instance().UserID, [](server::Call& call) {
        KnowTheGame(call);
        drive::MeetPirates(call);
    });
    Main::Instance().ApplicationRestart();
    play.UntilReady();
    play.EnterTown();
    play.Tap("BtnPirateAppearance");
    play.Tap("BtnBattleStart");
    // Twice as fast, as a player who has fought before leaves it: the same steps in half the time.
    play.Tap("BtnSpeed");
    // From the fight's first step to its result, or for its first seconds: the turns that follow do the same work.
    const BattleManager& battle = BattleManager::Instance();
    FrameLog log;
    const double end = NowMs() + FightSeconds * 1000;
    play.Run(
        [&] {
            log.Record();
            return battle.BattleState != BattleState::Result && NowMs() < end;
        },
        "the battle's result");
    Report("battle_main_ms", log.WorkPercentile(99));
}

} // namespace task
} // namespace bench
