#include "social/UIAroundUserMapListItem.h"

#include "base/Unicode.h"
#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "core/TextureManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/PeerageRankTableData.h"
#include "net/URLData.h"
#include "social/GpsManager.h"

namespace game {
namespace {

constexpr Color OwnLevelColor{0, 1, 1, 1};
constexpr Color OtherLevelColor{1, 0.92156863f, 0.015686275f, 1};

} // namespace

void ShowPeerageMedal(Image& image, int peerageIdx) {
    const auto row = TableDataManager::Instance().GetPeerageRankTableData(peerageIdx);
    image.GetNode().SetActive(row != nullptr);
    if (row)
        image.SetSprite(row->GetPeereageIcon());
}

std::string ShortenNickname(const std::string& nickname, float room,
                            const std::function<float(std::string_view)>& width) {
    if (width(nickname) <= room)
        return nickname;
    const std::u32string characters = DecodeUtf8(nickname);
    const auto prefix = [&characters](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i)
            text += EncodeUtf8(characters[i]);
        return text;
    };
    for (std::size_t kept = 0; kept + 3 <= characters.size(); ++kept) {
        if (width(prefix(kept + 3)) > room)
            return prefix(kept) + "...";
    }
    return nickname;
}

void ShowShortNickname(Text& label, const std::string& nickname, float room) {
    label.SetText(ShortenNickname(nickname, room, [&label](std::string_view text) {
        label.SetText(text);
        return label.PreferredWidth();
    }));
}

void ShowAroundUserIcon(Image& image, const AroundUserDataPtr& user, std::function<bool()> stillShows) {
    if (user->IconIdx > 0) {
        image.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pcs_{0}", user->IconIdx)));
        return;
    }
    image.SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, "pcs_0"));
    TextureManager::Instance().GetTexture(
        user->IconChangeCnt, URLData::GetThumbnailUrl(user->UserID),
        image.WhileAlive([&image, stillShows = std::move(stillShows)](const std::string&, SpritePtr sprite) {
            // A photo that comes late goes only where its player still is.
            if (sprite && stillShows())
                image.SetSprite(std::move(sprite));
        }));
}

REGISTER_COMPONENT(UIAroundUserMapListItem);

void UIAroundUserMapListItem::OnCreate() {
    ListItem::OnCreate();
    m_iconBtn->AddOnPointClick([this] {
        if (const AroundUserMapListItemClickDel copy = m_del)
            copy(*this);
    });
}

void UIAroundUserMapListItem::Init(const AroundUserDataPtr& record, AroundUserMapListItemClickDel callback) {
    SetActive(true);
    aroundUserData = record;
    m_del = std::move(callback);
    ShowAroundUserIcon(*ImgIcon, record, [this, record] { return aroundUserData == record; });
    TxtUserLevel->SetText(std::to_string(record->UserLevel));
    ShowPeerageMedal(*ImgRank, record->PeerageIdx);

    IsMine = record->UserID == UserDataManager::Instance().UserID;
    const auto sprite = [](std::string_view name) {
        return ResourceManager::Instance().GetSprite(AtlasName::UI_New, name);
    };
    TxtUserLevel->Color = IsMine ? OwnLevelColor : OtherLevelColor;
    ImgPointer->SetSprite(sprite(IsMine ? "bloglbs_pointer5" : "bloglbs_pointer6"));
    ImgUserLevel->SetSprite(sprite("bloglbs_pointer7"));

    ShowShortNickname(*TxtNickname, record->Nickname, ImgPointer->PreferredWidth());
    RefreshPosition();
}

void UIAroundUserMapListItem::RefreshPosition() {
    const GpsManager& gps = GpsManager::Instance();
    const Vec2 km = GpsManager::GetGpsKm(gps.mapCenterLatitude - aroundUserData->XPos,
                                         gps.mapCenterLongtitude - aroundUserData->YPos);
    GetNode().SetAnchoredPosition(km * 1000.0f);
}

} // namespace game
