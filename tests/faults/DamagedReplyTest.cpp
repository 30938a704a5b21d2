#include "base/Faults.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/Main.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/tables/ReferenceDBType.h"
#include "server/LocalServer.h"
#include "tests/faults/RichTown.h"
#include "tests/support/Damage.h"

#include <mutex>

namespace game {
namespace {

/// Stands between the server and the client: keeps the sound replies, and damages some on their way.
class Saboteur {
public:
    void Filter(const std::string& command, std::string& reply) {
        const std::scoped_lock lock(mutex_);
        const Json sound = Json::Parse(reply).value();
        if (std::ranges::any_of(sound.Members(), [](const auto& member) { return member.first.starts_with("user"); }))
            kept_[command] = sound;
        if (rarity_ == 0 || !dice_.OneIn(rarity_))
            return;
        reply = dice_.OneIn(20) ? reply.substr(0, dice_.Below(reply.size())) : Damaged(sound).Dump();
        ++InFlight;
    }

    /// One reply in that many is damaged from now on; 0 leaves all alone.
    void SetRarity(std::size_t rarity) {
        const std::scoped_lock lock(mutex_);
        rarity_ = rarity;
    }

    /// A damaged copy of an earlier reply about the player.
    Json Replay() {
        const std::scoped_lock lock(mutex_);
        ++Replayed;
        return Damaged(std::next(kept_.begin(), static_cast<long>(dice_.Below(kept_.size())))->second);
    }

    std::atomic<int> InFlight = 0;
    int Replayed = 0;

private:
    Json Damaged(Json reply) {
        // A long one, such as a batch of tables, may take many blows.
        const std::size_t most = dice_.OneIn(2) ? 2 : 2 + reply.Dump().size() / 100;
        for (std::size_t blows = 1 + dice_.Below(most); blows > 0; --blows)
            Damage(reply, dice_);
        return reply;
    }

    std::mutex mutex_;
    Dice dice_{2};
    std::size_t rarity_ = 0;
    std::map<std::string, Json> kept_;
};

class DamagedReplies : public RichTown {
protected:
    void OnLaunch() override {
        Log::SetEnabled(false);
        Server().FilterReplies(std::bind_front(&Saboteur::Filter, saboteur_));
    }

    /// The title's replies, and often the design tables, arrive damaged.
    void SignIn() {
        if (!dice_.OneIn(4)) {
            for (int table = 1; table < static_cast<int>(ReferenceDBType::Max); ++table)
                TableDataManager::Instance().DeletFileDBTime(table);
        }
        saboteur_->SetRarity(3);
        Main::Instance().ApplicationRestart();
        for (int step = 0; step < 40 && Main::Instance().State == MainState::Title; ++step)
            StepTowardsTown();
    }

    /// As far as the damage lets it go.
    void TryErrand(const Errand& errand) {
        try {
            for (int step = 0; step < 10 && !IsInOpenTown(); ++step)
                StepTowardsTown();
            // What a step waits for may never come.
            for (const std::string& step : StepsOf(errand))
                Trim(step).starts_with("until") ? Play().Settle() : Do(step);
        } catch (const drive::DriverError&) {
        }
    }

    /// Most replies do nothing but go to the stores, and many more can be tried that way, on whatever screen is open.
    void ReplayAndPlay() {
        for (int replies = 0; replies < 3 && Main::Instance().State != MainState::Title; ++replies) {
            const Json reply = saboteur_->Replay();
            Guard("a reply", [&] {
                UserDataManager::Instance().GetRewards(reply);
                UserDataManager::Instance().RecvServerData(reply);
            });
        }
        ActAtRandom();
    }

    /// Shared with the server, which outlives these members.
    std::shared_ptr<Saboteur> saboteur_ = std::make_shared<Saboteur>();
};

TEST_F(DamagedReplies, LeaveAWayToTheTown) {
    Found();
    PlayErrands();
    for (int life = 0; saboteur_->InFlight + saboteur_->Replayed < LengthOfRound(150); ++life) {
        SCOPED_TRACE(testing::Message() << "life " << life);
        Rewind();
        Relaunch();
        ASSERT_THAT(Faults::Take(), testing::IsEmpty());

        if (dice_.OneIn(2))
            SignIn();
        saboteur_->SetRarity(1);
        const std::size_t first = dice_.Below(std::size(Errands));
        for (std::size_t errand = first; errand < first + 5; ++errand)
            TryErrand(Errands[errand % std::size(Errands)]);
        for (int action = 0; action < 30; ++action)
            ReplayAndPlay();

        saboteur_->SetRarity(0);
        FindWayToTown();
        Main::Instance().ApplicationRestart();
        FindWayToTown();
        // Faults that were caught are what damage is allowed to cause.
        Faults::Take();
        // A long round that is stopped early still tells how far it came.
        std::cout << "life " << life << ": " << saboteur_->InFlight << " damaged in flight, " << saboteur_->Replayed
                  << " replayed" << std::endl;
    }
    std::cout << saboteur_->InFlight << " replies damaged in flight, " << saboteur_->Replayed << " replayed\n";
}

} // namespace
} // namespace game
