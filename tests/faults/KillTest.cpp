#include "base/Clock.h"
#include "base/Strings.h"
#include "data/UserDataManager.h"
#include "tests/faults/RichTown.h"
#include "tests/support/ChildProcess.h"

#include <thread>

namespace game {
namespace {

class Kills : public RichTown {
protected:
    /// The other process has the system's clock.
    Kills() { Clock::Reset(); }

    /// Has another process play the steps on this data folder, and kills it soon after a random one of the first
    /// `reach`. Gives the number of steps that it finished.
    std::size_t PlayUntilKilled(const std::vector<std::string>& steps, std::size_t reach) {
        std::string script;
        for (const std::string& step : steps)
            script += step + "\necho done\n";
        WriteFile(scripts_.Path / "script", script);
        WriteFile(scripts_.Path / "settings.toml", "locale = \"en_US\"\n");
        ChildProcess game("tessara-drive", {"--data-dir", Folder.Path, "--config", scripts_.Path / "settings.toml"},
                          scripts_.Path / "script");

        std::size_t done = 0;
        for (const std::size_t last = dice_.Below(std::min(reach, steps.size()) + 1); done < last; ++done) {
            if (!game.ReadLine())
                throw std::runtime_error("the game ended by itself at: " + steps[done]);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice_.Below(done == 0 ? 500'000 : 50'000)));
        game.Kill();
        while (game.ReadLine())
            ++done;
        return done;
    }

    /// Leaves out the lucky coins, which are given away at some hours, and the places: where a new building lands
    /// depends on the camera, which every start puts back.
    static Ledger Comparable(Ledger ledger) {
        const std::string coins = Format("goods {0}:", static_cast<int>(GoodsType::LuckyCoin));
        std::erase_if(ledger, [&](const std::string& line) { return line.starts_with(coins); });
        for (std::string& line : ledger)
            line = line.substr(0, line.find(" at "));
        return ledger;
    }

    const TemporaryDirectory scripts_;
};

TEST_F(Kills, DuringPlayLoseNoAnsweredCommand) {
    Found();
    const int account = UserDataManager::Instance().UserID;
    std::vector<Ledger> undisturbed = PlayErrands();
    std::ranges::transform(undisturbed, undisturbed.begin(), Comparable);

    // Each life goes on with the errand at which the one before it ended.
    std::size_t next = std::size(Errands);
    for (int life = 0; life < LengthOfRound(3); ++life) {
        Quit();
        if (next == std::size(Errands)) {
            Rewind();
            next = 0;
        }
        // Each start puts up the pop-up offer once the news are away.
        std::vector<std::string> steps{"until BtnGameStart",
                                       "tap BtnGameStart",
                                       "until UIImgNotice/BtnClose",
                                       "back",
                                       "until PopupPackageShop/BtnClose",
                                       "tap PopupPackageShop/BtnClose"};
        std::vector<std::size_t> ends;
        for (const Errand& errand : std::span(Errands).subspan(next)) {
            std::ranges::copy(StepsOf(errand), std::back_inserter(steps));
            ends.push_back(steps.size());
        }
        const std::size_t done = PlayUntilKilled(steps, 30);
        next += std::ranges::count_if(ends, [&](std::size_t end) { return end <= done; });

        SCOPED_TRACE(testing::Message() << "life " << life << ", killed after " << done << " steps");
        Relaunch();
        ASSERT_EQ(UserDataManager::Instance().UserID, account);
        const Ledger found = Comparable(ClientLedger());
        // The errand that was under way has happened wholly or not at all.
        if (next < std::size(Errands) && found == undisturbed[next + 1])
            ++next;
        ASSERT_THAT(found, testing::ContainerEq(undisturbed[next]));
    }
}

TEST_F(Kills, DuringTheFirstStartLeaveOneAccount) {
    constexpr int FirstAccount = 1001;
    // A newcomer's first start ends at the first story of the tutorial.
    const auto steps = Split("until Login_Guest; tap Login_Guest; tap BtnYes; wait 1; until BtnGameStart; "
                             "tap BtnGameStart; until InputField; type Marco; tap BtnOk; until UIStoryTalk/TapCatcher",
                             ';');
    for (int life = 0; life < LengthOfRound(2); ++life) {
        Quit();
        std::filesystem::remove_all(Folder.Path);
        const std::size_t done = PlayUntilKilled(steps, steps.size());

        SCOPED_TRACE(testing::Message() << "life " << life << ", killed after " << done << " steps");
        EnterTown("Lucia");
        ASSERT_EQ(UserDataManager::Instance().UserID, FirstAccount);
        if (done == steps.size()) {
            ASSERT_EQ(UserDataManager::Instance().Nickname, "Marco");
        }
    }
}

} // namespace
} // namespace game
