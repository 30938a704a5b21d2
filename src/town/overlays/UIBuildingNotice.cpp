#include "town/overlays/UIBuildingNotice.h"

#include "core/Main.h"
#include "data/rows/BuildingTableData.h"
#include "engine/tween/Easing.h"
#include "town/Building.h"
#include "town/CameraManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/Overlays.h"

#include <limits>

namespace game {
namespace {

constexpr float PulseLargest = 0.8f;
constexpr float PulseSmallest = 0.55f;
constexpr double PulseSeconds = 0.5;
/// How far past the edges of the screen, in pixels at the notices' scale, a notice still gets its balloon: more
/// than a balloon reaches from the point it hangs from, so that one coming into view is drawn whole.
constexpr float ViewMargin = 200;

/// Taken from the clock, so that a town full of idle buildings needs no tween for each.
float PulseScale() {
    const auto swing = static_cast<float>(1 - std::abs(std::fmod(Time::Now / PulseSeconds, 2) - 1));
    return Lerp(PulseLargest, PulseSmallest, ease::OutQuad(swing));
}

std::size_t gaps = 0;
/// Counts the notices taken, so that of two in the same place in the drawing order the later is drawn over.
std::uint64_t taken = 0;

/// Where a balloon stands in the drawing order, and the balloons that show, in that order: they are the first
/// children of the notices' layer, ahead of those waiting in the pool.
struct Seating {
    int Order = 0;
    std::uint64_t Taken = 0;
    Handle<UIBuildingNotice> Balloon;

