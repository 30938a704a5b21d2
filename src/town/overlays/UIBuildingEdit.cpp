/*
 * Keeps a command bar over its target building and passes taps on its buttons to the building that
 * the manager has selected. SetTargetTr sets the target and which buttons show; LateUpdate then
 * places the bar each frame and pushes it back inside the safe area.
 */
#include "town/overlays/UIBuildingEdit.h"

#include "engine/host/Screen.h"
#include "town/BuildingManager.h"
#include "town/edit/UIBuildEdit.h"
#include "town/overlays/Overlays.h"

namespace game {
namespace {

// The selection is looked up at each tap, so bindings made once in OnCreate serve every later
// building.
void Bind(CustomButton& button, BuildCommand command) {
    button.AddOnPointClick([command] {
        if (Building* selected = BuildingManager::Instance().SelectBuilding)
            selected->SetBuildingModeCmd(command);
    });
}

/// The commands stay within reach when their building is at the screen's edge, or beyond it.
void KeepOnScreen(Node& node) {
    const Rect rect = node.WorldRect();
    const Rect screen = Screen::Get().SafeArea();
    // Per axis, the overshoot past the low edge plus that past the high one, each 0 when inside.
    // With a screen from 0 to 1000, a bar from 950 to 1050 moves by min(1000 - 1050, 0) = -50.
    const Vec2 shift = glm::max(screen.Min() - rect.Min(), Vec2(0)) + glm::min(screen.Max() - rect.Max(), Vec2(0));
    node.SetPosition(Vec2(node.Position()) + shift);
}

} // namespace

REGISTER_COMPONENT(UIBuildingEdit);

void UIBuildingEdit::OnCreate() {
    Bind(*BtnBuild, BuildCommand::Build);
    Bind(*BtnRotate, BuildCommand::Rotate);
    Bind(*BtnCancel, BuildCommand::Cancel);
    Bind(*BtnSell, BuildCommand::Sell);
    Bind(*BtnPutBuild, BuildCommand::PutIn);
}

void UIBuildingEdit::SetTargetTr(bool editMode, Building* building) {
    targetBuilding = building;
    if (!building)
        return;
    if (UIBuildEdit* screen = UIBuildEdit::Instance()) {
        screen->set_PrePutinBuild({});
        screen->set_AllSellBuild({});
    }
    const BuildingData& record = *building->BuildingData;
    // A stored copy counts as not yet placed even in edit mode, so it gets Cancel instead of Sell.
    const bool isPlaced = editMode && !record.IsStoredCopy();
    BtnCancel->GetNode().SetActive(!isPlaced);
    BtnSell->GetNode().SetActive(isPlaced);
    BtnPutBuild->GetNode().SetActive(isPlaced && record.ItemType != ItemType::Etc_Builds);
    BtnRotate->GetNode().SetActive(!record.IsPathTile());
}

void UIBuildingEdit::LateUpdate() {
    if (!targetBuilding)
        return;
    Overlays::PlaceOver(GetNode(), Overlays::TopOf(*targetBuilding));
    KeepOnScreen(GetNode());
}

} // namespace game
