#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"

namespace game {

class AttackLog;

/// A hit's damage, with the word for a critical or a miss, flung off its ship along a curve.
class UIBattleLog : public Component {
public:
    void Init(const AttackLog& attack);
    void SetPosition(Vec3 worldPosition);

    Bound<Image> ImgStr{this, "ImgStr"};
    Bound<Node> RectTrNums{this, "Nums"};
    std::vector<Image*> ImgNums;
};

} // namespace game
