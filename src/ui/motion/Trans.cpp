#include "ui/motion/Trans.h"

namespace game {
namespace {

Vec3 WorldScale(const Node* node) {
    return node ? WorldScale(node->Parent()) * node->LocalScale() : Vec3(1);
}

} // namespace

Vec3 PositionTrans::ObjData() const {
    return isLocal ? ParantTrans.trsfrm().LocalPosition() : ParantTrans.trsfrm().Position();
}

void PositionTrans::SetObjData(Vec3 value) {
    if (isLocal)
        ParantTrans.trsfrm().SetLocalPosition(value);
    else
        ParantTrans.trsfrm().SetPosition(value);
}

Vec3 ScaleTrans::ObjData() const {
    return isLocal ? ParantTrans.trsfrm().LocalScale() : WorldScale(&ParantTrans.trsfrm());
}

void ScaleTrans::SetObjData(Vec3 value) {
    ParantTrans.trsfrm().SetLocalScale(value);
}

Vec3 RotationTrans::ObjData() const {
    return ToEuler(isLocal ? ParantTrans.trsfrm().LocalRotation() : ParantTrans.trsfrm().Rotation());
}

void RotationTrans::SetObjData(Vec3 value) {
    Node& node = ParantTrans.trsfrm();
    const Quat rotation = FromEuler(value);
    node.SetLocalRotation(isLocal || !node.Parent() ? rotation : glm::inverse(node.Parent()->Rotation()) * rotation);
}

bool ActiveTrans::ObjData() const {
    return ParantTrans.trsfrm().ActiveSelf();
}

void ActiveTrans::SetObjData(bool value) {
    ParantTrans.trsfrm().SetActive(value);
}

void DelayTrans::set(float delay, TransDel endDel) {
    Init();
    SetDelayTimer(delay);
    EndDel = std::move(endDel);
}

Trans::Trans(Node& obj) : m_Obj(std::static_pointer_cast<Node>(obj.shared_from_this())) {}

std::array<std::shared_ptr<TransDefault>, 5> Trans::TransList() const {
    return {m_position, m_Scale, m_Rotation, m_Active, m_Delay};
}

void Trans::SetTotlaTimer(float seconds) {
    for (const auto& channel : TransList()) {
        if (channel)
            channel->SetTimer(seconds);
    }
}

void Trans::Init() {
    m_position.reset();
    m_Scale.reset();
    m_Rotation.reset();
    m_Active.reset();
    m_Delay.reset();
    m_Finish = false;
}

void Trans::Update() {
    for (const auto& channel : TransList()) {
        if (channel && Obj())
            channel->Update();
    }
    m_Finish = !Obj() || std::ranges::all_of(TransList(), [](const auto& each) { return !each || each->finish; });
    if (m_Finish && DeleteObject)
        m_Obj->Destroy();
}

void Trans::AllSkip() {
    for (const auto& channel : TransList()) {
        if (channel)
            channel->Skip();
    }
}

} // namespace game
