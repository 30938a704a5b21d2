/*
 * Folds and unfolds the HUD's menu. OnClickMenu flips activeMenu, then the bar, the buttons and
 * the menu's name move according to it. FanMenuButtons returns the delay of the last button to
 * start, which the name's fade uses for its own timing.
 */
#include "engine/tween/Tween.h"
#include "shell/hud/UIHud.h"
#include "ui/motion/TransManager.h"

namespace game {
namespace {

constexpr float MenuSeconds = 0.25f;
constexpr float NameFadeSeconds = 0.1f;
constexpr Vec2 BarSize{704.5f, 79};
constexpr float FirstEntryX = -122.5f;
constexpr float EntryPitch = 113;
constexpr float OvershootScale = 1.25f;
/// Small enough to hide behind the menu's button.
constexpr float FoldedScale = 0.5f;

Tween& Fade(CanvasGroup& group, float alpha) {
    return Tweens::To(
        group, [&] { return group.Alpha; }, [&](float now) { group.Alpha = now; }, alpha, NameFadeSeconds);
}

} // namespace

void UIHud::OnClickMenu() {
    activeMenu = !activeMenu;
    SlideMenuBar();
    const float lastStart = FanMenuButtons();

    // A fade from an earlier click is stopped first, or it would go on changing the same alpha.
    // The name returns only if the menu is folded when the fade ends.
    Tweens::Kill(*menuName_);
    menuName_->Alpha = 1;
    Fade(*menuName_, 0).OnComplete([this, lastStart] {
        if (!activeMenu)
            Fade(*menuName_, 1).SetDelay(lastStart + MenuSeconds);
    });
}

void UIHud::SlideMenuBar() {
    const auto follow = [this](Trans&) {
        // The dummy's scale drives the width: at scale 0.5 the bar is 1 + 704.5 * 0.5 = 353.25
        // wide.
        ImgMenuBar->SetSize({1 + BarSize.x * ObjMenuBarTransDummy->LocalScale().x, BarSize.y});
    };
    ObjMenuBarTransDummy->SetLocalScale(activeMenu ? 0.0f : 1.0f);
    ImgMenuBar->SetSize({activeMenu ? 0 : BarSize.x, BarSize.y});
    TransAni::Scale(*ObjMenuBarTransDummy)
        .set(true, Vec3(activeMenu ? 1 : 0), MenuSeconds, 0, TransType::linear, {}, follow, follow);
}

float UIHud::FanMenuButtons() {
    const auto settle = [this](Trans& trans) {
        // Runs when the stretch to 1.25 has ended, and springs the button back to its normal size.
        TransAni::Scale(trans.trsfrm()).set(true, Vec3(1), MenuSeconds, TransType::spring);
        gpsRemainTimeTx->GetNode().SetActive(activeMenu);
    };
    const int count = static_cast<int>(BtnMenuList.size());
    float delay = 0;
    // The farthest goes first, and each nearer one takes less time.
    for (int turn = 0; turn < count; ++turn) {
        const int place = count - 1 - turn;
        Node& entry = BtnMenuList[place]->GetNode();
        // With four entries the times are 0.25, 0.125, 0.083 and 0.0625 seconds, and the starts
        // when opening are 0, 0.125, 0.208 and 0.271.
        const float seconds = MenuSeconds / static_cast<float>(turn + 1);
        TransAni::DeleteTrans(entry);
        Tweens::Kill(entry);
        if (activeMenu) {
            delay += turn > 0 ? seconds : 0;
            entry.SetLocalPosition(Vec3(0));
            // Place 0 stops at -122.5 and place 2 at -348.5.
            const Vec3 target(FirstEntryX - EntryPitch * static_cast<float>(place), 0, 0);
            TransAni::position(entry).set(true, target, seconds, delay);
            TransAni::Scale(entry).set(true, Vec3(OvershootScale), seconds, TransType::easeInBack, delay, settle);
        } else {
            TransAni::position(entry).set(true, Vec3(0), seconds);
            TransAni::Scale(entry).set(true, Vec3(FoldedScale), seconds);
        }
    }
    return delay;
}

} // namespace game
