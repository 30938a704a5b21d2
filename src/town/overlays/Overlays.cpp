/*
 * Shared helpers that pin canvas nodes to points of the town and fill in the icons and friend
 * names that building overlays show.
 */
#include "town/overlays/Overlays.h"

#include "base/Unicode.h"
#include "core/ResourceManager.h"
#include "data/UserData.h"
#include "town/Building.h"
#include "town/WorldUIManager.h"

namespace game::Overlays {

void PlaceOver(Node& overlay, Vec3 worldPoint) {
    overlay.SetPosition(WorldUIManager::Instance().GetWorldToUIScreenPos(worldPoint));
}

Vec3 TopOf(const Building& building) {
    return building.GetNode().Position() + building.AddNotiPos;
}

SpritePtr ItemIcon(int idx) {
    return ResourceManager::Instance().GetSprite(AtlasName::MarketIcon, Format("item_{0}", idx));
}

void ShowFriend(const UserData& helper, Image& portrait, Text& nickname) {
    constexpr int ShownLetters = 2;
    const std::string& name = helper.Nickname;
    helper.GetThumbnail(&portrait);
    // Length is counted in UTF-16 units: a nickname of three, "Ann", becomes "An...", while one of
    // two or fewer shows whole.
    nickname.SetText(Utf16Length(name) > ShownLetters ? Format("{0}...", Utf16Prefix(name, ShownLetters)) : name);
}

} // namespace game::Overlays
