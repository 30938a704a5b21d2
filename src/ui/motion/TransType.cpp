#include "ui/motion/TransType.h"

#include <numbers>

namespace game::TransType {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Each half of the in-out curve is squeezed, so it needs more overshoot to look the same.
float InWideBack(float v) {
    constexpr float Overshoot = 1.70158f * 1.525f;
    return v * v * ((Overshoot + 1) * v - Overshoot);
}

} // namespace

float linear(float start, float end, float value) {
    return Lerp(start, end, Clamp01(value));
}

float clerp(float start, float end, float value) {
    if (end - start < -180)
        return Lerp(start, end + 360, value);
    return Lerp(start, end - start > 180 ? end - 360 : end, value);
}

float spring(float start, float end, float value) {
    const float v = Clamp01(value);
    const float swing = std::sin(v * Pi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f);
    return Lerp(start, end, (swing + v) * (1 + 1.2f * (1 - v)));
}

float punch(float, float amplitude, float value) {
    if (value == 0 || value == 1)
        return 0;
    return amplitude * std::exp2(-10 * value) * std::sin(value * 2 * Pi / 0.3f);
}

float easeInOutBack(float start, float end, float value) {
    return Between<ease::InOut<InWideBack>>(start, end, value);
}

float MoveTransCheck(float start, float tMax, float t) {
    return start + t + 0.2f * t * std::sin((t / tMax - 0.3f) / 0.7f * 2 * Pi);
}

} // namespace game::TransType
