/*
 * Dresses a map pin for one player and places it relative to the map's centre. `Init` binds the
 * player first, because the position is worked out from the bound record.
 */
#include "social/UIAroundUserMapListItem.h"

#include "core/AtlasName.h"
#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "social/GpsManager.h"

namespace game {
namespace {

constexpr Color OwnLevelColor{0, 1, 1, 1};
constexpr Color OtherLevelColor{1, 0.92156863f, 0.015686275f, 1};

} // namespace

REGISTER_COMPONENT(UIAroundUserMapListItem);

void UIAroundUserMapListItem::Init(const AroundUserDataPtr& record, AroundUserMapListItemClickDel callback) {
    ShowUser(record, std::move(callback));
    TxtUserLevel->SetText(std::to_string(record->UserLevel));

    IsMine = record->UserID == UserDataManager::Instance().UserID;
    const auto sprite = [](std::string_view name) {
        return ResourceManager::Instance().GetSprite(AtlasName::UI_New, name);
    };
    TxtUserLevel->Color = IsMine ? OwnLevelColor : OtherLevelColor;
    ImgPointer->SetSprite(sprite(IsMine ? "bloglbs_pointer5" : "bloglbs_pointer6"));
    ImgUserLevel->SetSprite(sprite("bloglbs_pointer7"));

    // The nickname's room is the pointer's width, so the pointer gets its sprite before this.
    ShowShortNickname(*TxtNickname, record->Nickname, ImgPointer->PreferredWidth());
    RefreshPosition();
}

// `XPos` is paired with the latitude and `YPos` with the longitude. A result of 0.25 km on an axis
// becomes 250 units. It can be called again without `Init` when the map's centre moves.
void UIAroundUserMapListItem::RefreshPosition() {
    const GpsManager& gps = GpsManager::Instance();
    const Vec2 km = GpsManager::GetGpsKm(gps.mapCenterLatitude - aroundUserData->XPos,
                                         gps.mapCenterLongtitude - aroundUserData->YPos);
    GetNode().SetAnchoredPosition(km * 1000.0f);
}

} // namespace game
