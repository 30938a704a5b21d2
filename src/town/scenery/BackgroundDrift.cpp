#include "town/scenery/BackgroundDrift.h"

#include "core/Main.h"

namespace game {

REGISTER_COMPONENT(BackgroundDrift);

namespace {

constexpr int GullCount = 2;
/// How far the boats' lanes are from the land's upper and lower tips.
constexpr float UpperLane = 270;
constexpr float LowerLane = 230;
/// They enter from this far outside the right edge, aim beyond the left one, and start again just short of it.
constexpr float EntryMargin = 200;
constexpr float AimBeyond = 100;
constexpr float TurnMargin = 50;

} // namespace

void BackgroundDrift::Fit(float seaHalfWidth, float landHalfHeight) {
    const float centre = GetNode().LocalPosition().x;
    m_fBackDecoMinX = centre - seaHalfWidth;
    m_fBackDecoMaxX = centre + seaHalfWidth + EntryMargin;

    const auto moor = [](Node& boat, float y) { boat.SetLocalPosition(Vec2(boat.LocalPosition().x, y)); };
    moor(*BackgroundSprites[GullCount], landHalfHeight + UpperLane);
    moor(*BackgroundSprites[GullCount + 1], -landHalfHeight - LowerLane);
}

void BackgroundDrift::LateUpdate() {
    if (Main::Instance().State != MainState::Town)
        return;
    for (int i = 0; i < BackgroundSprites.Count(); ++i) {
        Node& sprite = *BackgroundSprites[i];
        const Vec2 position = sprite.Position();
        if (position.x <= m_fBackDecoMinX + TurnMargin) {
            sprite.SetPosition(Vec2(m_fBackDecoMaxX, position.y));
            continue;
        }
        const bool isGull = i < GullCount;
        const Vec2 target(m_fBackDecoMinX - AimBeyond, position.y + (isGull ? 0 : RandomInt(-2, 2)));
        const int seconds = isGull ? RandomInt(90, 120) : RandomInt(150, 180);
        sprite.SetPosition(Lerp(position, target, Clamp01(Time::Delta / seconds)));
    }
}

} // namespace game
