/*
 * Hides its node unless the language is Korean; otherwise the detail button opens the notice's
 * page in the browser.
 */
#include "town/market/CashWarningObj.h"

#include "core/Main.h"
#include "net/URLData.h"
#include "platform/Browser.h"

namespace game {

REGISTER_COMPONENT(CashWarningObj);

void CashWarningObj::OnCreate() {
    if (Main::Instance().LanguageCode != LanguageCode::ko)
        return GetNode().SetActive(false);
    m_DetailURLBtn->AddOnPointClick([] { platform::Browser::Get().Open(URLData::CashWarning()); });
}

} // namespace game
