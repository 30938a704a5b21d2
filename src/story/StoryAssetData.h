#pragma once

#include "core/LanguageCode.h"
#include "story/StoryGroupData.h"

#include <optional>

namespace game {

/// The stories that ship with the game. A story's asset holds its steps column by column, and each language may have a
/// table that replaces the steps' texts by their text keys.
class StoryAssetData {
public:
    /// Nothing when the key has no asset, or an asset that cannot be read.
    static std::optional<StoryGroupData> LoadData(std::string_view key, LanguageCode language);
    /// The story of an asset and a text table, both JSON; an empty table replaces nothing. Nothing for a damaged asset.
    static std::optional<StoryGroupData> Read(std::string_view asset, std::string_view texts);

    static std::string AssetPath(std::string_view key);
    static std::string TextPath(std::string_view key, LanguageCode language);
};

} // namespace game
