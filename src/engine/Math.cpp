/*
 * Rectangle, colour, rotation and affine arithmetic, worked out from the values passed in, with no
 * shared state.
 */
#include "engine/Math.h"

#include <charconv>

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer max keeps the far corner from passing the near one: spans 0..2 and 5..6 give 5..5,
    // so rectangles that are apart yield zero size, not a negative one.
    return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle still counts by its corners: a default one pulls the origin in.
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is no hex digit, so anything short of the end is
    // refused. Eight digits just fit the 32 bits.
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
        return std::nullopt;
    // Six digits get an opaque alpha: FF8000 becomes FF8000FF, which puts red at bit 24 in both
    // forms.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can carry the sine slightly past 1, where asin would give NaN.
    const Vec3 angles(std::asin(std::clamp(-m[2][1], -1.0f, 1.0f)), std::atan2(m[2][0], m[2][2]),
                      std::atan2(m[0][1], m[1][1]));
    // Angles come back in 0..360, so -90 returns as 270.
    return glm::mod(glm::degrees(angles), 360.0f);
}

Rect Affine::operator()(const Rect& rect) const {
    const Vec2 center = (*this)(rect.Center());
    // Absolute values make the extents add up whichever way the axes turn: a quarter turn makes 4
    // by 2 into 2 by 4.
    const float width = std::abs(A * rect.Width) + std::abs(C * rect.Height);
    const float height = std::abs(B * rect.Width) + std::abs(D * rect.Height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::operator*(const Affine& inner) const {
    return {A * inner.A + C * inner.B, B * inner.A + D * inner.B,     A * inner.C + C * inner.D,
            B * inner.C + D * inner.D, A * inner.X + C * inner.Y + X, B * inner.X + D * inner.Y + Y};
}

Affine Affine::Inverse() const {
    const float determinant = A * D - B * C;
    if (determinant == 0)
        return {0, 0, 0, 0, 0, 0};
    return {D / determinant,
            -B / determinant,
            -C / determinant,
            A / determinant,
            (C * Y - D * X) / determinant,
            (B * X - A * Y) / determinant};
}

} // namespace engine
