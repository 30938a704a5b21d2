#pragma once

#include "ui/motion/TransVector.h"

namespace game {

class PositionTrans : public TransVectorBezier {
public:
    using TransVectorBezier::TransVectorBezier;
    Vec3 ObjData() const override;
    void SetObjData(Vec3 value) override;
};

/// Always writes the local scale, even when it started from the scale in the world.
class ScaleTrans : public TransVectorBezier {
public:
    using TransVectorBezier::TransVectorBezier;
    Vec3 ObjData() const override;
    void SetObjData(Vec3 value) override;
};

/// Euler angles in degrees, each on its own: 350 to 10 turns through 180.
class RotationTrans : public TransVector {
public:
    using TransVector::TransVector;
    Vec3 ObjData() const override;
    void SetObjData(Vec3 value) override;
};

class ActiveTrans : public Transbool {
public:
    using Transbool::Transbool;
    bool ObjData() const override;
    void SetObjData(bool value) override;
};

/// A plain timer.
class DelayTrans : public TransDefault {
public:
    using TransDefault::TransDefault;
    void set(float delay, TransDel endDel);
};

/// The motions of one object: up to five channels, each made on first use. Get one from `TransManager`, which forgets
/// it once all its channels have ended.
class Trans {
public:
    explicit Trans(Node& obj);
    Trans(const Trans&) = delete;
    Trans& operator=(const Trans&) = delete;

    /// Destroys the object when the record finishes.
    bool DeleteObject = false;

    /// Null once the object is destroyed.
    Node* Obj() const { return m_Obj->IsAlive() ? m_Obj.get() : nullptr; }
    /// Safe to move even then.
    Node& trsfrm() const { return *m_Obj; }
    bool Finish() const { return m_Finish; }

    PositionTrans& position() { return Channel(m_position); }
    ScaleTrans& Scale() { return Channel(m_Scale); }
    RotationTrans& Rotation() { return Channel(m_Rotation); }
    ActiveTrans& Active() { return Channel(m_Active); }
    DelayTrans& Delay() { return Channel(m_Delay); }
    /// In the order in which they are stepped; an absent one is null.
    std::array<std::shared_ptr<TransDefault>, 5> TransList() const;

    /// Gives every present channel this duration.
    void SetTotlaTimer(float seconds);
    /// Drops all channels.
    void Init();
    void Update();
    void AllSkip();

private:
    template <class T>
    T& Channel(std::shared_ptr<T>& channel) {
        if (!channel)
            channel = std::make_shared<T>(*this);
        return *channel;
    }

    std::shared_ptr<Node> m_Obj;
    bool m_Finish = false;
    std::shared_ptr<PositionTrans> m_position;
    std::shared_ptr<ScaleTrans> m_Scale;
    std::shared_ptr<RotationTrans> m_Rotation;
    std::shared_ptr<ActiveTrans> m_Active;
    std::shared_ptr<DelayTrans> m_Delay;
};

} // namespace game
