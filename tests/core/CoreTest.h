#pragma once

#include "base/Clock.h"
#include "core/MyDebug.h"
#include "core/Singleton.h"
#include "engine/resources/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableRows.h"

#include <gmock/gmock.h>

namespace game {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// An empty scene and the baked assets, with the clock held and the game's log switched on and collected.
struct CoreTest : testing::Test {
    CoreTest() {
        Clock::Hold();
        MyDebug::debugging = true;
    }
    ~CoreTest() override { MyDebug::debugging = false; }

    void Frame(float seconds = 0.1f) {
        World.Update(seconds);
        World.EndFrame();
    }

    Resources Assets;
    Scene World;
    LogCapture Logged;
};

} // namespace game
