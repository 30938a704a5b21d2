#pragma once

#include "core/Game.h"

namespace game {

/// The base of every list row.
class ListItem : public Component {
public:
    /// For a row's own one-time set-up.
    bool IsInit = false;

    Node& ThisRectTransform() const { return GetNode(); }
    bool IsView() const { return GetNode().ActiveSelf(); }
    virtual void SetActive(bool isView) { GetNode().SetActive(isView); }
};

} // namespace game
