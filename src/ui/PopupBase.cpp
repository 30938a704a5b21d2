/*
 * Carries a popup from opening to its answer and removal. An answer goes through SendPopupResult,
 * which runs the result callback and then closes; a bare Close runs OnUnanswered instead. Each
 * callback is taken out of PopupData before it is called, so it runs at most once.
 */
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
    // Called after the manager has dropped this popup, so a popup opened from here becomes the top
    // one.
    if (const auto unanswered = std::exchange(PopupData.OnUnanswered, nullptr))
        unanswered();
}

void PopupBase::Refresh() {
    GetNode().SetActive(true);
    ScaleNode().SetLocalScale(1);
}

void PopupBase::SendPopupResult(PopupResult result, const std::any& param) {
    // Cleared first, since the Close below, or one made by the callback, would otherwise report
    // the popup as unanswered.
    PopupData.OnUnanswered = nullptr;
    // A fault in the callback must not leave the player with a popup that cannot be closed.
    if (const auto callback = std::exchange(PopupData.PopupResultDel, nullptr))
        Guard(GetNode().Name, [&] { callback(result, param); });
    // The callback may already have closed this popup.
    if (IsAlive())
        Close();
}

bool PopupBase::CheckDeviceBack() {
    return AllowBackOutsideStory();
}

void PopupBase::SetUpAnswers(CustomButton& yes, CustomButton& no) {
    yes.Label().SetText(PopupData.BtnYesText());
    yes.AddOnPointClick([this] { OnClickYes(); });
    no.Label().SetText(PopupData.BtnNoText());
    no.AddOnPointClick([this] { OnClickNo(); });
}

void PopupBase::SetUpAnswers(CustomButton& ok, CustomButton& yes, CustomButton& no) {
    SetUpAnswers(yes, no);
    ok.Label().SetText(PopupData.BtnOkText());
    ok.AddOnPointClick([this] { OnClickOk(); });

    const bool isChoice = PopupData.PopupType == PopupType::Two;
    ok.GetNode().SetActive(!isChoice);
    yes.GetNode().SetActive(isChoice);
    no.GetNode().SetActive(isChoice);
}

bool PopupBase::AnswerBackKey() {
    if (PopupData.PopupType == PopupType::Two)
        OnClickNo();
    else if (PopupData.PopupType == PopupType::One)
        OnClickOk();
    // False keeps the manager from calling OnClickBack as well, which would send a second answer.
    return false;
}

} // namespace game
