#include "ui/motion/ObjShake.h"

#include "engine/scene/Attributes.h"

#include <glm/gtc/random.hpp>

namespace game {

REGISTER_COMPONENT(ObjShake);

void ObjShake::Configure(const Attributes& attributes) {
    shake_speed = attributes.GetFloat("shake_speed");
    isShaking = attributes.GetBool("isShaking", true);
}

void ObjShake::OnStart() {
    m_originPos = GetNode().Position();
}

void ObjShake::Update() {
    if (!isShaking)
        return;
    const Vec3 position = GetNode().Position();
    const Vec3 way = m_originPos + glm::ballRand(1.0f) - position;
    const float reach = shake_speed * Time::Delta;
    GetNode().SetPosition(position + (glm::length(way) <= reach ? way : glm::normalize(way) * reach));
}

} // namespace game
