#include "bench/Figures.h"
#include "bench/Run.h"
#include "tests/support/Pirates.h"
#include "voyage/BattleManager.h"

namespace bench {

using namespace game;

namespace {
constexpr double FightSeconds = 8;
}

namespace task {

void FoundBattle(const std::string& folder) {
    FoundTown(folder, [](server::Call& call) {
        KnowTheGame(call);
        drive::MeetPirates(call);
    });
    Report("founded", 1);
}

void Battle(const std::string& folder) {
    Play play(folder, 1280, 720);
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
            log.Record(play.GetEngine());
            return battle.BattleState != BattleState::Result && NowMs() < end;
        },
        "the battle's result");
    log.Write("battle");
    Report("battle_main_ms", log.WorkPercentile(99));
}

} // namespace task
} // namespace bench
