#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

/// A looping animation: pictures shown in turn, keyframes, or both.
struct AnimationClip {
    /// How far from its resting place the node is at a moment, and how opaque.
    struct Key {
        float Time = 0;
        Vec2 Offset{0};
        float Alpha = 1;
    };

    std::vector<SpritePtr> Frames;
    float FramesPerSecond = 8;
    /// In order of time; the last one's time is the length of the loop.
    std::vector<Key> Keys;

    /// The frames "<path>_0", "<path>_1" and so on, as far as they go; the path is "Atlas/name".
    static AnimationClip FromFrames(std::string_view path, float framesPerSecond = 8);
};

/// Plays a clip on its node and on that node's `SpriteRenderer`. An integer parameter chooses the clip.
/// Template attributes: frames ("Atlas/name"), fps and keys ("time x y alpha ...") for a clip that plays from the
/// start; or parameter, and frames with "{0}" in it, for one clip to each value of that parameter.
class Animator : public Component {
public:
    void Play(AnimationClip clip);
    /// Throws for a parameter that the template did not declare.
    void SetInteger(std::string_view parameter, int value);

    void Configure(const Attributes& attributes) override;

protected:
    void OnCreate() override;

private:
    void Update() override;
    void Show();
    void ShowKeys();

    std::string parameter_;
    std::optional<int> value_;
    std::string framesPath_;
    AnimationClip clip_;
    double time_ = 0;
    Vec2 appliedOffset_{0};
    Handle<SpriteRenderer> renderer_;
};

} // namespace engine
