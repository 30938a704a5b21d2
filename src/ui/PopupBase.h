#pragma once

#include "ui/CustomButton.h"
#include "ui/PopupManager.h"

namespace game {

/// The base of every popup. `PopupManager` makes it from the template of its class's name. It scales in as a whole, or
/// by its node "Scale" if it has one; a node "SafeArea" is fitted to the device's safe area.
class PopupBase : public Component {
public:
    /// Set before `Open`. Closing drops its callbacks.
    game::PopupData PopupData;
    PopupUI PopupID = PopupUI::Undefined;

    virtual void Open();
    /// Closes without an answer.
    virtual void Close();
    virtual void Refresh();
    virtual void SetActive(bool active) { GetNode().SetActive(active); }
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }
    /// Answers, then closes.
    virtual void SendPopupResult(PopupResult result, const std::any& param = {});
    /// True lets the back key go on to `OnClickBack`.
    virtual bool CheckDeviceBack();
    virtual void OnClickBack() { SendPopupResult(PopupResult::Ok); }
    virtual void OnClickOk() { SendPopupResult(PopupResult::Ok); }
    virtual void OnClickYes() { SendPopupResult(PopupResult::Yes); }
    virtual void OnClickNo() { SendPopupResult(PopupResult::No); }

protected:
    /// Gives Yes and No their handlers and texts.
    void SetUpAnswers(CustomButton& yes, CustomButton& no);
    /// The same with OK, and shows those that the popup's type calls for.
    void SetUpAnswers(CustomButton& ok, CustomButton& yes, CustomButton& no);
    /// The back key answers No to a choice and OK to a message, even during a story. For `CheckDeviceBack` to return.
    bool AnswerBackKey();

private:
    Node& ScaleNode() const { return m_ScaleTr ? *m_ScaleTr : GetNode(); }

    Bound<Node> m_ScaleTr{this, "Scale", Binding::Optional};
    Bound<Node> safeAreaRectTr{this, "SafeArea", Binding::Optional};
};

} // namespace game
