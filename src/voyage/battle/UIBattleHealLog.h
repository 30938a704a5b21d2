#pragma once

#include "core/Game.h"
#include "engine/canvas/Image.h"

namespace game {

/// A heal's number, which rises from its ship and fades.
class UIBattleHealLog : public Component {
public:
    void Init(int healNum);
    void SetPosition(Vec3 worldPosition);

    Bound<Node> RectTrNums{this, "Nums"};
    std::vector<Image*> ImgNums;

    /// Shows the digits of the number in the sprites "<font>_<digit>", each image made when it is first needed.
    static void ShowDigits(Node& parent, std::vector<Image*>& images, std::string_view font, std::int64_t number);
    /// What a battle widget shows fades out on real time.
    static void FadeShown(const std::vector<Image*>& images);
};

} // namespace game
