/*
 * Shows a heal as a row of digit sprites that rises from a ship and fades. Init must come before
 * SetPosition, because the fade reaches only the digits that are already active. The two static
 * helpers work on the image list they are given and keep no state.
 */
#include "voyage/battle/UIBattleHealLog.h"

#include "core/ResourceManager.h"
#include "engine/canvas/Layout.h"
#include "engine/tween/Tween.h"
#include "ui/motion/TransManager.h"
#include "voyage/battle/UIBattle.h"

namespace game {
namespace {
constexpr Vec3 Rise{0, 100, 0};
constexpr float RiseSeconds = 2;
// Shorter than the rise, so the number has vanished half a second before it would stop moving.
constexpr float FadeSeconds = 1.5f;
} // namespace

REGISTER_COMPONENT(UIBattleHealLog);

void UIBattleHealLog::ShowDigits(Node& parent, std::vector<Image*>& images, std::string_view font,
                                 std::int64_t number) {
    // Images are reused, so all are hidden first: when 45 follows 120, the third digit must not
    // remain.
    for (Image* image : images)
        image->GetNode().SetActive(false);
    const std::string digits = std::to_string(number);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The list grows by one image at a time, so the index can equal its size but never pass
        // it.
        if (i == images.size()) {
            Image& image = parent.CreateChild(Format("Num{0}", i)).Add<Image>();
            image.RaycastTarget = false;
            images.push_back(&image);
        }
        Image& image = *images[i];
        // A fade left from the previous number would keep lowering the alpha that is restored
        // below.
        Tweens::Kill(image);
        // The digits of 45 in the font "yyy" load "yyy_4" and "yyy_5".
        image.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Battle,
                                                              Format("{0}_{1}", font, std::string(1, digits[i]))));
        image.SetNativeSize();
        image.Color.A = 1;
        image.GetNode().SetActive(true);
    }
}

void UIBattleHealLog::FadeShown(const std::vector<Image*>& images) {
    for (Image* image : images) {
        if (image->GetNode().ActiveSelf())
            Tweens::Fade(*image, 0, FadeSeconds).SetUnscaled();
    }
}

void UIBattleHealLog::Init(int healNum) {
    ShowDigits(*RectTrNums, ImgNums, "yyy", healNum);
    Layout::Rebuild(GetNode());
}

void UIBattleHealLog::SetPosition(Vec3 worldPosition) {
    // Converted once, so the number keeps rising from this point even if the ship or the camera
    // moves on.
    const Vec3 start = UIBattle::ToScreen(worldPosition);
    GetNode().SetPosition(start);
    TransAni::position(GetNode()).set(false, start + Rise, RiseSeconds, TransType::easeOutCubic);
    FadeShown(ImgNums);
}

} // namespace game
