#pragma once

#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/Settings.h"
#include "core/TextData.h"
#include "engine/host/Engine.h"
#include "engine/resources/Resources.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

namespace game {

/// The main scene without its title sequence, headless, in English and with every atlas read in, for tests that open
/// screens of their own over it.
struct MainSceneTest : testing::Test {
    MainSceneTest() {
        Resources::Get().LoadScene("Main_water");
        Main::Instance().SetEnabled(false);
        TextData::Init(LanguageCode::en);
        ResourceManager::Instance().LoadSpriteAtlasAll();
    }

    Settings settings;
    Engine engine{{.Headless = true}};
    drive::Driver play{engine};
};

} // namespace game
