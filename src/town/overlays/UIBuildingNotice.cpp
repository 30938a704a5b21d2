#include "town/overlays/UIBuildingNotice.h"

#include "core/Main.h"
#include "data/rows/BuildingTableData.h"
#include "engine/tween/Easing.h"
#include "town/Building.h"
#include "town/WorldUIManager.h"
#include "town/overlays/Overlays.h"

namespace game {
namespace {

constexpr float PulseLargest = 0.8f;
constexpr float PulseSmallest = 0.55f;
constexpr double PulseSeconds = 0.5;

/// Taken from the clock, so that a town full of idle buildings needs no tween for each.
float PulseScale() {
    const auto swing = static_cast<float>(1 - std::abs(std::fmod(Time::Now / PulseSeconds, 2) - 1));
    return Lerp(PulseLargest, PulseSmallest, ease::OutQuad(swing));
}

std::size_t gaps = 0;

} // namespace

/// Every notice made, in the order they were made: the crowd of star notices is asked in the same order each frame.
std::vector<UIBuildingNotice::State> UIBuildingNotice::states;

REGISTER_COMPONENT(UIBuildingNotice);

UIBuildingNotice::State& UIBuildingNotice::Own() const {
    return states.at(slot_);
}

void UIBuildingNotice::CloseGaps() {
    std::erase_if(states, [](const State& state) { return !state.Notice; });
    gaps = 0;
    for (std::size_t slot = 0; slot < states.size(); ++slot)
        states[slot].Notice->slot_ = slot;
}

void UIBuildingNotice::OnCreate() {
    // Nobody may be walking the notices (minimised, or no camera), so the gaps are also closed here.
    if (gaps > states.size() / 2)
        CloseGaps();
    slot_ = states.size();
    states.push_back({.Notice = this});
    BtnNotice->AddOnPointClick([this] { OnCilckNotice(); });
    BtnProduct->AddOnPointClick([this] { OnCilckNotice(); });
    SetNotice(nullptr);
}

void UIBuildingNotice::OnDestroy() {
    Own() = {};
    ++gaps;
}

void UIBuildingNotice::LateUpdateAll() {
    if (gaps > 0)
        CloseGaps();
    NoticeCrowd& crowd = WorldUIManager::Instance().StarNotices;
    constexpr std::size_t Ahead = 16;
    // By place, and with the size read each time: a notice that changes may make others.
    for (std::size_t place = 0; place < states.size(); ++place) {
        if (place + Ahead < states.size()) {
            const State& later = states[place + Ahead];
            later.Target.Prefetch();
            __builtin_prefetch(later.Record.get());
        }
        if (!states[place].Notice || !states[place].isUpdate)
            continue;
        // Where a fault is reported is made only when there is one: thousands of notices are walked.
        try {
            Follow(place, crowd);
        } catch (const std::exception& error) {
            if (UIBuildingNotice* notice = states[place].Notice)
                Faults::Report(notice->GetNode().Path(), error.what());
        }
    }
}

void UIBuildingNotice::SetNotice(Building* building) {
    TargetBuilding = building;
    State& state = Own();
    state.Target = building;
    state.Record = building ? building->BuildingData : nullptr;
    state.Point = building ? building->NotiPos : Vec3(0);
    if (building)
        return;
    state.Timer = {};
    state.isFinished = false;
    state.isUpdateState = false;
    state.isUpdate = false;
    SetIdle(false);
    BtnProduct->GetNode().SetActive(state.collects = false);
    GetNode().SetActive(state.shown = false);
}

void UIBuildingNotice::SetBuildingEdit(bool isEditMode) {
    State& state = Own();
    state.isUpdate = !isEditMode && Main::Instance().State == MainState::Town;
    if (!state.isUpdate)
        Show(false);
    if (TargetBuilding && state.isUpdate && state.Timer.Kind() != TimeKind::Max)
        SetTimeKind(state.Timer.Kind(), TargetBuilding->BuildingData->KindEndTime);
}

void UIBuildingNotice::Follow(std::size_t place, NoticeCrowd& crowd) {
    // The notice itself is called only where something changes or shows. What it is called for may make notices, so
    // its state is looked up again after each call.
    const auto state = [place]() -> State& { return states[place]; };
    if (!state().Target || !state().Record)
        return;
    const auto record = [&state]() -> const BuildingData& { return *state().Record; };
    if (state().Timer.Differs(record()))
        state().Notice->SetTimeKind(record().TimeKind, record().KindEndTime);
    if (state().Notice && state().isUpdateState && state().Timer.Tick() && record().TimeKindComplete())
        state().Notice->SetEndTimeOver();
    if (!state().Notice)
        return;
    const bool collects = state().isFinished && (record().ItemType != ItemType::Decos || crowd.Admits(state().Point));
    if (collects != state().collects || (state().isUpdate && (state().isIdle || collects)) != state().shown)
        state().Notice->Show(collects);

    // Most notices show nothing, and need no place.
    if (state().isIdle)
        state().Notice->BtnNotice->GetNode().SetLocalScale(PulseScale());
    if (state().isIdle || state().collects)
        Overlays::PlaceOver(state().Notice->GetNode(), state().Point);
}

void UIBuildingNotice::SetIdle(bool idle) {
    Own().isIdle = idle;
    BtnNotice->GetNode().SetActive(idle);
}

void UIBuildingNotice::Show(bool collects) {
    State& state = Own();
    if (collects != state.collects)
        BtnProduct->GetNode().SetActive(state.collects = collects);
    if (const bool shows = state.isUpdate && (state.isIdle || state.collects); shows != state.shown)
        GetNode().SetActive(state.shown = shows);
}

void UIBuildingNotice::SetTimeKind(TimeKind timeKind, DateTime kindEndTime) {
    State& state = Own();
    state.Timer.Show(timeKind, kindEndTime);
    const bool isRunning = timeKind == TimeKind::InBuild || timeKind == TimeKind::InProgress;
    if (!isRunning && timeKind != TimeKind::Wait)
        return;
    const bool produces = TargetBuilding->BuildingData->ItemType == ItemType::Builds;
    state.isUpdateState = isRunning;
    state.isFinished = false;
    SetIdle(produces && !isRunning);
    TargetBuilding->SetBuildAni(produces && isRunning);
}

void UIBuildingNotice::SetEndTimeOver() {
    const auto row = TargetBuilding->BuildingData->BaseData.As<BuildingTableData>();
    Own().isUpdateState = false;
    ImgProduct->SetSprite(Overlays::ItemIcon(row ? row->ProductItem.Idx : static_cast<int>(GoodsType::DevExp)));
    Own().isFinished = true;
    TargetBuilding->SetBuildAni(false);
}

void UIBuildingNotice::OnCilckNotice() {
    if (TargetBuilding)
        TargetBuilding->OnClickBuildingAction();
}

} // namespace game
