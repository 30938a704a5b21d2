#pragma once

#include "core/Singleton.h"

namespace engine {
class Camera;
}

namespace game {

/// Colours the town's light on entering it. Template attributes: skyLight (the name of the town camera's node),
/// skyLightColors and timeOfDay.
class EnvironmentManager : public Singleton<EnvironmentManager> {
public:
    void Init() override;
    void UpdateSkyLight();
    void Configure(const Attributes& attributes) override;

    Handle<Camera> skyLight;
    /// Evenly spread from midnight to midnight.
    std::vector<Color> skyLightColors{Color::FromBytes(120, 136, 200), Color::FromBytes(255, 222, 196), Color::White(),
                                      Color::FromBytes(255, 200, 160), Color::FromBytes(120, 136, 200)};
    /// In hours; it does not follow the clock.
    float timeOfDay = 12;

private:
    std::string skyLightName_;
};

} // namespace game
