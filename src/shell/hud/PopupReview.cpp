/*
 * Leads to the store page on yes before PopupBase handles the answer; no and the device's back key
 * share one path.
 */
#include "shell/hud/PopupReview.h"

#include "net/URLData.h"
#include "platform/Browser.h"

namespace game {

REGISTER_COMPONENT(PopupReview);

void PopupReview::Open() {
    PopupBase::Open();
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
}

bool PopupReview::CheckDeviceBack() {
    OnClickNo();
    return false;
}

void PopupReview::OnClickYes() {
    platform::Browser::Get().Open(URLData::MarketUrl);
    PopupBase::OnClickYes();
}

} // namespace game
