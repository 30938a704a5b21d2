/*
 * Shows one notice: the picture stays hidden until it has been fetched, and a click opens a web
 * page if the notice names one.
 */
#include "shell/hud/UINoticeListItem.h"

#include "core/TextureManager.h"
#include "data/rows/NoticeData.h"
#include "net/URLData.h"
#include "shell/NativeBinding.h"

namespace game {
namespace {

/// Keeps the notices' cache indexes apart from those of portraits.
constexpr int FirstCacheIndex = 15000;

} // namespace

REGISTER_COMPONENT(UINoticeListItem);

void UINoticeListItem::Set_Config(const NoticeData& notice) {
    Image_Notice->GetNode().SetActive(false);
    // The picture may arrive after the item is gone; WhileAlive then drops it.
    const auto show = WhileAlive([this](const std::string&, SpritePtr picture) {
        Image_Notice->SetSprite(std::move(picture));
        Image_Notice->GetNode().SetActive(true);
    });
    TextureManager::Instance().GetTexture(FirstCacheIndex + notice.NotiIdx, URLData::GetImgNoticeUrl(notice.ImageName),
                                          show);
    // The link is copied into the handler, which outlives the reference to the notice.
    if (!notice.LinkURL.empty())
        NoticeBtn->AddOnPointClick([link = notice.LinkURL] { NativeBinding::StartWebView(link, "Close", true); });
}

} // namespace game
