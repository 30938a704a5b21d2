/*
 * Shows one attack's outcome as digits or a word and throws it off the ship. Init picks what is
 * shown, and SetPosition then starts the flight and the fades. Init has to run first, because
 * showing a word kills the fade on its image and makes it opaque again.
 */
#include "voyage/battle/UIBattleLog.h"

#include "core/ResourceManager.h"
#include "engine/canvas/Layout.h"
#include "engine/tween/Tween.h"
#include "ui/motion/TransManager.h"
#include "voyage/BattleLogData.h"
#include "voyage/battle/UIBattle.h"
#include "voyage/battle/UIBattleHealLog.h"

#include <random>

namespace game {
namespace {
constexpr Vec3 Arc{100, 30, 0};
// Arc and Fall are both offsets from the start: a start of (200, 300) gives a middle of (300, 330)
// and an end of (350, -150).
constexpr Vec3 Fall{150, -450, 0};
constexpr float FlySeconds = 2;
constexpr float FadeSeconds = 1.5f;

/// Where over its ship a number appears; only the look depends on it.
Vec3 Scatter() {
    static std::minstd_rand chance(17);
    return {std::uniform_real_distribution<float>(-100, 100)(chance),
            std::uniform_real_distribution<float>(30, 60)(chance), 0};
}

void ShowWord(Image& image, std::string_view sprite) {
    // A fade left from an earlier showing would go on lowering the alpha set below.
    Tweens::Kill(image);
    image.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Battle, sprite));
    image.SetNativeSize();
    image.Color.A = 1;
    image.GetNode().SetActive(true);
}

} // namespace

REGISTER_COMPONENT(UIBattleLog);

void UIBattleLog::Init(const AttackLog& attack) {
    if (attack.Atk != 0) {
        ImgStr->GetNode().SetActive(attack.IsCritical);
        if (attack.IsCritical)
            ShowWord(*ImgStr, "critical");
        UIBattleHealLog::ShowDigits(*RectTrNums, ImgNums, "rrr", attack.Atk);
    } else {
        // The digits of an earlier hit have faded out by now.
        ShowWord(*ImgStr, "miss");
    }
    Layout::Rebuild(GetNode());
}

void UIBattleLog::SetPosition(Vec3 worldPosition) {
    const Vec3 q = UIBattle::ToScreen(worldPosition) + Scatter();
    const Vec3 start(q.x, q.y, 0);
    GetNode().SetPosition(start);
    TransAni::position(GetNode())
        .SetMidValue(start + Arc)
        .set(false, start + Fall, FlySeconds, TransType::easeOutCubic);
    // After a hit that was not critical the word is inactive, so there is nothing to fade.
    if (ImgStr->GetNode().ActiveSelf())
        Tweens::Fade(*ImgStr, 0, FadeSeconds).SetUnscaled();
    UIBattleHealLog::FadeShown(ImgNums);
}

} // namespace game
