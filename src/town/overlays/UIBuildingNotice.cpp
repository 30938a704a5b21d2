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

/// Every notice made, in the order they were made: the crowd of star notices is asked in the same order each frame.
engine::Roster<UIBuildingNotice> roster;

} // namespace

REGISTER_COMPONENT(UIBuildingNotice);

void UIBuildingNotice::OnCreate() {
    roster.Join(*this);
    BtnNotice->AddOnPointClick([this] { OnCilckNotice(); });
    BtnProduct->AddOnPointClick([this] { OnCilckNotice(); });
    SetNotice(nullptr);
}

void UIBuildingNotice::OnDestroy() {
    roster.Leave(*this);
}

void UIBuildingNotice::LateUpdateAll() {
    NoticeCrowd& crowd = WorldUIManager::Instance().StarNotices;
    WalkAhead(
        roster.Members(),
        [&](UIBuildingNotice& notice) {
            if (!notice.isUpdate)
                return;
            // Where a fault is reported is made only when there is one: thousands of notices are walked.
            try {
                notice.Follow(crowd);
            } catch (const std::exception& error) {
                Faults::Report(notice.GetNode().Path(), error.what());
            }
        },
        [](const UIBuildingNotice& notice) {
            if (const Building* building = notice.TargetBuilding)
                __builtin_prefetch(building->BuildingData.get());
        },
        [](const UIBuildingNotice& notice) { notice.TargetBuilding.Prefetch(); });
}

void UIBuildingNotice::SetNotice(Building* building) {
    TargetBuilding = building;
    if (building)
        return;
    timer_ = {};
    isFinished_ = false;
    isUpdateState = false;
    isUpdate = false;
    SetIdle(false);
    BtnProduct->GetNode().SetActive(collects_ = false);
    GetNode().SetActive(shown_ = false);
}

void UIBuildingNotice::SetBuildingEdit(bool isEditMode) {
    isUpdate = !isEditMode && Main::Instance().State == MainState::Town;
    if (!isUpdate)
        Show(false);
    if (TargetBuilding && isUpdate && timer_.Kind() != TimeKind::Max)
        SetTimeKind(timer_.Kind(), TargetBuilding->BuildingData->KindEndTime);
}

void UIBuildingNotice::Follow(NoticeCrowd& crowd) {
    const Building* building = TargetBuilding;
    if (!building)
        return;
    const BuildingData& record = *building->BuildingData;
    if (timer_.Differs(record))
        SetTimeKind(record.TimeKind, record.KindEndTime);
    if (isUpdateState && timer_.Tick() && record.TimeKindComplete())
        SetEndTimeOver();
    Show(isFinished_ && (record.ItemType != ItemType::Decos || crowd.Admits(building->NotiPos)));

    // Most notices show nothing, and need no place.
    if (isIdle_)
        BtnNotice->GetNode().SetLocalScale(PulseScale());
    if (isIdle_ || collects_)
        Overlays::PlaceOver(GetNode(), building->NotiPos);
}

void UIBuildingNotice::SetIdle(bool idle) {
    isIdle_ = idle;
    BtnNotice->GetNode().SetActive(idle);
}

void UIBuildingNotice::Show(bool collects) {
    if (collects != collects_)
        BtnProduct->GetNode().SetActive(collects_ = collects);
    if (const bool shows = isUpdate && (isIdle_ || collects_); shows != shown_)
        GetNode().SetActive(shown_ = shows);
}

void UIBuildingNotice::SetTimeKind(TimeKind timeKind, DateTime kindEndTime) {
    timer_.Show(timeKind, kindEndTime);
    const bool isRunning = timeKind == TimeKind::InBuild || timeKind == TimeKind::InProgress;
    if (!isRunning && timeKind != TimeKind::Wait)
        return;
    const bool produces = TargetBuilding->BuildingData->ItemType == ItemType::Builds;
    isUpdateState = isRunning;
    isFinished_ = false;
    SetIdle(produces && !isRunning);
    TargetBuilding->SetBuildAni(produces && isRunning);
}

void UIBuildingNotice::SetEndTimeOver() {
    const auto row = TargetBuilding->BuildingData->BaseData.As<BuildingTableData>();
    isUpdateState = false;
    ImgProduct->SetSprite(Overlays::ItemIcon(row ? row->ProductItem.Idx : static_cast<int>(GoodsType::DevExp)));
    isFinished_ = true;
    TargetBuilding->SetBuildAni(false);
}

void UIBuildingNotice::OnCilckNotice() {
    if (TargetBuilding)
        TargetBuilding->OnClickBuildingAction();
}

} // namespace game
