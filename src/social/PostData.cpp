/*
 * Decodes one mail from the server's JSON and derives its expiry time and ship flag while doing
 * so. Afterwards `PostPassageIdx` decides how the mail is presented: its group, its portrait and,
 * when it has no text of its own, its title.
 */
#include "social/PostData.h"

#include "core/AtlasName.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"

namespace game {
namespace {

constexpr int PackagePassage = 0;
constexpr int GameMasterPassage = 3;

// For these two kinds `IconIdx` is a portrait number and the title falls back to the sender's
// nickname.
bool IsFromPlayer(int passage) {
    return passage == 2 || passage == 4;
}

} // namespace

PostData::PostData(const Json& element) {
    PostIdx = JsonDecode::To<int>(JsonKey::PostIdx, element);
    UserID = JsonDecode::To<int>(JsonKey::UserID, element);
    SendUserID = JsonDecode::To<int>(JsonKey::SndUserID, element);
    IconIdx = JsonDecode::To<int>(JsonKey::IconIdx, element);
    SendNickname = JsonDecode::To<std::string>(JsonKey::SndNkNm, element);
    GetFlg = JsonDecode::To<int>(JsonKey::GetFlg, element);
    PostPassageIdx = JsonDecode::To<int>(JsonKey::PstPasIdx, element);
    PostText = JsonDecode::To<std::string>(JsonKey::PostTxt, element);
    ExpiryDay = JsonDecode::To<int>(JsonKey::ExpiryDay, element);
    CreateTime = TimeManager::ParseExact(JsonDecode::To<std::string>(JsonKey::ctime, element));
    // Needs both values read above: a mail created on 1 March at 10:00 with 7 days expires on 8
    // March at 10:00.
    ExpiryTime = CreateTime.AddDays(ExpiryDay);
    for (const Json& reward : element[JsonKey::RwdItemList].Items()) {
        const auto type = static_cast<ItemType>(JsonDecode::To<int>(JsonKey::ItTp, reward));
        RewardItems.emplace_back(type, JsonDecode::To<int>(JsonKey::ItIdx, reward),
                                 JsonDecode::To<int>(JsonKey::ItNum, reward));
        // Once one reward is a ship, the flag stays set whatever follows it in the list.
        bShipReward = bShipReward || type == ItemType::Ships;
    }
}

// Kinds 5 and 7 count as social too, yet they keep the system portrait and take their title from
// the item texts.
bool PostData::isSocialPostType() const {
    return IsFromPlayer(PostPassageIdx) || PostPassageIdx == 5 || PostPassageIdx == 7;
}

SpritePtr PostData::GetThumbnail() const {
    std::string name = "pcs_system";
    if (IsFromPlayer(PostPassageIdx))
        name = Format("pcs_{0}", IconIdx);
    else if (PostPassageIdx == GameMasterPassage)
        name = "pcs_gm";
    return ResourceManager::Instance().GetSprite(AtlasName::Char, name);
}

// The order matters: the mail's own text wins for every kind, and a game master's mail without
// text gets an empty title.
std::string PostData::GetPostMsg() const {
    if (!PostText.empty())
        return PostText;
    if (PostPassageIdx == PackagePassage)
        return TextData::GetText(TextCategory::Package, IconIdx);
    if (IsFromPlayer(PostPassageIdx))
        return SendNickname;
    if (PostPassageIdx == GameMasterPassage)
        return "";
    return TextData::GetItemTypeText(ItemType::Post, PostPassageIdx);
}

} // namespace game
