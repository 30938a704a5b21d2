#pragma once

#include "data/rows/RowFwd.h"
#include "ui/UIBase.h"

namespace game {

/// The screen for moving and storing placed buildings.
// TODO(town): only what others call is declared.
class UIBuildEdit : public UISingleton<UIBuildEdit> {
public:
    void set_PrePutinBuild(RowPtr<BuildingBaseData>) {}
    void set_AllSellBuild(RowPtr<BuildingBaseData>) {}
};

} // namespace game
