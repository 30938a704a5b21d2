/*
 * Checks that two clicks made before any frame begins still come out as separate touch phases.
 */
#include "engine/host/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Input, ClicksQuickerThanAFrameAreNotLost) {
    Input input;
    for (int click = 0; click < 2; ++click) {
        input.Press(0, {1, 1});
        input.Release(0, {2, 2});
    }
    std::vector<TouchPhase> phases;
    // Each BeginFrame brings out one phase, so four frames show the clicks and a fifth finds no
    // touches.
    for (input.BeginFrame(); input.TouchCount() > 0; input.BeginFrame())
        phases.push_back(input.Touches().front().Phase);
    EXPECT_THAT(phases,
                testing::ElementsAre(TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended));
}

} // namespace
} // namespace engine
