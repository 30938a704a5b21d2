#include "base/Clock.h"
#include "bench/Figures.h"
#include "bench/Run.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "market/UIMarket.h"
#include "server/LocalServer.h"
#include "server/town/Placement.h"
#include "shell/options/UIOption.h"
#include "tests/support/TownRoad.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/InputManager.h"
#include "town/storage/UIStorage.h"
#include "ui/UIManager.h"

#include <stdexcept>

namespace bench {
namespace {

using namespace game;

constexpr int LandSize = 56;
constexpr float FrameSeconds = 1.0f / 30;
constexpr int WorkFrames = 600;
constexpr int RasterFrames = 30;

// The warehouse and the workshops stand in a row across the middle of the land; one-cell decorations fill the rest.
constexpr int Workshops = 6;
constexpr int WorkshopSize = 4;
constexpr int RowX = 14, RowY = 26;
constexpr std::array SmallDecorations{101, 102, 103, 104, 105, 601};

void FillTown(server::Call& call, int objects) {
    server::Player& player = call.Player;
    player.Lands.Set(server::LandKind::Tessara, LandSize);
    while (player.Decos.All().size() > 0)
        player.Decos.Remove(player.Decos.All().front().Idx);
    server::MoveTo(player.EtcBuilds.Edit(1), {RowX, RowY});
    for (int i = 1; i <= Workshops; ++i)
        server::Place(call, server::ItemType::Builds, 1000 + i, server::LandKind::Tessara,
                      {RowX + i * WorkshopSize, RowY});

    std::vector<server::Spot> free;
    for (int x = 0; x < LandSize; ++x) {
        for (int y = 0; y < LandSize; ++y) {
            if (y < RowY || y >= RowY + WorkshopSize || x < RowX || x >= RowX + (Workshops + 1) * WorkshopSize)
                free.push_back({x, y});
        }
    }
    const std::size_t decorations = objects - Workshops - 1;
    for (std::size_t i = 0; i < decorations; ++i) {
        server::Place(call, server::ItemType::Decos, SmallDecorations[i % SmallDecorations.size()],
                      server::LandKind::Tessara, free[i * free.size() / decorations]);
    }
}

/// A town of that many objects, each with a notice, at the widest zoom.
class Town {
public:
    explicit Town(int objects) {
        {
            Run founding(folder_.Path, Run::Output::None);
            drive::EnterTown(founding.Play);
            founding.App.Server().WithPlayer(UserDataManager::Instance().UserID,
                                             [objects](server::Call& call) { FillTown(call, objects); });
        }
        Clock::Advance(TimeSpan::FromHours(1));
        run_.emplace(folder_.Path, Run::Output::None);
        drive::EnterTown(Play());
        Play().Wheel(-30);
        Play().Wait(1);
        if (std::ssize(BuildingManager::Instance().BuildingDic) != objects)
            throw std::runtime_error("the town is not as big as it should be");
    }

    drive::Driver& Play() { return run_->Play; }
    const DrawList& Drawn() { return run_->App.GetEngine().Drawn(); }

    /// One frame's own work.
    double Frame() {
        return WorkMs([this] { Play().Frames(); });
    }

    /// A frame in which the finger that is down moves on round the middle of the window.
    double CircleOn() {
        const float angle = static_cast<float>(step_++) * FrameSeconds * 2;
        Input::Get().Move(0, Screen::Get().Size() / 2.0f + Vec2(240 * std::cos(angle), 120 * std::sin(angle)));
        return Frame();
    }

    /// The own work of many such frames, least first.
    std::vector<double> Circle() {
        std::vector<double> work(WorkFrames);
        std::ranges::generate(work, [this] { return CircleOn(); });
        std::ranges::sort(work);
        return work;
    }

    /// Puts a finger down on the open sea.
    void StartPan() { Play().Press(Vec2(330, 600)); }

private:
    TemporaryDirectory folder_;
    std::optional<Run> run_;
    int step_ = 0;
};

double Percentile(const std::vector<double>& sorted, std::size_t percent) {
    return sorted.at(sorted.size() * percent / 100);
}

/// Whole frames, over the same frames' vertices handed to the renderer again. Each is timed until it is drawn, since
/// the renderer goes on drawing after it has been handed a frame.
double FrameOverFloor(Town& town) {
    Window window({.Offscreen = true});
    Renderer& renderer = window.GetRenderer();
    const auto rasterise = [&] {
        renderer.Draw(town.Drawn());
        renderer.Present();
        renderer.Finish();
    };
    rasterise();
    double whole = 0, floor = 0;
    for (int frame = 0; frame < RasterFrames; ++frame) {
        const double start = NowMs();
        town.CircleOn();
        rasterise();
        const double between = NowMs();
        rasterise();
        whole += between - start;
        floor += NowMs() - between;
    }
    return whole / floor;
}

/// Each is opened for the first time, so reading its template and shaping its texts count.
double SlowestOpening(Town& town) {
    UIManager& screens = UIManager::Instance();
    std::vector<std::function<void()>> openers{
        [&] { screens.OpenUI<UIStorage>(UIManager::Hash("path", "Storage")); },
        [&] { screens.OpenUI<UIOption>(UIManager::Hash("path", "Option")); },
    };
    for (const MarketTab tab : {MarketTab::Buildings, MarketTab::BuildTree, MarketTab::Decos, MarketTab::Lands})
        openers.emplace_back([tab] { UIMarket::GoTo(tab); });
    openers.emplace_back([] { Main::Instance().SetBuildMode(); });

    double slowest = 0;
    for (const auto& open : openers) {
        const double opening = WorkMs(open);
        slowest = std::max(slowest, opening + town.Frame());
        town.Play().Back();
        town.Play().Settle();
    }
    return slowest;
}

double DragWork(Town& town) {
    Main::Instance().SetBuildMode();
    town.Play().Press(BuildingManager::Instance().GetBuilding(ItemType::Builds, Workshops / 2)->GetNode());
    if (!InputManager::Instance().IsSelectBuild())
        throw std::runtime_error("the building was not lifted");
    return Percentile(town.Circle(), 99);
}

double MedianPanWork(int objects) {
    Town town(objects);
    town.StartPan();
    return Percentile(town.Circle(), 50);
}

} // namespace

void ReportTownFigures() {
    const double smallWork = MedianPanWork(300);
    Town town(3000);
    town.StartPan();
    const std::vector<double> work = town.Circle();
    const auto drawCalls = static_cast<double>(town.Drawn().Batches().size());
    const double overFloor = FrameOverFloor(town);
    town.Play().Release();
    const double opening = SlowestOpening(town);
    CameraManager::Instance().Init();

    Report("town_work_ms", Percentile(work, 99));
    Report("drag_work_ms", DragWork(town));
    Report("town_draw_calls", drawCalls);
    Report("frame_over_floor", overFloor);
    Report("growth_3000_over_300", Percentile(work, 50) / smallWork);
    Report("screen_open_ms", opening);
}

} // namespace bench
