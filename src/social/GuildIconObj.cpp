/*
 * Finds or loads a guild mark under a node, then sets its tint and sprite.
 */
#include "social/GuildIconObj.h"

#include "core/AtlasName.h"
#include "core/Define.h"
#include "core/ResourceManager.h"

namespace game {

REGISTER_COMPONENT(GuildIconObj);

GuildIconObj* GuildIconObj::MakeUnder(Node& parent) {
    if (GuildIconObj* made = parent.GetInChildren<GuildIconObj>())
        return made;
    return ResourceManager::Instance().LoadPrefabs<GuildIconObj>(PrefabsType::ListItem, &parent);
}

void GuildIconObj::set_GuildIcon(int markIndex, int colorIndex) {
    const auto& colours = Define::GuildIconColor;
    // The colour index is clamped to the table: with nine colours, -1 gives the first and 9 the
    // last. The mark index goes into the sprite's name unchanged.
    m_GuildIcon->Color = colours.at(static_cast<std::size_t>(std::clamp<int>(colorIndex, 0, colours.size() - 1)));
    m_GuildIcon->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, Format("GuildIcon_{0}", markIndex)));
}

} // namespace game
