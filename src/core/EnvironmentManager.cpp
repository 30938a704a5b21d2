/*
 * Sets the camera's light to the colour that a day-long gradient has at a fixed hour. Configure
 * must run before Init, which finds the camera by the configured name and applies the light once.
 */
#include "core/EnvironmentManager.h"

#include "base/Strings.h"
#include "engine/scene/Attributes.h"
#include "engine/world/Camera.h"

namespace game {
namespace {

constexpr float HoursPerDay = 24;

Color Evaluate(const std::vector<Color>& gradient, float fraction) {
    // Needs at least one colour. With five colours, hour 9 is 0.375 of the day and place 1.5,
    // halfway between the colours at 1 and 2.
    const float place = Clamp01(fraction) * static_cast<float>(gradient.size() - 1);
    return Lerp(gradient.at(FloorToInt(place)), gradient.at(CeilToInt(place)), place - std::floor(place));
}

} // namespace

REGISTER_COMPONENT(EnvironmentManager);

void EnvironmentManager::Configure(const Attributes& attributes) {
    skyLightName_ = attributes.GetText("skyLight");
    timeOfDay = attributes.GetFloat("timeOfDay", timeOfDay);
    if (!attributes.Has("skyLightColors"))
        return;
    // Configured colours replace the default ones instead of following them.
    skyLightColors.clear();
    for (const std::string& color : SplitWords(attributes.GetText("skyLightColors")))
        skyLightColors.push_back(Color::Parse(color).value());
}

void EnvironmentManager::Init() {
    Singleton::Init();
    if (const Node* node = skyLightName_.empty() ? nullptr : Scene::Get().Root().Find(skyLightName_))
        skyLight = node->Get<Camera>();
    UpdateSkyLight();
}

void EnvironmentManager::UpdateSkyLight() {
    if (skyLight)
        skyLight->Light = Evaluate(skyLightColors, timeOfDay / HoursPerDay);
}

} // namespace game
