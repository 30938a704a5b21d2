/*
 * Offers two ways to a new portrait, which meet in RecvIconIdx. A preset is marked by a click and
 * sent with the OK button; a photo passes through permission, gallery, loading, cropping and
 * upload, one step starting the next. If the choice, the loading or the crop does not complete,
 * nothing is sent and the popup gives no answer. Yes is answered only after the server's reply has
 * been stored.
 */
#include "shell/options/PopupThumbnailChange.h"

#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/player/Portrait.h"
#include "net/NetManager.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "shell/hud/UIHud.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using platform::Gallery;

// A button's position is not its icon index: position 2, counted from 0, stands for icon 4.
constexpr std::array iconIdxs{1, 2, 4, 5, 7, 8, 9, 10};
constexpr int OwnPicture = 0;
constexpr int AnySize = -1;
constexpr const char* PngType = "image/png";

void ExplainPermission(int textIdx, PopupResultDel closed = {}) {
    const auto text = [](int idx) {
        return Format(TextData::GetText(TextCategory::Gps, idx), TextData::GetText(TextCategory::Common, 0));
    };
    PopupManager::Instance().Open<PopupNormal>({PopupType::One, text(14), text(textIdx), std::move(closed)});
}

} // namespace

REGISTER_COMPONENT(PopupThumbnailChange);

void PopupThumbnailChange::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    BtnPickPicture->AddOnPointClick([this] { OnClickPickPicture(); });
    BtnOk->AddOnPointClick([this] { OnClickYes(); });
    // The cursor appears at once only if the current portrait is a preset; the player's own photo
    // has index 0 and matches none.
    ImgCursor->SetActive(false);
    for (int i = 0; i < std::ssize(iconIdxs); ++i) {
        ShowPortrait(ImgIcons[i], 0, iconIdxs[i], 0);
        BtnIcons[i]->AddOnPointClick([this, i] { OnClickIcon(i); });
        if (UserDataManager::Instance().IconIdx == iconIdxs[i])
            OnClickIcon(i);
    }
}

void PopupThumbnailChange::OnClickIcon(int position) {
    cursorIdx = position;
    ImgCursor->SetParent(BtnIcons[position]->GetNode());
    ImgCursor->SetActive(true);
}

void PopupThumbnailChange::OnClickYes() {
    NetManager::Instance().SetIconIdx(iconIdxs[cursorIdx], RecvIconIdx([] { UIHud::Instance()->Open(); }));
}

// Where permission can no longer be asked for, the explanation is the end. Where it still can,
// closing the explanation leads on to the gallery, whatever the answer was.
void PopupThumbnailChange::OnClickPickPicture() {
    const auto& permissions = platform::Permissions::Get();
    if (permissions.Has(platform::Permission::Photos))
        OpenGallery();
    else if (!permissions.MayAsk(platform::Permission::Photos))
        ExplainPermission(16);
    else
        ExplainPermission(15, WhileAlive([this](PopupResult, const std::any&) { OpenGallery(); }));
}

void PopupThumbnailChange::OpenGallery() {
    const auto picked = WhileAlive([this](const platform::Result<std::filesystem::path>& file) {
        if (file.IsCompleted())
            GetImageFromGallery(file.Value);
    });
    Gallery::Get().PickImage(TextData::GetText(TextCategory::Popup, 890), PngType, picked);
}

void PopupThumbnailChange::GetImageFromGallery(const std::filesystem::path& path) {
    std::optional<Bitmap> source = Gallery::Get().LoadImage(path, AnySize);
    if (!source)
        return MyDebug::Log("Couln't load texture from => " + path.string());

    const auto upload = WhileAlive([this, path](const platform::Result<Bitmap>& cropped) {
        if (!cropped.IsCompleted())
            return;
        MyDebug::Log(Format("{0} {1}", path.filename().string(), "cropped"));
        // The picture is encoded as PNG whatever the format of the chosen file, so that it matches
        // the type sent with it.
        NetManager::Instance().SetIconIdx(OwnPicture, RecvIconIdx([] { UIHud::Instance()->RefreshUserInfo(); }),
                                          cropped.Value.EncodePng(), path.string(), PngType);
    });
    const int side = TableDataManager::Instance().GetClientConstValue(ClientConstKind::ThumbnailSize);
    // The crop takes over the bitmap, so source must not be used after this.
    Gallery::Get().CropSquare(std::move(*source), side, upload);
}

std::function<void(const Json&)> PopupThumbnailChange::RecvIconIdx(void (*redrawHud)()) {
    // KeepAlive lets the reply be stored even if the popup has closed meanwhile. Storing comes
    // first, because both the HUD and the listener for Yes draw the portrait from the store.
    return KeepAlive([this, redrawHud](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        if (UIHud::Instance())
            redrawHud();
        if (IsAlive())
            SendPopupResult(PopupResult::Yes);
    });
}

} // namespace game
