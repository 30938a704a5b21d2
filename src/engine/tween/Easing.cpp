/*
 * Computes easing curves as pure functions of progress, with no state between calls. The header's
 * Out and InOut derive further curves by mirroring the ones here.
 */
#include "engine/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {
constexpr float Pi = std::numbers::pi_v<float>;
}

float Linear(float v) {
    return v;
}

float InQuad(float v) {
    return v * v;
}

float InCubic(float v) {
    return v * v * v;
}

float InQuart(float v) {
    return v * v * v * v;
}

float InQuint(float v) {
    return v * v * v * v * v;
}

float InSine(float v) {
    return 1 - std::cos(v * Pi / 2);
}

float InExpo(float v) {
    return std::exp2(10 * (v - 1));
}

float InCirc(float v) {
    return 1 - std::sqrt(1 - v * v);
}

// Dips below 0 first, to about -0.1 near v = 0.42, and turns positive past 0.63.
float InBack(float v) {
    constexpr float Overshoot = 1.70158f;
    return v * v * ((Overshoot + 1) * v - Overshoot);
}

float InBounce(float v) {
    // Four parabolas, counted back from the end.
    const float back = 1 - v;
    const auto arc = [back](float middle, float floor) {
        const float u = back - middle / 2.75f;
        return 1 - (7.5625f * u * u + floor);
    };
    if (back < 1 / 2.75f)
        return arc(0, 0);
    if (back < 2 / 2.75f)
        return arc(1.5f, 0.75f);
    return back < 2.5 / 2.75 ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float InElastic(float v) {
    constexpr float Period = 0.3f;
    // InExpo(0) is 2^-10, not 0, so both ends are returned as they are.
    if (v == 0 || v == 1)
        return v;
    return -InExpo(v) * std::sin((v - 1 - Period / 4) * 2 * Pi / Period);
}

// At v = 1/3 fmod gives 0 and the result is 1; at 2/3 it gives 1 and the result is 0.
float Flash(float v) {
    return std::abs(std::fmod(3 * v + 1, 2.0f) - 1);
}

} // namespace engine::ease
