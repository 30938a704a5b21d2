#pragma once

#include "ui/CustomButton.h"

namespace game {

/// The notice about withdrawing from a paid purchase that Korean law asks for. It shows in Korean only.
class CashWarningObj : public Component {
private:
    void OnCreate() override;

    Bound<CustomButton> m_DetailURLBtn{this, "BtnDetail"};
};

} // namespace game
