#pragma once

#include "engine/canvas/InputField.h"
#include "ui/PopupBase.h"

namespace game {

/// Removes the account, once the player has typed the exact phrase.
class PopupGDPRRemoveAccount : public PopupBase {
public:
    void Open() override;

private:
    static void OnClickRemove();

    Bound<CustomButton> m_RemoveBtn{this, "m_RemoveBtn"};
    Bound<CustomButton> m_NoBtn{this, "m_NoBtn"};
    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<Text> TxtPhrase{this, "TxtPhrase"};
};

} // namespace game
