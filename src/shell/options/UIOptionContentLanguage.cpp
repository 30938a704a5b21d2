/*
 * Offers the open languages as toggles and, on a Yes, saves the new one and restarts the client.
 * Init takes the running language into selectLanguage before it touches a toggle, because the
 * change handler compares with it. Nothing is applied in place: any answer but Yes turns the
 * running language's toggle on again.
 */
#include "shell/options/UIOptionContentLanguage.h"

#include "core/DebugManager.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "engine/prefs/Preferences.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

/// The one design table that the server sends in the player's language.
constexpr int LocalisedTextTable = 48;

void RestartIn(int languageIdx) {
    // The stored time belongs to a table in the old language, so it is dropped before the restart.
    TableDataManager::Instance().DeletFileDBTime(LocalisedTextTable);
    Preferences::Get().SetInt(JsonKey::LanguageCode, languageIdx);
    Main::Instance().ApplicationRestart();
}

} // namespace

REGISTER_COMPONENT(UIOptionContentLanguage);

void UIOptionContentLanguage::Init() {
    SetAcitve(true);
    DebugManager::Instance().set_DebugCheckType(DebugCheckType::DebugMode);
    selectLanguage = static_cast<int>(Main::Instance().LanguageCode);
    if (!IsInit) {
        UIContentBase::Init();
        for (int i = 0; i < ToggleLanguages.Count(); ++i) {
            ToggleLanguages[i]->GetNode().SetActive(Main::check_OpenLanguageCode(static_cast<LanguageCode>(i)));
            ToggleLanguages[i]->OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedLanguage(isOn, i); });
        }
    }
    // The handlers are attached by now; if this runs one, the index equals selectLanguage and no
    // question opens.
    ToggleLanguages[selectLanguage]->SetIsOn(true);
}

void UIOptionContentLanguage::Release() {
    UIContentBase::Release();
    DebugManager::Instance().set_DebugCheckType(DebugCheckType::None);
}

void UIOptionContentLanguage::OnValueChangedLanguage(bool isOn, int languageIdx) {
    Sound_Script::PlayBeside(*ToggleLanguages[languageIdx]);
    if (!isOn || languageIdx == selectLanguage)
        return;
    PopupData question(PopupType::Two, Format("{0}\n\n{1}", TextData::GetText(TextCategory::Common, 181),
                                              TextData::GetText(TextCategory::Common, 182)));
    // Serves a popup that goes away unanswered and, through keep, any answer but Yes.
    question.OnUnanswered = WhileAlive([this] { ToggleLanguages[selectLanguage]->SetIsOn(true); });
    question.PopupResultDel = [languageIdx, keep = question.OnUnanswered](PopupResult result, const std::any&) {
        result == PopupResult::Yes ? RestartIn(languageIdx) : keep();
    };
    PopupManager::Instance().Open<PopupNormal>(std::move(question));
}

} // namespace game
