/*
 * Keeps the stack of open popups, with the newest at the back of the list. Open loads the
 * template, hands over the data, runs the popup's own Open and only then lists it; Close unlists
 * it and destroys its node. Both end in RefreshOpenPopup, which shows the new top popup and places
 * the dim node under it.
 */
#include "ui/PopupManager.h"

#include "base/Log.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "shell/NotificationKind.h"
#include "town/InputManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupTime.h"

namespace game {

REGISTER_COMPONENT(PopupManager);

PopupBase* PopupManager::Open(std::string_view name, PopupData popupData, PopupUI popupUI) {
    InputManager::Instance().OnFingerUp();
    const bool isQuit = popupUI == PopupUI::AppQuit;
    Node* parent = isQuit ? UIManager::Instance().m_AppQuitTr.Get() : popupRectTr.Get();
    Node* node = ResourceManager::Instance().LoadPrefabs(PrefabsType::Popup, parent, name);
    const Handle<PopupBase> popup = node ? node->Get<PopupBase>() : nullptr;
    if (!popup) {
        Log::Error(Format("The popup {0} has no template", name));
        return nullptr;
    }

    m_bOpenAppQuit = isQuit;
    // CloseAll finds a popup by this name.
    node->Name = name;
    popup->PopupData = std::move(popupData);
    popup->PopupID = popupUI;
    try {
        popup->Open();
    } catch (const std::exception& error) {
        // Half opened, it may have no working button.
        Faults::Report(name, error.what());
        // The base version is called directly, because an override might rely on setup that the
        // failed Open never finished.
        if (popup)
            popup->PopupBase::Close();
    }
    // The handle is null if the popup was closed during its own Open; it must not be listed then.
    if (popup) {
        popupBaseList.push_back(popup);
        node->SetAsLastSibling();
        RefreshOpenPopup(name == TypeName<PopupTime>());
    }
    return popup;
}

void PopupManager::Close(PopupBase& popupBase) {
    std::erase(popupBaseList, &popupBase);
    if (popupBase.PopupID == PopupUI::AppQuit)
        m_bOpenAppQuit = false;
    popupBase.GetNode().Destroy();
    RefreshOpenPopup(false);
}

void PopupManager::CloseAll(std::string_view popupName) {
    // Works on a copy, since each Close erases from the real list. With A, B and C open, naming B
    // closes C, then B, and leaves A.
    const auto popups = popupBaseList;
    for (auto top = popups.rbegin(); top != popups.rend(); ++top) {
        PopupBase* popup = *top;
        if (!popup)
            continue;
        // The guard lets the loop go on to the next popup when one throws while closing.
        Guard(popup->GetNode().Name, [&] { popup->Close(); });
        if (popup->GetNode().Name == popupName)
            break;
    }
    m_bOpenAppQuit = false;
}

void PopupManager::RefreshOpenPopup(bool bTimePop) {
    std::erase(popupBaseList, nullptr);
    PopupBase* top = GetLastPopupBase();
    PopupBackgroundTr->SetActive(top && !bTimePop);
    // A PopupTime leaves the dim off and skips the input refresh.
    if (bTimePop)
        return;
    if (top) {
        top->Show();
        // The dim goes last and the top popup then goes after it, which puts the dim directly
        // beneath. The quit popup has another parent and is not reordered here.
        PopupBackgroundTr->SetAsLastSibling();
        if (top->GetNode().Parent() == popupRectTr)
            top->GetNode().SetAsLastSibling();
    }
    InputManager::Instance().RefreshInputEnable();
}

PopupBase* PopupManager::GetLastPopupBase() const {
    return popupBaseList.empty() ? nullptr : popupBaseList.back().Get();
}

PopupBase* PopupManager::GetFirstPopupBase() const {
    return popupBaseList.empty() ? nullptr : popupBaseList.front().Get();
}

bool PopupManager::CheckDeviceBackKey() {
    PopupBase* top = GetLastPopupBase();
    if (top && top->CheckDeviceBack())
        top->OnClickBack();
    // True even when the popup declined the key, so the caller can tell that a popup was open.
    return top != nullptr;
}

void PopupManager::make_AgreeTimePop(NotificationKind type, bool bAgree) {
    if (Main::Instance().LanguageCode != LanguageCode::ko)
        return;
    // The date is captured once, so both texts carry the same day.
    const auto dated = [date = TimeManager::Now().ToString("yyyy.MM.dd")](int idx) {
        return TextData::AppendFormat(TextData::GetText(TextCategory::Common, idx), date);
    };
    const std::string ad = dated(bAgree ? 199 : 200);
    const std::string night = dated(bAgree ? 227 : 228);
    if (type == NotificationKind::All)
        Open<PopupTime>(PopupData(TextData::AppendFormat(TextData::Formats[11], ad, night)));
    else if (type == NotificationKind::Ad || type == NotificationKind::AdNight)
        Open<PopupTime>(PopupData(type == NotificationKind::Ad ? ad : night));
}

} // namespace game