    bool operator<(const Seating& other) const {
        return Order != other.Order ? Order < other.Order : Taken < other.Taken;
    }
};
std::vector<Seating> seated;

void Unseat(const UIBuildingNotice* balloon) {
    std::erase_if(seated, [balloon](const Seating& seat) { return seat.Balloon.Get() == balloon || !seat.Balloon; });
}

void Seat(UIBuildingNotice& balloon, int order, std::uint64_t when) {
    Unseat(&balloon);
    const Seating seat{order, when, &balloon};
    const auto place = std::upper_bound(seated.begin(), seated.end(), seat);
    const auto index = static_cast<int>(place - seated.begin());
    seated.insert(place, seat);
    Node& node = balloon.GetNode();
    if (node.Parent() && index < node.Parent()->ChildCount())
        node.SetSiblingIndex(index);
}

} // namespace

/// Every notice taken, in the order they were taken: the crowd of star notices is asked in the same order each frame.
std::vector<BuildingNotice::State> BuildingNotice::states;

BuildingNotice::~BuildingNotice() {
    if (slot_ == Unused)
        return;
    // The scene is going, and its balloons with it.
    Unseat(Own().Balloon);
    Own() = {};
    ++gaps;
}

BuildingNotice::State& BuildingNotice::Own() const {
    return states.at(slot_);
}

void BuildingNotice::CloseGaps() {
    std::erase_if(states, [](const State& state) { return !state.Notice; });
    gaps = 0;
    for (std::size_t slot = 0; slot < states.size(); ++slot)
        states[slot].Notice->slot_ = slot;
}

void BuildingNotice::Take() {
    if (slot_ != Unused)
        return;
    // Nobody may be walking the notices (minimised, or no camera), so the gaps are also closed here.
    if (gaps > states.size() / 2)
        CloseGaps();
    slot_ = states.size();
    states.push_back({.Notice = this, .Order = std::numeric_limits<int>::max(), .Taken = ++taken});
}

void BuildingNotice::Release() {
    if (slot_ == Unused)
        return;
    GiveBackBalloon();
    Own() = {};
    ++gaps;
    slot_ = Unused;
}

void BuildingNotice::LateUpdateAll() {
    if (gaps > 0)
        CloseGaps();
    // First what each notice shows, then which of them show in view: the crowd needs to know how many ask it.
    int askers = 0;
    constexpr std::size_t Ahead = 16;
    // By place, and with the size read each time: a notice that changes may take others.
    for (std::size_t place = 0; place < states.size(); ++place) {
        if (place + Ahead < states.size()) {
            __builtin_prefetch(states[place + Ahead].Record.get());
        }
        if (!states[place].Notice || !states[place].isUpdate)
            continue;
        // Where a fault is reported is made only when there is one: thousands of notices are walked.
        try {
            Follow(place);
        } catch (const std::exception& error) {
            Report(states[place], error);
        }
        const State& state = states[place];
        askers += state.Notice && state.isFinished && state.isDeco;
    }

    NoticeCrowd& crowd = WorldUIManager::Instance().StarNotices;
    crowd.Begin(askers);
    // Without a camera everything is in view.
    const Camera* camera = CameraManager::Instance().MainCamera;
    constexpr float Everywhere = 1e30f;
    const Rect view = camera ? camera->VisibleRect() : Rect{-Everywhere, -Everywhere, 2 * Everywhere, 2 * Everywhere};
    const float pixel = camera ? camera->UnitsPerPixel() : 0;
    for (State& state : states) {
        if (!state.Notice || !state.isUpdate || !state.Record)
            continue;
        // Every finished decoration asks the crowd, in view or not, so that which of them show does not depend on
        // the camera's place.
        state.collects = state.isFinished && (!state.isDeco || crowd.Admits(state.Point));
        // Most notices show nothing, or lie off the screen, and need no balloon.
        bool inView = false;
        if (state.isIdle || state.collects) {
            const float margin = ViewMargin * pixel * std::max({1.0f, state.Scale.x, state.Scale.y});
            const Vec2 point = state.Point;
            inView = point.x >= view.X - margin && point.y >= view.Y - margin &&
                     point.x <= view.X + view.Width + margin && point.y <= view.Y + view.Height + margin;
        }
        if (!inView && !state.Balloon)
            continue;
        // Presenting runs no notice's code, so the array stays where it is.
        try {
            state.Notice->Present(inView);
        } catch (const std::exception& error) {
            Report(state, error);
        }
    }
}

void BuildingNotice::Report(const State& state, const std::exception& error) {
    const Node* where = state.Balloon ? &state.Balloon->GetNode() : state.Target ? &state.Target->GetNode() : nullptr;
    Faults::Report(where ? where->Path() : "BuildingNotices", error.what());
}

void BuildingNotice::Follow(std::size_t place) {
    // What a notice is called for may take notices, so its state is looked up again after each call.
    const auto state = [place]() -> State& { return states[place]; };
    if (!state().Target || !state().Record)
        return;
    const auto record = [&state]() -> const BuildingData& { return *state().Record; };
    if (state().Timer.Differs(record()))
        state().Notice->SetTimeKind(record().TimeKind, record().KindEndTime);
    if (state().Notice && state().isUpdateState && state().Timer.Tick() && record().TimeKindComplete())
        state().Notice->SetEndTimeOver();
}

void BuildingNotice::Present(bool inView) {
    State& state = Own();
    if (!inView)
        return GiveBackBalloon();
    UIBuildingNotice* balloon = state.Balloon;
    if (!balloon) {
        balloon = WorldUIManager::Instance().MakeBuildingNotice();
        if (!balloon)
            return;
        state.Balloon = balloon;
        balloon->SetNotice(state.Target);
        balloon->GetNode().SetLocalScale(state.Scale);
        Seat(*balloon, state.Order, state.Taken);
    }
    balloon->Show(state.isIdle, state.collects, state.Product);
    if (state.isIdle)
        balloon->Pulse(PulseScale());
    Overlays::PlaceOver(balloon->GetNode(), state.Point);
}

void BuildingNotice::GiveBackBalloon() {
    State& state = Own();
    if (UIBuildingNotice* balloon = state.Balloon) {
        Unseat(balloon);
        balloon->GetNode().SetAsLastSibling();
        WorldUIManager::Instance().ReleaseBuildingNotice(balloon);
    }
    state.Balloon = nullptr;
}

void BuildingNotice::SetNotice(Building* building) {
    State& state = Own();
    state.Target = building;
    state.Record = building ? building->BuildingData : nullptr;
    state.isDeco = state.Record && state.Record->ItemType == ItemType::Decos;
    state.Point = building ? building->NotiPos : Vec3(0);
    if (state.Balloon)
        state.Balloon->TargetBuilding = building;
    if (building)
        return;
    state.Timer = {};
    state.isFinished = false;
    state.isUpdateState = false;
    state.isUpdate = false;
    state.isIdle = false;
    state.collects = false;
    GiveBackBalloon();
}

void BuildingNotice::SetBuildingEdit(bool isEditMode) {
    State& state = Own();
    state.isUpdate = !isEditMode && Main::Instance().State == MainState::Town;
    if (!state.isUpdate)
        GiveBackBalloon();
    if (Building* building = state.Target; building && state.isUpdate && state.Timer.Kind() != TimeKind::Max)
        SetTimeKind(state.Timer.Kind(), building->BuildingData->KindEndTime);
}

void BuildingNotice::SetOrder(int order) {
    State& state = Own();
    state.Order = order;
    if (UIBuildingNotice* balloon = state.Balloon)
        Seat(*balloon, order, state.Taken);
}

void BuildingNotice::SetScale(Vec3 scale) {
    State& state = Own();
    state.Scale = scale;
    if (UIBuildingNotice* balloon = state.Balloon)
        balloon->GetNode().SetLocalScale(scale);
}

UIBuildingNotice* BuildingNotice::Balloon() const {
    return slot_ == Unused ? nullptr : Own().Balloon.Get();
}

bool BuildingNotice::ShowsIdle() const {
    return slot_ != Unused && Own().isUpdate && Own().isIdle;
}

bool BuildingNotice::ShowsHarvest() const {
    return slot_ != Unused && Own().isUpdate && Own().collects;
}

void BuildingNotice::SetTimeKind(TimeKind timeKind, DateTime kindEndTime) {
    State& state = Own();
    state.Timer.Show(timeKind, kindEndTime);
    const bool isRunning = timeKind == TimeKind::InBuild || timeKind == TimeKind::InProgress;
    if (!isRunning && timeKind != TimeKind::Wait)
        return;
    Building& building = *state.Target;
    const bool produces = building.BuildingData->ItemType == ItemType::Builds;
    state.isUpdateState = isRunning;
    state.isFinished = false;
    state.collects = false;
    state.isIdle = produces && !isRunning;
    building.SetBuildAni(produces && isRunning);
}

void BuildingNotice::SetEndTimeOver() {
    State& state = Own();
    Building& building = *state.Target;
    const auto row = building.BuildingData->BaseData.As<BuildingTableData>();
    state.isUpdateState = false;
    state.Product = Overlays::ItemIcon(row ? row->ProductItem.Idx : static_cast<int>(GoodsType::DevExp));
    state.isFinished = true;
    building.SetBuildAni(false);
}

REGISTER_COMPONENT(UIBuildingNotice);

void UIBuildingNotice::OnCreate() {
    BtnNotice->AddOnPointClick([this] { OnCilckNotice(); });
    BtnProduct->AddOnPointClick([this] { OnCilckNotice(); });
    SetNotice(nullptr);
}

void UIBuildingNotice::SetNotice(Building* building) {
    TargetBuilding = building;
    if (building)
        return;
    BtnNotice->GetNode().SetActive(false);
    BtnProduct->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void UIBuildingNotice::Show(bool idle, bool collects, const SpritePtr& product) {
    // Touches the nodes only when what shows changes.
    if (Node& notice = BtnNotice->GetNode(); notice.ActiveSelf() != idle)
        notice.SetActive(idle);
    if (Node& harvest = BtnProduct->GetNode(); harvest.ActiveSelf() != collects)
        harvest.SetActive(collects);
    if (collects && ImgProduct->GetSprite() != product)
        ImgProduct->SetSprite(product);
    if (const bool shows = idle || collects; GetNode().ActiveSelf() != shows)
        GetNode().SetActive(shows);
}

void UIBuildingNotice::Pulse(float scale) {
    BtnNotice->GetNode().SetLocalScale(scale);
}

void UIBuildingNotice::OnCilckNotice() {
    if (TargetBuilding)
        TargetBuilding->OnClickBuildingAction();
}

} // namespace game
