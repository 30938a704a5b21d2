#pragma once

#include "core/Game.h"
#include "data/ItemData.h"

namespace game {

NAMED_ENUM(PostTabKind, System, Social, Max);

/// One mail, from the game or from another player, with what it brings.
class PostData {
public:
    PostData() = default;
    explicit PostData(const Json& element);

    /// Mails of other players, as opposed to the game's.
    bool isSocialPostType() const;
    SpritePtr GetThumbnail() const;
    /// The title: the mail's own text, or one by its kind.
    std::string GetPostMsg() const;

    /// With the month of `CreateTime`, it names the mail to the server.
    int PostIdx = 0;
    int UserID = 0;
    int SendUserID = 0;
    /// The sender's portrait; 0 or less for an uploaded photo. For a package's mail, the package's text.
    int IconIdx = 0;
    std::string SendNickname;
    int GetFlg = 0;
    int PostPassageIdx = 0;
    std::string PostText;
    int ExpiryDay = 0;
    DateTime CreateTime;
    DateTime ExpiryTime;
    std::vector<ItemData> RewardItems;
    bool bShipReward = false;
};

using PostDataPtr = std::shared_ptr<PostData>;

} // namespace game
