#include "bench/Figures.h"
#include "bench/Run.h"
#include "chat_messages.pb.h"
#include "core/Main.h"
#include "engine/host/OutsideWait.h"
#include "market/UIMarket.h"
#include "net/SocketManager.h"
#include "server/frame/Call.h"
#include "server/social/Friends.h"
#include "server/state/Store.h"
#include "server/town/Placement.h"
#include "server/town/Town.h"
#include "ships/ShipManager.h"
#include "social/ChatData.h"
#include "social/ChattingManager.h"
#include "social/UIChatting.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/InputManager.h"
#include "ui/UIManager.h"

#include <stdexcept>

namespace bench {
namespace {

using namespace game;

constexpr int LandSize = 56;
/// Enough to go round the whole land once; a smaller town, whose median alone counts, goes half round.
constexpr double PanSeconds = 3.2;
constexpr double SettleSeconds = 0.5;
/// Between two openings, for the town to be drawn again whole and the HUD to come back.
constexpr double BetweenScreensSeconds = 0.2;

// The warehouse, the workshops and the exchange stand in a row across the middle of the land; one-cell decorations
// fill the rest.
constexpr int Workshops = 6;
constexpr int WorkshopSize = 4;
constexpr int RowX = 14, RowY = 26;
constexpr std::array SmallDecorations{101, 102, 103, 104, 105, 601};
/// All that two docks have.
constexpr int Berths = 10;

/// A ship in every berth, all away on voyages with pirates ahead, so that the harbour's checks and the overlays that
/// follow the ships all have their work.
void PutFleetToSea(server::Call& call) {
    constexpr std::array Types{1, 5, 9, 15, 19, 22, 25, 39, 43, 65};
    constexpr int NearPort = 2;
    constexpr int Hours = 6;
    server::Player& player = call.Player;
    player.Goods.Set(server::GoodsType::PortOpenSlot, Berths);
    for (int berth = 1; berth <= Berths; ++berth) {
        server::Ship& ship = player.Ships.Put(berth);
        ship.TableIdx = Types[berth - 1];
        ship.Durability = 100;
        ship.Speed = 500;
        ship.MaxLoad = 20;
        ship.Start = call.Now;
        ship.Seconds = Hours * 3600;
        ship.Kind = server::TimeKind::InProgress;
        ship.PortIdx = NearPort;
        ship.QuotedPer = 100;
        ship.BattlePer = 50;
    }
}

/// As many friends as a player may have, each with a town of its own.
void MakeFriends(server::Call& call) {
    const auto most = static_cast<std::size_t>(call.Tables.Const(server::ConstValueKind::FriendCntMax));
    for (int i = 1; call.Player.Friends.All().size() < most; ++i) {
        const std::string nickname = Format("Mate{0}", i);
        const int id = call.Store.Accounts.Create(Format("bench-{0}", nickname));
        server::Call mate{call, call.Store.Open(id)};
        call.Store.Accounts.SetNickname(id, Format("mate{0}", i));
        mate.Player.Profile.Edit().Nickname = nickname;
        for (const server::Row& goods : call.Tables["Start_Goods"].Rows)
            mate.Player.Goods.Set(goods.Int("Goods"), goods.Int("Count"));
        server::FoundTown(mate);
        server::Befriend(call, call.Player, mate.Player);
    }
}

void FillTown(server::Call& call, int objects) {
    server::Player& player = call.Player;
    // A town of this size is a player's who knows the game.
    KnowTheGame(call);
    player.Lands.Set(server::LandKind::Tessara, LandSize);
    // A player who has grown a town this big knows the game: no story of the tutorial stands over it.
    player.Goods.Set(server::GoodsType::TutoBit, (std::int64_t{1} << 31) - 1);
    while (player.Decos.All().size() > 0)
        player.Decos.Remove(player.Decos.All().front().Idx);
    server::MoveTo(player.EtcBuilds.Edit(1), {RowX, RowY});
    for (int i = 1; i <= Workshops; ++i)
        server::Place(call, server::ItemType::Builds, 1000 + i, server::LandKind::Tessara,
                      {RowX + i * WorkshopSize, RowY});
    server::MoveTo(player.EtcBuilds.Edit(2), {RowX + (Workshops + 1) * WorkshopSize, RowY});

    std::vector<server::Spot> free;
    for (int x = 0; x < LandSize; ++x) {
        for (int y = 0; y < LandSize; ++y) {
            if (y < RowY || y >= RowY + WorkshopSize || x < RowX || x >= RowX + (Workshops + 2) * WorkshopSize)
                free.push_back({x, y});
        }
    }
    const std::size_t decorations = objects - Workshops - 2;
    for (std::size_t i = 0; i < decorations; ++i) {
        server::Place(call, server::ItemType::Decos, SmallDecorations[i % SmallDecorations.size()],
                      server::LandKind::Tessara, free[i * free.size() / decorations]);
    }
    PutFleetToSea(call);
    MakeFriends(call);
}

/// A full history: as many lines of every kind as the chat keeps, the players' lines longer than most.
void HearFullChat() {
    SocketManager& transport = SocketManager::Instance();
    const auto count = static_cast<int>(SocketManager::ChatCountMax) + 1;
    for (int i = 0; i < count; ++i) {
        transport.SetChannelIdx(1 + i % 999);
        for (const chat::SendType type : {chat::TO_CHANNEL, chat::TO_USER}) {
            chat::ChatRecvMessage line;
            line.set_send_type(type);
            line.set_nick_name("Lucia");
            line.set_messages(i % 7 == 0 ? ChattingManager::GetEmoMsg(i % 16)
                                         : Format("Line {0}: who has spare wool and salt for the harbour today?", i));
            line.mutable_send_user_info()->set_userid(1000 + i % 5);
            line.mutable_send_user_info()->set_nick_name(Format("Sailor {0}", i % 5));
            line.mutable_send_user_info()->set_iconidx(1 + i % 9);
            transport.AddChatData(std::make_shared<ChatData>(line));
        }
        chat::NoticeInfoProtobuf lucky;
        lucky.set_notice_type(chat::Info);
        lucky.set_nick_name("Tomasz");
        lucky.set_item_type(1);
        lucky.set_item_idx(6);
        lucky.set_item_value(1 + i % 9);
        transport.AddChatData(std::make_shared<ChatData>(lucky));
    }
}

/// The biggest town at the widest zoom, or a smaller one, with a finger that can go round the middle of the window.
class Town {
public:
    Town(const std::string& folder, int width, int height) : play_(folder, width, height) {
        play_.UntilReady();
        play_.EnterTown();
        play_.Until([] { return SocketManager::Instance().CheckConnect(); }, "the chat link");
        HearFullChat();
        // Out to the widest zoom, which glides there and then saves itself: both are over before anything is
        // measured, since a player who pans has not always just zoomed.
        Input::Get().Scroll(-30);
        const TouchCamera& camera = *CameraManager::Instance().TouchCamera;
        play_.Until([&camera] { return camera.CamZoom() == camera.CamZoomMax; }, "the widest zoom");
        Preferences::Get().Flush();
        // What opened late would stand over what is measured.
        if (play_.PutAway())
            play_.For(SettleSeconds);
    }

