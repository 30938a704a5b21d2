#pragma once

#include "core/Game.h"

namespace game {

/// The roots of the world overlays, the screens and the popups.
std::vector<Node*> InterfaceRoots();

/// Switches off every control of one kind in the interface, and later those same ones back on. A story takes over the
/// input with it.
template <class T>
class AllScriptEnableData {
public:
    void set_AllBtnEnable(bool enable) {
        if (enable)
            SwitchOn();
        else
            SwitchOff();
    }

    /// Switches back on those of them within `root`.
    void SwitchOnWithin(const Node& root) {
        std::erase_if(EnableBtnQue, [&](const Handle<T>& control) {
            if (!control || !control->GetNode().IsWithin(root))
                return false;
            control->SetEnabled(true);
            return true;
        });
    }

private:
    void SwitchOff() {
        for (const Node* root : InterfaceRoots()) {
            for (T* control : root->GetAllInChildren<T>()) {
                if (control->Enabled())
                    EnableBtnQue.emplace_back(control);
                control->SetEnabled(false);
            }
        }
    }

    void SwitchOn() {
        for (T* control : std::exchange(EnableBtnQue, {})) {
            if (control)
                control->SetEnabled(true);
        }
    }

    std::vector<Handle<T>> EnableBtnQue;
};

} // namespace game
