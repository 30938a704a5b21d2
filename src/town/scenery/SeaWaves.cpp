#include "town/scenery/SeaWaves.h"

#include "engine/render/DrawList.h"

namespace game {

REGISTER_COMPONENT(SeaWaves);

namespace {

constexpr int KindCount = 3;
constexpr float FramesPerSecond = 4;
/// One wavelet to each plot of this size, up to `Scatter` from its corner.
constexpr Vec2 Plot{150, 90};
constexpr Vec2 Scatter{60, 35};

/// Four bytes that look random, and are always the same for a plot.
std::array<std::uint8_t, 4> DiceOf(int x, int y) {
    std::uint32_t bits = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 12) * 0x297A2D39u;
    return std::bit_cast<std::array<std::uint8_t, 4>>(bits ^ bits >> 15);
}

} // namespace

void SeaWaves::OnCreate() {
    for (int kind = 0; kind < KindCount; ++kind) {
        if (auto clip = AnimationClip::FromFrames(Format("MapTile/wave_{0}", kind)); !clip.Frames.empty())
            kinds_.push_back(std::move(clip));
    }
}

void SeaWaves::Draw(const WorldPass& pass) const {
    if (kinds_.empty())
        return;
    const Vec2 first = pass.Visible.Min() / Plot;
    const Vec2 last = pass.Visible.Max() / Plot;
    for (int x = FloorToInt(first.x); x <= CeilToInt(last.x); ++x) {
        for (int y = FloorToInt(first.y); y <= CeilToInt(last.y); ++y) {
            const auto [kind, phase, right, up] = DiceOf(x, y);
            const auto& frames = kinds_[kind % kinds_.size()].Frames;
            // The phase has a fraction, so that they do not all change frame at the same moment.
            const Sprite& frame = *frames[ToInt64(Time::Now * FramesPerSecond + phase / 32.0) % frames.size()];
            const Vec2 place = Vec2(x, y) * Plot + (Vec2(right, up) / 127.5f - 1.0f) * Scatter;
            const Vec2 origin = place - frame.Pivot * frame.Size;
            const Rect rect = Rect::Between(origin + frame.Trim.Min(), origin + frame.Trim.Max());
            pass.List.AddQuad(frame.Page, {}, rect, frame.Uv, Color * pass.Light, DetailPerUnit(frame));
        }
    }
}

} // namespace game
