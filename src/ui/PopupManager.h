#pragma once

#include "core/Singleton.h"
#include "ui/PopupData.h"

namespace game {

class PopupBase;
enum class NotificationKind : int;

/// The open popups, above all screens, with one dim background just under the top one.
class PopupManager : public Singleton<PopupManager> {
public:
    /// The parent of all popups but the quit question.
    Handle<Node> popupRectTr;

    /// Opens the popup on top of the others. Null when it has no template, or has closed itself already.
    template <class T>
    T* Open(PopupData popupData = {}, PopupUI popupUI = PopupUI::Undefined) {
        return static_cast<T*>(Open(TypeName<T>(), std::move(popupData), popupUI));
    }
    PopupBase* Open(std::string_view name, PopupData popupData, PopupUI popupUI = PopupUI::Undefined);
    /// For `PopupBase::Close`.
    void Close(PopupBase& popupBase);
    /// Closes popups from the top, without answers: all of them, or down to and including the named one.
    void CloseAll(std::string_view popupName = {});
    void RefreshOpenPopup(bool bTimePop);

    PopupBase* GetLastPopupBase() const;
    PopupBase* GetFirstPopupBase() const;
    int GetPopupCnt() const { return static_cast<int>(popupBaseList.size()); }
    bool bOpenAppQuit() const { return m_bOpenAppQuit; }
    /// Shows what lies under the top popup undimmed, until the popups change.
    void HideBackground() { PopupBackgroundTr->SetActive(false); }
    /// Hands the back key to the top popup; false when there is none.
    bool CheckDeviceBackKey();

    /// Confirms, with today's date, a choice about advertising pushes. Korean law asks for it.
    void make_AgreeTimePop(NotificationKind type, bool bAgree);

private:
    void OnCreate() override { popupRectTr = &GetNode(); }

    Bound<Node> PopupBackgroundTr{this, "Dim"};
    std::vector<Handle<PopupBase>> popupBaseList;
    bool m_bOpenAppQuit = false;
};

} // namespace game
