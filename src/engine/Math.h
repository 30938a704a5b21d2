#pragma once

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace base {}

/// Everything a 2D game needs below its own rules. In the world, on the canvas and on the screen, y points up.
namespace engine {
using namespace base;

/// Beware that `Vec2 v;` is uninitialised: write `Vec2 v{};`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    bool Contains(Vec2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
    bool Overlaps(const Rect& o) const {
        return X < o.X + o.Width && o.X < X + Width && Y < o.Y + o.Height && o.Y < Y + Height;
    }
    Rect Intersection(const Rect& other) const;
    Rect Union(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle.
struct Insets {
    float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    bool operator==(const Color&) const = default;
};

/// Not clamped: `t` beyond 0..1 overshoots.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// Angles in degrees, applied about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// A 2D affine map: p becomes (A x + C y + X, B x + D y + Y).
struct Affine {
    float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

    Vec2 operator()(Vec2 p) const { return {A * p.x + C * p.y + X, B * p.x + D * p.y + Y}; }
    /// The bounds of the mapped rectangle.
    Rect operator()(const Rect& rect) const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// A map that flattens the plane has no inverse; it gives one that sends every point to the origin.
    Affine Inverse() const;
};
static_assert(sizeof(Affine) == 6 * sizeof(float), "maps are compared bit for bit, so they have no padding");

} // namespace engine
