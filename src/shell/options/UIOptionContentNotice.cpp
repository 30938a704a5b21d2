/*
 * Keeps the notification switches and the saved settings in step, with a switch's position in the
 * list as its NotificationKind. A player's change arrives at OnValueChangedPushInfo, which treats
 * All, Ad and AdNight apart because they may open a consent popup and refresh the event push. Set
 * moves switches silently, so a group change does not call the handler again.
 */
#include "shell/options/UIOptionContentNotice.h"

#include "core/Sound_Script.h"
#include "shell/NotificationManager.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

using enum NotificationKind;

bool IsSaved(NotificationKind kind) {
    return NotificationManager::Instance().GetNotificationKind(kind);
}

void ConfirmChoice(NotificationKind kind, bool agreed) {
    PopupManager::Instance().make_AgreeTimePop(kind, agreed);
}

} // namespace

REGISTER_COMPONENT(UIOptionContentNotice);

void UIOptionContentNotice::Init() {
    SetAcitve(true);
    if (IsInit)
        return;
    UIContentBase::Init();
    for (int i = 0; i < togglePushes.Count(); ++i) {
        const auto kind = static_cast<NotificationKind>(i);
        togglePushes[i]->SetIsOnWithoutNotify(IsSaved(kind));
        togglePushes[i]->OnValueChanged.Add(this, [this, kind](bool isOn) { OnValueChangedPushInfo(isOn, kind); });
    }
}

void UIOptionContentNotice::OnValueChangedPushInfo(bool isOn, NotificationKind kind) {
    Sound_Script::PlayBeside(*togglePushes[static_cast<int>(kind)]);
    if (kind == All) {
        SwitchAll(isOn);
    } else if (kind == Ad) {
        SwitchAd(isOn);
    } else if (kind != AdNight) {
        // Kinds without a consent are saved here and skip setEventPushEnable below.
        return Set(kind, isOn);
    } else if (isOn != IsSaved(AdNight)) {
        Set(AdNight, isOn);
        ConfirmChoice(AdNight, isOn);
    }
    NotificationManager::Instance().setEventPushEnable();
}

void UIOptionContentNotice::SwitchAll(bool isOn) {
    // Read before the loop overwrites them. Switching off with both saved confirms All, with one
    // saved confirms that one, and with neither opens no popup.
    const bool ad = IsSaved(Ad), night = IsSaved(AdNight);
    if (isOn && !ad)
        ConfirmChoice(Ad, true);
    else if (!isOn && (ad || night))
        ConfirmChoice(ad && night ? All : ad ? Ad : AdNight, false);

    for (int i = 0; i < togglePushes.Count(); ++i) {
        // Being woken at night takes a consent of its own.
        if (const auto kind = static_cast<NotificationKind>(i); !isOn || kind != AdNight)
            Set(kind, isOn);
    }
}

void UIOptionContentNotice::SwitchAd(bool isOn) {
    // The night consent falls with Ad, so if it is saved, switching off confirms both at once as
    // All.
    ConfirmChoice(!isOn && IsSaved(AdNight) ? All : Ad, isOn);
    Set(Ad, isOn);
    if (!isOn)
        Set(AdNight, false);
}

void UIOptionContentNotice::Set(NotificationKind kind, bool isOn) {
    togglePushes[static_cast<int>(kind)]->SetIsOnWithoutNotify(isOn);
    NotificationManager::Instance().SetNotificationKind(kind, isOn);
}

} // namespace game
