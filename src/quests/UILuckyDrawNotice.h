#pragma once

#include "core/Game.h"

namespace game {

class LuckyDraw;

/// The marker over the barge: a free draw at home, or a slot to help with in a friend's town.
class UILuckyDrawNotice : public Component {
public:
    void set_Data();
    void Follow(Handle<LuckyDraw> luckyDraw) { target_ = std::move(luckyDraw); }

    BoundList<Node> m_allamIconObj{this, "Icon"};

private:
    void LateUpdate() override;

    Handle<LuckyDraw> target_;
};

} // namespace game
