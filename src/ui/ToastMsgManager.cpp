/*
 * Shows a message at once, pops it from nothing to full size, and hides it when a timer runs out.
 */
#include "ui/ToastMsgManager.h"

#include "engine/canvas/Layout.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {
constexpr float PopSeconds = 0.1f;
constexpr float ShownSeconds = 1.5f;
} // namespace

REGISTER_COMPONENT(ToastMsgManager);

void ToastMsgManager::AddMsg(std::string_view msg) {
    RectTrMsg->SetActive(true);
    TxtMsg->SetText(msg);
    Layout::Rebuild(*RectTrMsg);

    Tweens::Kill(*RectTrMsg);
    RectTrMsg->SetLocalScale(0);
    Tweens::Scale(*RectTrMsg, 1, PopSeconds);
    // An earlier message's timer is stopped first, so that it can't cut this one short.
    countDown_.Stop();
    countDown_ = After(ShownSeconds, [this] { RectTrMsg->SetActive(false); });
}

} // namespace game
