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

} // namespace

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
    timer_ = {};
    isFinished_ = false;
    isUpdateState = false;
    BtnNotice->GetNode().SetActive(false);
    BtnProduct->GetNode().SetActive(false);
    GetNode().SetActive(false);
}

void UIBuildingNotice::SetBuildingEdit(bool isEditMode) {
    const bool isUpdate = !isEditMode && Main::Instance().State == MainState::Town;
    GetNode().SetActive(isUpdate);
    if (TargetBuilding && isUpdate && timer_.Kind() != TimeKind::Max)
        SetTimeKind(timer_.Kind(), TargetBuilding->BuildingData->KindEndTime);
}

void UIBuildingNotice::LateUpdate() {
    const Building* building = TargetBuilding;
    if (!building)
        return;
    const BuildingData& record = *building->BuildingData;
    if (timer_.Differs(record))
        SetTimeKind(record.TimeKind, record.KindEndTime);
    if (isUpdateState && timer_.Tick() && record.TimeKindComplete())
        SetEndTimeOver();
    const bool collects = isFinished_ && (record.ItemType != ItemType::Decos ||
                                          WorldUIManager::Instance().StarNotices.Admits(building->NotiPos));
    BtnProduct->GetNode().SetActive(collects);

    // Most notices show nothing, and need no place.
    const bool isIdle = BtnNotice->GetNode().ActiveSelf();
    if (isIdle)
        BtnNotice->GetNode().SetLocalScale(PulseScale());
    if (isIdle || collects)
        Overlays::PlaceOver(GetNode(), building->NotiPos);
}

void UIBuildingNotice::SetTimeKind(TimeKind timeKind, DateTime kindEndTime) {
    timer_.Show(timeKind, kindEndTime);
    const bool isRunning = timeKind == TimeKind::InBuild || timeKind == TimeKind::InProgress;
    if (!isRunning && timeKind != TimeKind::Wait)
        return;
    const bool produces = TargetBuilding->BuildingData->ItemType == ItemType::Builds;
    isUpdateState = isRunning;
    isFinished_ = false;
    BtnNotice->GetNode().SetActive(produces && !isRunning);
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
