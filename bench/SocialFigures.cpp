#include "bench/Figures.h"
#include "bench/Run.h"
#include "server/commands/Nickname.h"
#include "server/frame/Call.h"
#include "server/social/Rankings.h"
#include "server/state/Store.h"
#include "social/RankingManager.h"

#include <stdexcept>

namespace bench {
namespace {

using namespace game;

/// As many friends as the lists should scroll through, and players enough to fill the ranking.
constexpr int Friends = 200;
constexpr int Traders = 500;
/// The first league rank, on which the player and all traders but the last sail: the five hundred of them make five
/// full leagues.
constexpr int LeagueRank = 5;
constexpr std::size_t FullLeague = 100;
constexpr double ScrollSeconds = 3;
constexpr double RestSeconds = 0.5;
/// One stroke of the finger up the list, and a little time for the list to coast after it.
constexpr double StrokeSeconds = 0.4;
constexpr float StrokeLength = 420;

/// A player of the server's world: a nickname, a level and what the trades of this week and before have brought in.
void AddTrader(server::Call& call, int n, bool befriend) {
    server::Store& store = call.Store;
    const int userId = store.Accounts.Create(Format("bench-trader-{0}", n));
    const std::string nickname = Format("Trader {0}", n);
    store.Accounts.SetNickname(userId, server::FoldNickname(nickname));
    server::Player& trader = store.Open(userId);
    server::Profile& profile = trader.Profile.Edit();
    profile.Nickname = nickname;
    profile.IconIdx = 1 + n % 9;
    profile.LastLogin = call.Now - base::TimeSpan::FromMinutes(n * 7);
    trader.Goods.Set(server::GoodsType::UserLevel, 5 + n % 30);
    server::Call asTrader{call, trader};
    // Into this week's league first: a rank set before would be settled on a week that the trader never sailed.
    server::CatchUpLeague(asTrader);
    trader.Profile.Edit().PeerageIdx = n < Traders ? LeagueRank : LeagueRank + 1;
    server::AddProceeds(asTrader, 10'000 + static_cast<std::int64_t>(n) * 977 % 4'000'000);
    if (!befriend)
        return;
    // Past the list's limit: the figure is of a list that long, not of the rule.
    for (auto [self, them] : {std::pair{&call.Player, &trader}, std::pair{&trader, &call.Player}}) {
        server::Friendship& friendship = self->Friends.Add(Traders);
        friendship.UserId = them->Id;
    }
}

/// Strokes of a finger up the list, one after another, in real time, with the frames logged.
FrameLog Scroll(Play& play, const drive::Target& list) {
    const auto aim = drive::AimAt(list);
    if (!aim.Point)
        throw std::runtime_error("the list cannot be touched: " + aim.Obstacle);
    const Vec2 bottom = *aim.Point + Vec2(0, StrokeLength / 2);
    FrameLog log;
    const double start = NowMs();
    double strokeStart = start;
    Input::Get().Press(0, bottom);
    play.Run(
        [&] {
            log.Record(play.GetEngine());
            const double now = NowMs();
            if (now - strokeStart > StrokeSeconds * 1000) {
                Input::Get().Release(0, bottom - Vec2(0, StrokeLength));
                play.NextFrame();
                log.Record(play.GetEngine());
                strokeStart = NowMs();
                Input::Get().Press(0, bottom);
            } else {
                const auto along = static_cast<float>((now - strokeStart) / (StrokeSeconds * 1000));
                Input::Get().Move(0, bottom - Vec2(0, StrokeLength * along));
            }
            return now - start < ScrollSeconds * 1000;
        },
        "the scrolling");
    Input::Get().Release(0, bottom);
    return log;
}

/// From the town, with what opened by itself there put away.
void Open(Play& play, const char* button, const char* list) {
    if (play.PutAway())
        play.For(RestSeconds);
    if (!drive::AimAt(button).Point)
        play.Tap("BtnMenu");
    play.Tap(button);
    play.Until([list] { return drive::AimAt(list).Point.has_value(); }, list);
    play.For(RestSeconds);
}

void ReportScrolling(std::string_view name, const FrameLog& log) {
    Report(Format("{0}_scroll_fps", name), log.FramesPerSecond());
    Report(Format("{0}_scroll_main_ms", name), log.WorkPercentile(99));
}

} // namespace

namespace task {

void FoundSocial(const std::string& folder) {
    FoundTown(folder, [](server::Call& call) {
        // A player who knows the game, so that no story of the tutorial stands over the lists.
        call.Player.Goods.Set(server::GoodsType::TutoBit, (std::int64_t{1} << 31) - 1);
        server::CatchUpLeague(call);
        call.Player.Profile.Edit().PeerageIdx = LeagueRank;
        for (int n = 1; n <= Traders; ++n)
            AddTrader(call, n, n <= Friends);
    });
    Report("founded", Traders);
}

void Social(const std::string& folder) {
    Play play(folder, 1920, 1080);
    play.UntilReady();
    play.EnterTown();
    Open(play, "BtnFriend", "ScrollFriends");
    ReportScrolling("friend", Scroll(play, "ScrollFriends"));
    Open(play, "BtnRanking", "ScrollRanking");
    ReportScrolling("rank", Scroll(play, "ScrollRanking"));
    play.Tap("ToggleRankingKinds2");
    play.Until([] { return RankingManager::Instance().GetRankingDatas(RankingKind::Peerage).size() >= FullLeague; },
               "the league");
    play.For(RestSeconds);
    ReportScrolling("league", Scroll(play, "ScrollRanking"));
}

} // namespace task
} // namespace bench
