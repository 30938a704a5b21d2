#pragma once

#include "ui/motion/TransType.h"

namespace game {

class Trans;

/// Receives the record that owns the channel.
using TransDel = std::function<void(Trans&)>;

enum class PlayMode { once, Loop, DelayWithLoop };

/// The base of every channel of a `Trans`: timing, delay, play mode, easing and callbacks.
class TransDefault {
public:
    explicit TransDefault(Trans& trans) : ParantTrans(trans) {}
    virtual ~TransDefault() = default;

    Trans& ParantTrans;
    bool isLocal = true;
    EasingFunction type = TransType::linear;
    /// Called when a delay ends; without a delay, never.
    TransDel StartDel;
    TransDel UpdateDel;
    /// Called when a `once` channel ends.
    TransDel EndDel;
    PlayMode playmode = PlayMode::once;
    bool finish = false;

    /// Back to the beginning, without callbacks. The values and the space stay.
    void Init();
    void SetTimer(float seconds);
    float delayTimer() const { return m_delayMax; }
    void SetDelayTimer(float seconds);

    void Update(float deltaTime = Time::Delta);
    /// Shows the end value at once; the channel ends on its next step.
    virtual void Skip();
    bool TimerEndCheck() const { return m_delayValue >= m_delayMax && m_valueTimer >= m_EndTimer; }

    void CallStartFuncion() { Call(StartDel); }
    void CallUpdateFuncion() { Call(UpdateDel); }
    void CallEndFuncion() { Call(EndDel); }
    /// The eased progress, which may overshoot.
    float GetEasingFunction() const { return type(0, 1, m_valueTimer / m_EndTimer); }

protected:
    virtual void SetObjectChange() {}
    virtual void SetFinalObject() {}
    virtual void SetStartObject() {}

private:
    /// Takes a copy, because a callback often restarts its own channel.
    void Call(TransDel callback);
    void EndCycle();

    float m_EndTimer = 0;
    float m_valueTimer = 0;
    float m_delayValue = 0;
    float m_delayMax = 0;
};

/// A channel that carries one value of its object from `Start` to `End`.
template <class T>
class TransValue : public TransDefault {
public:
    using TransDefault::TransDefault;

    T Start{};
    T End{};

    /// The object's value.
    virtual T ObjData() const { return data_; }
    virtual void SetObjData(T value) { data_ = value; }

    T Value() const { return End; }
    /// Sets the target. The start is the object's value now, not when a delay ends.
    void SetValue(T value) {
        Start = ObjData();
        End = value;
    }

protected:
    void SetObjectChange() override {
        if constexpr (std::is_same_v<T, bool>)
            SetObjData(End);
        else
            SetObjData(Lerp(Start, End, GetEasingFunction()));
    }
    void SetFinalObject() override { SetObjData(End); }
    void SetStartObject() override { SetObjData(Start); }

private:
    T data_{};
};

/// A channel whose value changes in one step, after its delay.
template <class T>
class TransStep : public TransValue<T> {
public:
    using TransValue<T>::TransValue;

    void set(T value, float delay = 0, TransDel endDel = {}) {
        this->Init();
        this->SetValue(value);
        this->SetDelayTimer(delay);
        this->EndDel = std::move(endDel);
    }
    void set(T value, float delay, EasingFunction curve) {
        set(value, delay);
        this->type = curve;
    }
};

using Transbool = TransStep<bool>;
using Transfloat = TransStep<float>;

} // namespace game
