#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "social/AroundUserData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

/// Cuts a nickname that is wider than the room to its first characters and "...", in whole characters and never past
/// its end. `width` measures a text as the label would show it.
std::string ShortenNickname(const std::string& nickname, float room,
                            const std::function<float(std::string_view)>& width);

/// Puts the nickname on the label, cut as `ShortenNickname` does to the room.
void ShowShortNickname(Text& label, const std::string& nickname, float room);

/// Shows a nearby player's portrait: a built-in one at once, or the uploaded photo when it has come, if the image still
/// shows that player then.
void ShowAroundUserIcon(Image& image, const AroundUserDataPtr& user, std::function<bool()> stillShows);

/// The medal of the peerage rank, or nothing for an index without a rank.
void ShowPeerageMedal(Image& image, int peerageIdx);

/// A nearby player on the location map: a pin with the portrait, the level and the peerage medal.
class UIAroundUserMapListItem : public ListItem {
public:
    using AroundUserMapListItemClickDel = std::function<void(UIAroundUserMapListItem&)>;

    void Init(const AroundUserDataPtr& record, AroundUserMapListItemClickDel callback);
    /// Where the player is from the map's centre, 1000 units a kilometre by the game's own measure.
    void RefreshPosition();

    AroundUserDataPtr aroundUserData;
    bool IsMine = false;

protected:
    void OnCreate() override;

private:
    AroundUserMapListItemClickDel m_del;

    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Image> ImgPointer{this, "ImgPointer"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Image> ImgUserLevel{this, "ImgUserLevel"};
    Bound<Text> TxtUserLevel{this, "TxtUserLevel"};
    Bound<Image> ImgRank{this, "ImgRank"};
    Bound<CustomButton> m_iconBtn{this, "m_iconBtn"};
};

} // namespace game
