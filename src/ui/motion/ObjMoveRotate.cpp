#include "ui/motion/ObjMoveRotate.h"

#include "engine/scene/Attributes.h"

namespace game {

REGISTER_COMPONENT(ObjMoveRotate);

void ObjMoveRotate::Configure(const Attributes& attributes) {
    rotationSpeed = attributes.GetVec3("rotationSpeed", rotationSpeed);
    moveForwardSpeed = attributes.GetFloat("moveForwardSpeed");
    moveRightSpeed = attributes.GetFloat("moveRightSpeed");
}

void ObjMoveRotate::Update() {
    Node& node = GetNode();
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * FromEuler(rotationSpeed * Time::Delta)));
    node.SetLocalPosition(node.LocalPosition() + node.Rotation() * Vec3(moveRightSpeed, 0, moveForwardSpeed));
}

} // namespace game
