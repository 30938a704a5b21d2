#pragma once

#include "core/Game.h"

#include <any>

namespace game {

/// The base of a tab page inside a screen. Its screen drives it; the screen stack never does.
class UIContentBase : public Component {
public:
    bool IsInit = false;

    virtual void Init() { IsInit = true; }
    /// For a page that is opened on something.
    virtual void InitWith(const std::any& /*data*/) { IsInit = true; }
    virtual void Release() {}
    virtual void SetAcitve(bool active) { GetNode().SetActive(active); }
};

} // namespace game
