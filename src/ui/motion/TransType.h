#pragma once

#include "core/Game.h"
#include "engine/tween/Easing.h"

namespace game {

/// Runs from `start` at progress 0 to `end` at progress 1.
using EasingFunction = float (*)(float start, float end, float value);

/// The curves of `Trans` channels.
namespace TransType {

template <ease::Curve Shape>
float Between(float start, float end, float value) {
    return Lerp(start, end, Shape(value));
}

float linear(float start, float end, float value);
/// Angles in degrees, the shorter way round.
float clerp(float start, float end, float value);
float spring(float start, float end, float value);
/// A shake about 0 that dies down.
float punch(float start, float amplitude, float value);
float easeInOutBack(float start, float end, float value);
/// A steady advance with a wobble on top.
float MoveTransCheck(float start, float tMax, float t);

inline constexpr EasingFunction easeInQuad = Between<ease::InQuad>;
inline constexpr EasingFunction easeOutQuad = Between<ease::Out<ease::InQuad>>;
inline constexpr EasingFunction easeInOutQuad = Between<ease::InOut<ease::InQuad>>;
inline constexpr EasingFunction easeInCubic = Between<ease::InCubic>;
inline constexpr EasingFunction easeOutCubic = Between<ease::Out<ease::InCubic>>;
inline constexpr EasingFunction easeInOutCubic = Between<ease::InOut<ease::InCubic>>;
inline constexpr EasingFunction easeInQuart = Between<ease::InQuart>;
inline constexpr EasingFunction easeOutQuart = Between<ease::Out<ease::InQuart>>;
inline constexpr EasingFunction easeInOutQuart = Between<ease::InOut<ease::InQuart>>;
inline constexpr EasingFunction easeInQuint = Between<ease::InQuint>;
inline constexpr EasingFunction easeOutQuint = Between<ease::Out<ease::InQuint>>;
inline constexpr EasingFunction easeInOutQuint = Between<ease::InOut<ease::InQuint>>;
inline constexpr EasingFunction easeInSine = Between<ease::InSine>;
inline constexpr EasingFunction easeOutSine = Between<ease::Out<ease::InSine>>;
inline constexpr EasingFunction easeInOutSine = Between<ease::InOut<ease::InSine>>;
inline constexpr EasingFunction easeInExpo = Between<ease::InExpo>;
inline constexpr EasingFunction easeOutExpo = Between<ease::Out<ease::InExpo>>;
inline constexpr EasingFunction easeInOutExpo = Between<ease::InOut<ease::InExpo>>;
inline constexpr EasingFunction easeInCirc = Between<ease::InCirc>;
inline constexpr EasingFunction easeOutCirc = Between<ease::Out<ease::InCirc>>;
inline constexpr EasingFunction easeInOutCirc = Between<ease::InOut<ease::InCirc>>;
inline constexpr EasingFunction easeInBounce = Between<ease::InBounce>;
inline constexpr EasingFunction easeOutBounce = Between<ease::Out<ease::InBounce>>;
inline constexpr EasingFunction easeInOutBounce = Between<ease::InOut<ease::InBounce>>;
inline constexpr EasingFunction easeInBack = Between<ease::InBack>;
inline constexpr EasingFunction easeOutBack = Between<ease::Out<ease::InBack>>;
inline constexpr EasingFunction easeInElastic = Between<ease::InElastic>;
inline constexpr EasingFunction easeOutElastic = Between<ease::Out<ease::InElastic>>;
inline constexpr EasingFunction easeInOutElastic = Between<ease::InOut<ease::InElastic>>;

} // namespace TransType
} // namespace game
