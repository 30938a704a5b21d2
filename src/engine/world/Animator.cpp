/*
 * Plays sprite frames and keyframes from one clock. Update adds the frame's time, then Show picks
 * the sprite and leaves offset and opacity to ShowKeys. A clip comes from the template, from Play
 * or from a changed integer, and Play restarts the clock. Sprite and opacity need a SpriteRenderer
 * on the node; the offset does not.
 */
#include "engine/world/Animator.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Attributes.h"
#include "engine/world/SpriteRenderer.h"

#include <stdexcept>
#include <utility>

namespace engine {

REGISTER_COMPONENT(Animator);

AnimationClip AnimationClip::FromFrames(std::string_view path, float framesPerSecond) {
    AnimationClip clip{.FramesPerSecond = framesPerSecond};
    const auto slash = path.find('/');
    if (const auto atlas = Resources::Get().LoadAtlas(path.substr(0, slash))) {
        // The count so far is the next frame's number, so a gap ends the clip: _0, _1 and _3 give
        // two frames.
        while (SpritePtr frame = atlas->GetSprite(Format("{0}_{1}", path.substr(slash + 1), clip.Frames.size())))
            clip.Frames.push_back(std::move(frame));
    }
    if (clip.Frames.empty())
        Faults::ReportMissing("animation", path);
    return clip;
}

void Animator::Configure(const Attributes& attributes) {
    parameter_ = attributes.GetText("parameter");
    framesPath_ = attributes.GetText("frames");
    clip_.FramesPerSecond = attributes.GetFloat("fps", clip_.FramesPerSecond);
    // With a parameter the path is a pattern, and loading waits for SetInteger. The keys are read
    // after this, as the assignment replaces the whole clip.
    if (parameter_.empty() && !framesPath_.empty())
        clip_ = AnimationClip::FromFrames(framesPath_, clip_.FramesPerSecond);
    const auto keys = attributes.GetFloats("keys");
    for (std::size_t i = 0; i + 3 < keys.size(); i += 4)
        clip_.Keys.push_back({keys[i], {keys[i + 1], keys[i + 2]}, keys[i + 3]});
}

void Animator::OnCreate() {
    renderer_ = GetNode().Get<SpriteRenderer>();
    Show();
}

void Animator::Play(AnimationClip clip) {
    clip_ = std::move(clip);
    time_ = 0;
    Show();
}

void Animator::SetInteger(std::string_view parameter, int value) {
    if (parameter != parameter_)
        throw std::invalid_argument(Format("{0} has no parameter {1}", GetNode().Path(), parameter));
    // value_ starts empty, so the first call plays a clip even for 0. Repeating a value leaves the
    // clip running.
    if (std::exchange(value_, value) != value)
        Play(AnimationClip::FromFrames(Format(framesPath_, value), clip_.FramesPerSecond));
}

void Animator::Update() {
    time_ += Time::Delta;
    Show();
}

void Animator::Show() {
    if (renderer_ && !clip_.Frames.empty()) {
        // At 8 frames a second and 4 frames, 0.625 seconds gives 5, and so frame 1.
        const SpritePtr& frame = clip_.Frames[ToInt64(time_ * clip_.FramesPerSecond) % clip_.Frames.size()];
        if (frame != renderer_->GetSprite())
            renderer_->SetSprite(frame);
    }
    if (clip_.Keys.size() > 1)
        ShowKeys();
}

void Animator::ShowKeys() {
    const auto& keys = clip_.Keys;
    const auto now = static_cast<float>(std::fmod(time_, keys.back().Time));
    // Leaving the first and last key out of the search means next always has a key before it and
    // is never the end. With keys at 0, 1 and 2, a time of 1.5 lies halfway from the second to the
    // third.
    const auto next = std::ranges::upper_bound(keys.begin() + 1, keys.end() - 1, now, {}, &AnimationClip::Key::Time);
    const auto& previous = *(next - 1);
    const float t = Clamp01((now - previous.Time) / (next->Time - previous.Time));

    // Only the change is applied, so that others may move the node meanwhile.
    const Vec2 offset = Lerp(previous.Offset, next->Offset, t);
    GetNode().SetAnchoredPosition(GetNode().AnchoredPosition() + offset - std::exchange(appliedOffset_, offset));
    if (renderer_)
        renderer_->Color.A = Lerp(previous.Alpha, next->Alpha, t);
}

} // namespace engine
