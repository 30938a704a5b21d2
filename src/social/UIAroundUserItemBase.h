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

/// What a nearby player's row in the list and the pin on the map share: the portrait, which answers a tap with the
/// row, the nickname, the level and the peerage medal.
template <class Row>
class UIAroundUserItemBase : public ListItem {
public:
    using ClickDel = std::function<void(Row&)>;

    AroundUserDataPtr aroundUserData;

protected:
    void OnCreate() override {
        ListItem::OnCreate();
        m_iconBtn->AddOnPointClick([this] {
            if (const ClickDel copy = m_del)
                copy(static_cast<Row&>(*this));
        });
    }

    /// Shows the row and binds it to the player; the level's text and the nickname's room are the row's own.
    void ShowUser(const AroundUserDataPtr& record, ClickDel callback) {
        SetActive(true);
        aroundUserData = record;
        m_del = std::move(callback);
        ShowAroundUserIcon(*ImgIcon, record, [this, record] { return aroundUserData == record; });
        ShowPeerageMedal(*ImgRank, record->PeerageIdx);
    }

    ClickDel m_del;

    Bound<Image> ImgIcon{this, "ImgIcon"};
    Bound<Text> TxtNickname{this, "TxtNickname"};
    Bound<Text> TxtUserLevel{this, "TxtUserLevel"};
    Bound<Image> ImgRank{this, "ImgRank"};
    Bound<CustomButton> m_iconBtn{this, "m_iconBtn"};
};

} // namespace game
