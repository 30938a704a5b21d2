#include "engine/canvas/Graphic.h"

#include "engine/scene/Attributes.h"

namespace engine {

void Graphic::Configure(const Attributes& attributes) {
    Color = attributes.GetColor("color", Color);
    RaycastTarget = attributes.GetBool("raycast", RaycastTarget);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    fade_.Stop();
    fade_ = StartRoutine(Fade(alpha, seconds, ignoreTimeScale));
}

Routine Graphic::Fade(float alpha, float seconds, bool ignoreTimeScale) {
    const float from = fadeAlpha_;
    for (float elapsed = 0; elapsed < seconds; elapsed += ignoreTimeScale ? Time::UnscaledDelta : Time::Delta) {
        fadeAlpha_ = Lerp(from, alpha, elapsed / seconds);
        co_await NextFrame();
    }
    fadeAlpha_ = alpha;
}

} // namespace engine
