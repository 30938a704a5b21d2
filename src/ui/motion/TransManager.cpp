#include "ui/motion/TransManager.h"

namespace game {
namespace {

template <class Channel>
Channel& Reset(Channel& channel) {
    channel.Init();
    return channel;
}

} // namespace

Trans& TransManager::Get(Node& obj) {
    Trans* found = GetTransData(obj);
    return found ? *found : *TransList.emplace_back(std::make_shared<Trans>(obj));
}

void TransManager::Add(std::shared_ptr<Trans> trans) {
    Delete(trans->trsfrm());
    TransList.push_back(std::move(trans));
}

Trans* TransManager::GetTransData(const Node& obj) const {
    const auto found = std::ranges::find(TransList, &obj, [](const auto& trans) { return &trans->trsfrm(); });
    return found == TransList.end() ? nullptr : found->get();
}

void TransManager::Delete(const Node& obj) {
    std::erase_if(TransList, [&](const auto& trans) { return &trans->trsfrm() == &obj; });
}

void TransManager::AllSkip() {
    for (const auto& trans : std::vector(TransList))
        trans->AllSkip();
}

void TransManager::Update() {
    if (PauseFlag)
        return;
    for (const auto& trans : std::vector(TransList)) {
        trans->Update();
        // At once, so that a later callback of this pass that moves the same object gets a record that will run.
        if (trans->Finish())
            std::erase(TransList, trans);
    }
}

PositionTrans& TransAni::position(Node& obj) {
    return Reset(TransManager::instance().Get(obj).position());
}

ScaleTrans& TransAni::Scale(Node& obj) {
    return Reset(TransManager::instance().Get(obj).Scale());
}

RotationTrans& TransAni::Rotate(Node& obj) {
    return Reset(TransManager::instance().Get(obj).Rotation());
}

void TransAni::DeleteTrans(const Node& obj) {
    TransManager::instance().Delete(obj);
}

void TransLib::set_BtnPunch(Node& obj, float time, float strtScale, float middleScale, float endScale) {
    obj.SetLocalScale(strtScale);
    TransAni::Scale(obj).SetMidValue(Vec3(middleScale)).set(true, Vec3(endScale), time);
}

} // namespace game
