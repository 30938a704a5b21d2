// The location map: who is near, and the reward for the distance between two registered points.
#include "base/Numbers.h"
#include "server/commands/Rewards.h"
#include "server/frame/Commands.h"
#include "server/social/Friends.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"

#include <cmath>
#include <numbers>

namespace server {
namespace {

using base::Json;

/// Residents who happen to pass by the asked position, and how far from it they may be.
constexpr int LeastPassers = 3;
constexpr int MostPassers = 5;
constexpr double PasserReachKm = 0.45;
/// Kilometres of a degree of latitude, which is near enough for choosing whom to look at.
constexpr double KmPerDegree = 111.0;
/// How long a reported position stays on the map.
const auto PositionLife = base::TimeSpan::FromDays(1);
constexpr double LeastKm = 1.0;

/// A coordinate in degrees, minutes and seconds, each part with the sign of the whole.
struct Dms {
    int Degree = 0;
    int Min = 0;
    float Sec = 0;

    static Dms Of(float value) {
        Dms dms;
        dms.Degree = static_cast<int>(value);
        const float minutes = (value - static_cast<float>(dms.Degree)) * 60.0f;
        dms.Min = static_cast<int>(minutes);
        dms.Sec = (minutes - static_cast<float>(dms.Min)) * 60.0f;
        return dms;
    }
    Dms operator-(const Dms& other) const { return {Degree - other.Degree, Min - other.Min, Sec - other.Sec}; }
};

/// The client's measure, factors and all: a degree of latitude counts 88.8 km, one of longitude 111 km.
float Kilometres(const Dms& difference, bool latitude) {
    const auto [degree, minute, second] =
        latitude ? std::tuple{88.8f, 1.48f, 0.025f} : std::tuple{111.0f, 1.85f, 0.031f};
    return static_cast<float>(difference.Degree) * degree + static_cast<float>(difference.Min) * minute +
           difference.Sec * second;
}

float Distance(float x0, float y0, float x1, float y1) {
    const float x = Kilometres(Dms::Of(x0) - Dms::Of(x1), true);
    const float y = Kilometres(Dms::Of(y0) - Dms::Of(y1), false);
    return std::sqrt(x * x + y * y);
}

Position Asked(const Call& call) {
    return {.UserId = call.Player.Id,
            .XPos = static_cast<float>(call.Params["MapXPos"].Real(-90, 90)),
            .YPos = static_cast<float>(call.Params["MapYPos"].Real(-180, 180))};
}

Json Marker(const Player& player, float x, float y) {
    Json marker = ProfileOf(player);
    marker.Set("XPos", x);
    marker.Set("YPos", y);
    return marker;
}

/// The same few residents for the same square kilometre, so that the map does not change while the player stands.
std::vector<Position> Passers(const Position& at) {
    const auto cell = [](float degrees) { return static_cast<std::uint32_t>(std::lround(degrees * 100.0) & 0xFFFFFF); };
    std::seed_seq seed{static_cast<std::uint32_t>(at.UserId), cell(at.XPos), cell(at.YPos)};
    std::mt19937 random(seed);
    std::vector<int> residents = Residents();
    std::erase(residents, GameAccount);
    std::ranges::shuffle(residents, random);
    const int count = std::uniform_int_distribution(LeastPassers, MostPassers)(random);
    std::uniform_real_distribution<double> turn(0, 2 * std::numbers::pi);
    std::uniform_real_distribution<double> reach(0.1, PasserReachKm);
    const double lonKm = KmPerDegree * std::max(std::cos(at.XPos * std::numbers::pi / 180), 0.05);
    std::vector<Position> passers;
    for (int i = 0; i < count && i < std::ssize(residents); ++i) {
        const double angle = turn(random);
        const double km = reach(random);
        passers.push_back({.UserId = residents[i],
                           .XPos = static_cast<float>(at.XPos + km * std::sin(angle) / KmPerDegree),
                           .YPos = static_cast<float>(at.YPos + km * std::cos(angle) / lonKm)});
    }
    return passers;
}

/// The player first, then those who reported from near by, the residents at home there and a few passing.
void GetAroundUser(Call& call) {
    const Position at = Asked(call);
    Store& store = call.Store;
    store.Whereabouts.Report(at, call.Now);
    Json around = Json::Map();
    const auto add = [&](int userId, float x, float y) {
        if (!around.Has(std::to_string(userId)) && !store.Accounts.IsRemoved(userId))
            around.Set(std::to_string(userId), Marker(store.Open(userId), x, y));
    };
    add(at.UserId, at.XPos, at.YPos);

    const double areaKm = call.Tables.Const(ConstValueKind::GpsLocationAreaSize);
    const double lonKm = KmPerDegree * std::max(std::cos(at.XPos * std::numbers::pi / 180), 0.05);
    const auto degrees = static_cast<float>(areaKm / lonKm);
    for (const Position& other : store.Whereabouts.Near(at, degrees, call.Now - PositionLife))
        add(other.UserId, other.XPos, other.YPos);
    for (const int resident : Residents()) {
        const auto home = HomeOf(resident);
        if (home && std::abs(home->XPos - at.XPos) <= degrees && std::abs(home->YPos - at.YPos) <= degrees)
            add(resident, home->XPos, home->YPos);
    }
    for (const Position& passer : Passers(at))
        add(passer.UserId, passer.XPos, passer.YPos);
    call.Reply.Set("AroundUser", std::move(around));
}

/// Registers the start point. (0, 0) is the client's word for no fix, which registers nothing.
void GpsMoveSet(Call& call) {
    const Position at = Asked(call);
    Require(at.XPos != 0 || at.YPos != 0, Code::BadRequest, "MapXPos");
    server::GpsMove& move = call.Player.GpsMove.Edit();
    move.XPos = at.XPos;
    move.YPos = at.YPos;
}

/// Pays for the distance from the start point, which then moves to where the player is.
void GpsMoveRwd(Call& call) {
    const Position at = Asked(call);
    const server::GpsMove* start = call.Player.GpsMove.Find();
    Require(start && (start->XPos != 0 || start->YPos != 0), Code::NotFound, "user_move_gps");
    const float km = Distance(start->XPos, start->YPos, at.XPos, at.YPos);
    Require(km >= LeastKm, Code::TooNearStart);

    server::GpsMove& move = call.Player.GpsMove.Edit();
    if (move.RewardResetTime <= call.Now) {
        move.RewardCnt = 0;
        move.RewardResetTime = call.Now.Date().AddDays(1);
    }
    Require(move.RewardCnt < call.Tables.Const(ConstValueKind::GpsMoveRewardDailyNum), Code::LimitReached, "RwdCnt");
    ++move.RewardCnt;
    move.XPos = at.XPos;
    move.YPos = at.YPos;
    const double level = static_cast<double>(call.Player.Goods[GoodsType::UserLevel]);
    double highest = 0;
    for (const Row& row : call.Tables["User_Levels"].Rows)
        highest = std::max(highest, static_cast<double>(row.Int("Level")));
    const int gold = base::RoundToInt(call.Tables.Formula(CalculusKind::GpsDistanceReward, {level, km, highest}));
    Grant(call, ItemType::UserGoods, static_cast<int>(GoodsType::Gold), gold);
}

/// Starts the showing time, which a watched video has earned or, the first time, comes free.
void GpsShowTm(Call& call) {
    const server::GpsShows* shows = call.Player.GpsShows.Find();
    if (shows && shows->End > call.Now) {
        call.Send(call.Player.GpsShows.AsSection());
        return;
    }
    Require(!shows || shows->Earned > 0, Code::AdNotWatched);
    const int minutes = call.Tables["AdInfos"].Get(ADKind::GPS).Int("RewardValue");
    server::GpsShows& edited = call.Player.GpsShows.Edit();
    edited.Earned = 0;
    edited.End = call.Now.AddMinutes(minutes);
}

} // namespace

Commands GpsCommands() {
    return {
        {"Gps/GetAroundUser", GetAroundUser},
        {"Gps/GpsMoveSet", GpsMoveSet},
        {"Gps/GpsMoveRwd", GpsMoveRwd},
        {"Gps/GpsShowTm", GpsShowTm},
    };
}

} // namespace server
