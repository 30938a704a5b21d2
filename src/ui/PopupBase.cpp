#include "ui/PopupBase.h"

#include "engine/tween/Tween.h"
#include "ui/UIBase.h"

namespace game {
namespace {
constexpr float OpeningSeconds = 0.3f;
}

void PopupBase::Open() {
    GetNode().SetActive(true);
    if (PopupData.IsTween) {
        ScaleNode().SetLocalScale(0);
        Tweens::Scale(ScaleNode(), 1, OpeningSeconds);
    }
    if (safeAreaRectTr)
        FitToSafeArea(*safeAreaRectTr, true);
}

void PopupBase::Close() {
    PopupManager::Instance().Close(*this);
    PopupData.PopupResultDel = nullptr;
    if (const auto unanswered = std::exchange(PopupData.OnUnanswered, nullptr))
        unanswered();
}

void PopupBase::Refresh() {
    GetNode().SetActive(true);
    ScaleNode().SetLocalScale(1);
}

void PopupBase::SendPopupResult(PopupResult result, const std::any& param) {
    PopupData.OnUnanswered = nullptr;
    // A fault in the callback must not leave the player with a popup that cannot be closed.
    if (const auto callback = std::exchange(PopupData.PopupResultDel, nullptr))
        Guard(GetNode().Name, [&] { callback(result, param); });
    if (IsAlive())
        Close();
}

bool PopupBase::CheckDeviceBack() {
    return AllowBackOutsideStory();
}

void PopupBase::SetUpAnswers(CustomButton& ok, CustomButton& yes, CustomButton& no) {
    const bool isChoice = PopupData.PopupType == PopupType::Two;
    const auto setUp = [this](CustomButton& button, bool shown, const std::string& text, void (PopupBase::*handler)()) {
        button.GetNode().SetActive(shown);
        button.Label().SetText(text);
        button.AddOnPointClick([this, handler] { (this->*handler)(); });
    };
    setUp(ok, !isChoice, PopupData.BtnOkText(), &PopupBase::OnClickOk);
    setUp(yes, isChoice, PopupData.BtnYesText(), &PopupBase::OnClickYes);
    setUp(no, isChoice, PopupData.BtnNoText(), &PopupBase::OnClickNo);
}

} // namespace game
