#include "ui/motion/TransDefault.h"

namespace game {

void TransDefault::Init() {
    SetTimer(0);
    SetDelayTimer(0);
    StartDel = UpdateDel = EndDel = nullptr;
    type = TransType::linear;
    playmode = PlayMode::once;
    finish = false;
}

void TransDefault::SetTimer(float seconds) {
    m_EndTimer = seconds;
    m_valueTimer = 0;
}

void TransDefault::SetDelayTimer(float seconds) {
    m_delayMax = seconds;
    m_delayValue = 0;
}

void TransDefault::Update(float deltaTime) {
    if (m_delayValue < m_delayMax) {
        m_delayValue += deltaTime;
        if (m_delayValue < m_delayMax)
            return;
        deltaTime = m_delayValue - m_delayMax;
        CallStartFuncion();
    }
    if (finish)
        return;
    m_valueTimer += deltaTime;
    if (m_valueTimer < m_EndTimer)
        SetObjectChange();
    else
        EndCycle();
    CallUpdateFuncion();
}

void TransDefault::EndCycle() {
    if (playmode == PlayMode::once) {
        finish = true;
        SetFinalObject();
        return CallEndFuncion();
    }
    if (playmode == PlayMode::DelayWithLoop)
        m_delayValue = 0;
    SetStartObject();
    m_valueTimer = 0;
}

void TransDefault::Skip() {
    SetFinalObject();
    m_valueTimer = m_EndTimer;
    SetDelayTimer(0);
}

void TransDefault::Call(TransDel callback) {
    if (callback)
        Guard("a motion's callback", [&] { callback(ParantTrans); });
}

} // namespace game
