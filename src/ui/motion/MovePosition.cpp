#include "ui/motion/MovePosition.h"

#include "engine/scene/Attributes.h"

namespace game {

REGISTER_COMPONENT(MovePosition);

void MovePosition::Configure(const Attributes& attributes) {
    set_Pos(attributes.GetVec3("StartPos"), attributes.GetVec3("EndPos"), attributes.GetFloat("RunTime"));
}

void MovePosition::set_Pos(Vec3 start, Vec3 end, float run) {
    StartPos = start;
    EndPos = end;
    RunTime = run;
    Speed = RunTime > 0 ? (end - start) / RunTime : Vec3(0);
    updateFlag = true;
}

void MovePosition::Update() {
    const Vec3 speedVector = Speed * Time::Delta;
    Vec3 position = GetNode().LocalPosition();
    if (updateFlag) {
        position += speedVector;
        updateFlag = !glm::all(glm::greaterThanEqual(position, EndPos));
    }
    if (!updateFlag) {
        position -= speedVector;
        updateFlag = glm::all(glm::lessThanEqual(position, StartPos));
    }
    GetNode().SetLocalPosition(position);
}

} // namespace game
