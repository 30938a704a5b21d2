#include "bench/Figures.h"
#include "bench/Run.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "server/LocalServer.h"
#include "tests/support/Pirates.h"
#include "voyage/BattleManager.h"

namespace bench {

using namespace game;

namespace task {

void Battle(const std::string& folder) {
    Play play(folder, 1280, 720);
    play.UntilReady();
    play.EnterTown();
    // Once the player is known, the ship meets its pirates; the next start brings them.
    play.App.Server().WithPlayer(UserDataManager::Instance().UserID, drive::MeetPirates);
    Main::Instance().ApplicationRestart();
    play.UntilReady();
    play.EnterTown();
    play.Tap("BtnPirateAppearance");
    play.Tap("BtnBattleStart");
    // From the fight's first step to its result, at the speed that the player left it at.
    const BattleManager& battle = BattleManager::Instance();
    FrameLog log;
    play.Run(
        [&] {
            log.Record();
            return battle.BattleState != BattleState::Result;
        },
        "the battle's result");
    Report("battle_main_ms", log.WorkPercentile(99));
}

} // namespace task
} // namespace bench
