#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

/// One running change of a value. It belongs to its target and ends with it, or at a fault. Make one through `Tweens`
/// and set it up at once; do not keep the reference.
class Tween {
public:
    /// Applies the eased progress.
    using Apply = std::function<void(float)>;
    static constexpr int Forever = -1;

    /// `begin` runs when the delay is over, so that it reads the start value then.
    Tween(const Object& target, float seconds, std::function<Apply()> begin);

    Tween& SetEase(ease::Curve curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnStart(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    /// Runs on real time, whatever the game's time scale.
    Tween& SetUnscaled(bool unscaled = true);

private:
    friend class Tweens;

    bool IsRunning() const { return target_ != nullptr; }
    void Advance(float seconds);
    void Show(float cycles);
    void Finish();

    Handle<const Object> target_;
    float duration_;
    float elapsed_ = 0;
    ease::Curve curve_ = ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::function<Apply()> begin_;
    Apply apply_;
    std::function<void()> onStart_;
    std::function<void()> onComplete_;
};

/// Starts and stops the tweens of the interface. They run on game time, from the next update on.
class Tweens : public Component {
public:
    static Tween& Move(Node& node, Vec3 worldPosition, float seconds);
    static Tween& MoveLocal(Node& node, Vec3 position, float seconds);
    static Tween& MoveAnchored(Node& node, Vec2 position, float seconds);
    static Tween& Scale(Node& node, Vec3 scale, float seconds);
    static Tween& Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }
    /// Follows the difference of the numbers, so that -360 is a whole clockwise turn.
    static Tween& Rotate(Node& node, Vec3 eulerDegrees, float seconds);
    /// Jolts the node about its place, `vibrato` times a second, ever less far, and leaves it where it was.
    static Tween& Shake(Node& node, float seconds, float strength, int vibrato);

    /// For anything with a member `Color`.
    template <class Target>
    static Tween& Tint(Target& target, Color color, float seconds) {
        return To(
            target, [&] { return target.Color; }, [&](Color now) { target.Color = now; }, color, seconds);
    }
    template <class Target>
    static Tween& Fade(Target& target, float alpha, float seconds) {
        return To(
            target, [&] { return target.Color.A; }, [&](float now) { target.Color.A = now; }, alpha, seconds);
    }

    /// Any value. The two functions are called only while the target lives.
    template <class Value>
    static Tween& To(const Object& target, auto get, auto set, Value to, float seconds) {
        return Start(target, seconds, [=]() -> Tween::Apply {
            return [=, from = Value(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
        });
    }

    /// Stops the target's tweens where they are.
    static void Kill(const Object& target);
    /// Jumps the target's tweens to their ends, without their callbacks. Endless ones run on.
    static void Complete(const Object& target);
    static bool IsTweening(const Object& target);

private:
    static Tweens& Runner();
    static Tween& Start(const Object& target, float seconds, std::function<Tween::Apply()> begin);
    static std::vector<std::shared_ptr<Tween>> Of(const Object& target);
    void Update() override;

    static inline Handle<Tweens> runner_;
    std::vector<std::shared_ptr<Tween>> running_;
};

} // namespace engine