    Play& GetPlay() { return play_; }

    /// Moves the finger that is down round the middle of the window, in real time, and logs the frames.
    FrameLog Circle(double seconds) {
        FrameLog log;
        const double start = NowMs();
        play_.Run(
            [&] {
                log.Record(play_.GetEngine());
                const auto angle = static_cast<float>((NowMs() - start) / 1000 * 2);
                Input::Get().Move(0, Screen::Get().Size() / 2.0f + Vec2(240 * std::cos(angle), 120 * std::sin(angle)));
                return NowMs() - start < seconds * 1000;
            },
            "the circle");
        return log;
    }

    /// A finger down on the open sea, round the whole land and up again; the town glides on a little after.
    FrameLog Pan(double seconds) {
        Press(Vec2(330, 600));
        FrameLog log = Circle(seconds);
        Input::Get().Release(0, Vec2(330, 600));
        return log;
    }

    void Press(Vec2 point) {
        Input::Get().Press(0, point);
        play_.NextFrame();
    }

private:
    Play play_;
};

bool Opened() {
    const Main* main = Scene::Get().Find<Main>();
    return UIManager::Instance().get_UIStackCount() > 0 || (main && main->State == MainState::Build);
}

/// From the tap that opens it to the end of the first frame that shows it with its replies in. Each is opened for the
/// first time, so reading its template, shaping its texts and decoding its pictures count.
double SlowestOpening(Town& town) {
    Play& play = town.GetPlay();
    const auto tapOn = [&](const char* button) {
        return [&play, button] {
            const auto aim = drive::AimAt(button);
            if (!aim.Point)
                throw std::runtime_error(Format("cannot tap {0}: {1}", button, aim.Obstacle));
            Input::Get().Press(0, *aim.Point);
            play.NextFrame();
            Input::Get().Release(0, *aim.Point);
        };
    };
    std::vector<std::function<void()>> openers{tapOn("BtnStorage"), tapOn("BtnOption")};
    for (const MarketTab tab : {MarketTab::Buildings, MarketTab::BuildTree, MarketTab::Decos, MarketTab::Lands})
        openers.emplace_back([tab] { UIMarket::GoTo(tab); });
    openers.emplace_back([] { Main::Instance().SetBuildMode(); });

    double slowest = 0;
    for (const auto& open : openers) {
        // What the town's replies open meanwhile (a level reached, a gift) would cover the buttons.
        if (play.PutAway())
            play.For(SettleSeconds);
        const double start = NowMs();
        open();
        play.Until([] { return Opened() && !OutsideWait::Any(); }, "the screen");
        slowest = std::max(slowest, NowMs() - start);
        Input::Get().PressBack();
        play.Until([] { return !Opened(); }, "the town");
        // The HUD that comes back asks the server what to put up; its answer comes before the next opening.
        play.Until([] { return !OutsideWait::Any(); }, "the replies to the HUD");
        play.For(BetweenScreensSeconds);
    }
    return slowest;
}

/// From the tap on the chat button, with the whole history heard as the town came up, to the end of the first frame
/// that shows it.
double ChatOpening(Town& town) {
    Play& play = town.GetPlay();
    const auto aim = drive::AimAt("BtnChat");
    if (!aim.Point)
        throw std::runtime_error("cannot tap the chat button: " + aim.Obstacle);
    const double start = NowMs();
    Input::Get().Press(0, *aim.Point);
    play.NextFrame();
    Input::Get().Release(0, *aim.Point);
    play.Until([] { return UIChatting::Instance() && !OutsideWait::Any(); }, "the chat");
    const double opened = NowMs() - start;
    Input::Get().PressBack();
    play.Until([] { return !Opened(); }, "the town");
    return opened;
}

double DragWork(Town& town) {
    Main::Instance().SetBuildMode();
    town.GetPlay().For(SettleSeconds);
    const auto aim = drive::AimAt(BuildingManager::Instance().GetBuilding(ItemType::Builds, Workshops / 2)->GetNode());
    if (!aim.Point)
        throw std::runtime_error("the building cannot be touched: " + aim.Obstacle);
    town.Press(*aim.Point);
    // In edit mode a press lifts the building at once.
    town.GetPlay().Until([] { return InputManager::Instance().IsSelectBuild(); }, "the building to be lifted");
    town.GetPlay().For(SettleSeconds);
    const FrameLog drag = town.Circle(PanSeconds / 2);
    drag.Write("drag");
    return drag.WorkPercentile(99);
}

} // namespace

namespace task {

void Found(const std::string& folder, int objects) {
    // Placed an hour ago, so that every workshop has finished by the time the town is measured.
    constexpr int HoursAgo = 1;
    if (objects > 0)
        FoundTown(
            folder, [objects](server::Call& call) { FillTown(call, objects); }, HoursAgo);
    else
        FoundTown(folder, [](server::Call&) {});
    Report("founded", objects);
}

void BiggestTown(const std::string& folder) {
    Town town(folder, 1280, 720);
    const int objects = static_cast<int>(BuildingManager::Instance().BuildingDic.size());
    if (ShipManager::Instance().ShipDataDic.size() != Berths)
        throw std::runtime_error("the harbour is not full");
    const FrameLog pan = town.Pan(PanSeconds);
    pan.Write("town");
    Report("town_main_ms", pan.WorkPercentile(99));
    Report("median_ms", pan.WorkPercentile(50));
    Report("town_draw_calls", static_cast<double>(town.GetPlay().GetEngine().Drawn().Batches().size()));
    Report("peak_town_mib", PeakMib());
    town.GetPlay().For(SettleSeconds);
    Report("screen_open_ms", SlowestOpening(town));
    Report("chat_screen_open_ms", ChatOpening(town));
    Report("drag_work_ms", DragWork(town));
    Report("objects", objects);
}

void Pan(const std::string& folder) {
    Town town(folder, 1280, 720);
    const FrameLog pan = town.Pan(PanSeconds / 3);
    pan.Write("pan");
    Report("median_ms", pan.WorkPercentile(50));
}

void FullHd(const std::string& folder) {
    Town town(folder, 1920, 1080);
    const FrameLog pan = town.Pan(PanSeconds);
    pan.Write("1080");
    Report("town_fps_1080", pan.FramesPerSecond());
    Report("town_gap_1080_ms", pan.LongestGapMs());
}

} // namespace task
} // namespace bench
