/*
 * Runs timed changes of values. A static call on Tweens supplies a way to read and apply a value,
 * and Start queues the tween on one shared runner component. The runner's Update passes the
 * frame's time to Advance, which turns it into cycles for Show, and Show applies the eased
 * progress. An empty target_ marks a tween that is over, whether finished, killed or faulted, and
 * Update drops those last.
 */
#include "engine/tween/Tween.h"

#include "base/Numbers.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <random>
#include <utility>

namespace engine {

Tween::Tween(const Object& target, float seconds, std::function<Apply()> begin)
    : target_(&target), duration_(seconds), begin_(std::move(begin)) {}

Tween& Tween::SetEase(ease::Curve curve) {
    curve_ = curve;
    return *this;
}

// The delay is held as negative elapsed time: after a delay of 0.5 and a step of 0.6, the tween is
// already 0.1 in.
Tween& Tween::SetDelay(float seconds) {
    elapsed_ = -seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    loops_ = count;
    loopType_ = type;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    onStart_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    onComplete_ = std::move(action);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

void Tween::Advance(float seconds) {
    elapsed_ += seconds;
    if (elapsed_ < 0)
        return;
    // Emptied before the call, so that it runs once. The action may kill this very tween, hence
    // the check that follows.
    if (const auto started = std::exchange(onStart_, nullptr))
        started();
    if (!IsRunning())
        return;
    // A duration of 0 skips the division and finishes at once, even with endless loops.
    if (duration_ > 0 && (loops_ == Forever || elapsed_ < duration_ * static_cast<float>(loops_)))
        return Show(elapsed_ / duration_);
    Finish();
    if (onComplete_)
        onComplete_();
}

void Tween::Show(float cycles) {
    if (!apply_)
        apply_ = begin_();
    // The very end of a cycle still belongs to it.
    const float done = std::max(std::ceil(cycles) - 1, 0.0f);
    // At 2.25 cycles, done is 2 and progress 0.25. At exactly 2 they are 1 and 1, so a Yoyo of two
    // loops ends at t = 0, where it began.
    const float progress = cycles - done;
    const bool backwards = loopType_ == LoopType::Yoyo && ToInt(done) % 2 == 1;
    const float t = backwards ? 1 - progress : progress;
    // The ends bypass the curve, since InExpo, for one, does not give exactly 0 at 0. Incremental
    // adds one whole change for each finished cycle.
    apply_((t == 0 || t == 1 ? t : curve_(t)) + (loopType_ == LoopType::Incremental ? done : 0));
}

// The target is cleared first, so the tween no longer counts as running while its last value is
// applied or its completion action runs. Loop counts below 1 show the end of one cycle.
void Tween::Finish() {
    target_ = nullptr;
    Show(static_cast<float>(std::max(loops_, 1)));
}

Tween& Tweens::Move(Node& node, Vec3 worldPosition, float seconds) {
    // These lambdas run long after this call returns, so they may catch the node by reference but
    // not a parameter passed by value.
    return To(
        node, [&] { return node.Position(); }, [&](Vec3 now) { node.SetPosition(now); }, worldPosition, seconds);
}

Tween& Tweens::MoveLocal(Node& node, Vec3 position, float seconds) {
    return To(
        node, [&] { return node.LocalPosition(); }, [&](Vec3 now) { node.SetLocalPosition(now); }, position, seconds);
}

Tween& Tweens::MoveAnchored(Node& node, Vec2 position, float seconds) {
    return To(
        node, [&] { return node.AnchoredPosition(); }, [&](Vec2 now) { node.SetAnchoredPosition(now); }, position,
        seconds);
}

Tween& Tweens::Scale(Node& node, Vec3 scale, float seconds) {
    return To(
        node, [&] { return node.LocalScale(); }, [&](Vec3 now) { node.SetLocalScale(now); }, scale, seconds);
}

Tween& Tweens::Rotate(Node& node, Vec3 eulerDegrees, float seconds) {
    return To(
        node, [&] { return ToEuler(node.LocalRotation()); }, [&](Vec3 now) { node.SetLocalRotation(FromEuler(now)); },
        eulerDegrees, seconds);
}

void Tweens::Kill(const Object& target) {
    for (const auto& tween : Of(target))
        tween->target_ = nullptr;
}

void Tweens::Complete(const Object& target) {
    for (const auto& tween : Of(target)) {
        if (tween->loops_ != Tween::Forever)
            tween->Finish();
    }
}

bool Tweens::IsTweening(const Object& target) {
    return !Of(target).empty();
}

Tween& Tweens::Shake(Node& node, float seconds, float strength, int vibrato) {
    const Vec3 home = node.LocalPosition();
    const int jolts = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * seconds)));
    // Each jolt turns about half round from the last, so that the node swings to and fro.
    std::vector<Vec3> offsets;
    std::minstd_rand chance(static_cast<std::uint32_t>(std::hash<const void*>{}(&node)));
    std::uniform_real_distribution<float> turn(2.6f, 3.7f);
    float angle = std::uniform_real_distribution<float>(0, 6.2832f)(chance);
    for (int i = 0; i < jolts; ++i) {
        // A vibrato of 10 over 0.5 seconds makes 5 jolts, reaching 1, 0.8, 0.6, 0.4 and 0.2 times
        // the strength.
        const float reach = strength * (1 - static_cast<float>(i) / static_cast<float>(jolts));
        offsets.emplace_back(reach * std::cos(angle), reach * std::sin(angle), 0);
        angle += turn(chance);
    }
    offsets.emplace_back(0);
    return Start(node, seconds,
                 [&node, home, offsets]() -> Tween::Apply {
                     return [&node, home, offsets](float t) {
                         const float at = t * static_cast<float>(offsets.size() - 1);
                         // At t = 1 the product is the last index itself; the limit keeps i + 1
                         // inside the list and lands on the closing zero offset.
                         const auto i = std::min(static_cast<std::size_t>(at), offsets.size() - 2);
                         node.SetLocalPosition(home + Lerp(offsets[i], offsets[i + 1], at - static_cast<float>(i)));
                     };
                 })
        .SetEase(ease::Linear);
}

Tweens& Tweens::Runner() {
    if (!runner_) {
        Node& node = Scene::Get().Root().CreateChild("Tweens");
        node.KeepAcrossScenes = true;
        runner_ = &node.Add<Tweens>();
    }
    return *runner_;
}

Tween& Tweens::Start(const Object& target, float seconds, std::function<Tween::Apply()> begin) {
    // The list holds pointers, so the returned reference survives its growth, until the tween is
    // dropped.
    return *Runner().running_.emplace_back(std::make_shared<Tween>(target, seconds, std::move(begin)));
}

std::vector<std::shared_ptr<Tween>> Tweens::Of(const Object& target) {
    std::vector<std::shared_ptr<Tween>> found;
    if (runner_) {
        std::ranges::copy_if(runner_->running_, std::back_inserter(found),
                             [&](const auto& tween) { return tween->target_ == &target; });
    }
    return found;
}

void Tweens::Update() {
    // Works on a copy, because a callback may start tweens and so reallocate the list; those first
    // advance in the next update. One killed by an earlier callback is still in the copy, and
    // IsRunning skips it.
    for (const auto& tween : std::vector(running_)) {
        // Like a routine, it ends at its first fault rather than report one in every frame.
        if (tween->IsRunning() &&
            !Guard("a tween", [&] { tween->Advance(tween->unscaled_ ? Time::UnscaledDelta : Time::Delta); }))
            tween->target_ = nullptr;
    }
    std::erase_if(running_, [](const auto& tween) { return !tween->IsRunning(); });
}

} // namespace engine
