#pragma once

/// Easing curves: each takes the progress 0..1 and gives how far the value has come. None clamps its input.
namespace engine::ease {

using Curve = float (*)(float);

float Linear(float v);
float InQuad(float v);
float InCubic(float v);
float InQuart(float v);
float InQuint(float v);
float InSine(float v);
float InExpo(float v);
float InCirc(float v);
float InBack(float v);
float InBounce(float v);
float InElastic(float v);

/// A curve run backwards: `Out<InQuad>` starts fast and ends slowly.
template <Curve In>
float Out(float v) {
    return 1 - In(1 - v);
}

/// A curve for the first half, and its mirror image for the second.
template <Curve In>
float InOut(float v) {
    return v < 0.5f ? In(2 * v) / 2 : 1 - In(2 - 2 * v) / 2;
}

inline constexpr Curve OutQuad = Out<InQuad>;

/// Reaches the end, falls back to the start and reaches it again: a blink.
float Flash(float v);

} // namespace engine::ease
