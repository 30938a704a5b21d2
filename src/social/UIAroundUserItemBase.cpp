/*
 * Holds the display helpers for a nearby player: medal, shortened nickname and portrait. The
 * portrait may arrive later through a callback, which checks that the image still belongs to the
 * same player.
 */
#include "social/UIAroundUserItemBase.h"

#include "base/Unicode.h"
#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "core/TextureManager.h"
#include "data/TableDataManager.h"
#include "data/rows/PeerageRankTableData.h"
#include "net/URLData.h"

namespace game {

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
    // Finds the first length at which three more characters no longer fit, then puts the dots in
    // their place. With 10 units a character and room for 65, "Alexander" passes at 60 for `kept`
    // 3, fails at 70 for `kept` 4 and becomes "Alex...".
    for (std::size_t kept = 0; kept + 3 <= characters.size(); ++kept) {
        if (width(prefix(kept + 3)) > room)
            return prefix(kept) + "...";
    }
    // Reached by a name of fewer than three characters, which is returned whole even if too wide.
    return nickname;
}

// Measuring writes each candidate to the label itself, so the outer `SetText` must come last to
// leave the chosen text there.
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

} // namespace game
