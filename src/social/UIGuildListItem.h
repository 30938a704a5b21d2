#pragma once

#include "engine/canvas/Text.h"
#include "social/GuildData.h"
#include "ui/CustomButton.h"
#include "ui/lists/ListItem.h"

namespace game {

class GuildIconObj;
enum class GuildSearchTabType : int;

/// One guild on the guild screen, with the button that its tab offers: join, or withdraw the request.
class UIGuildListItem : public ListItem {
public:
    using RowAction = std::function<void(UIGuildListItem&)>;

    void Init(const GuildDataPtr& guild, GuildSearchTabType tab);
    void InitDel(RowAction join, RowAction leave);
    /// Once a request is on its way.
    void HideJoin();

    GuildDataPtr GuildData;
    GuildIconObj* GuildIcon() const;

private:
    RowAction onClickJoin;
    RowAction onClickOut;

    Bound<Node> GuildIconTr{this, "GuildIconTr"};
    Bound<Text> TxtGuildName{this, "TxtGuildName"};
    Bound<Text> TxtGuildIntroduction{this, "TxtGuildIntroduction"};
    Bound<Text> TxtGuildJoinType{this, "TxtGuildJoinType"};
    Bound<Text> TxtGuildMemberCount{this, "TxtGuildMemberCount"};
    Bound<Text> TxtJoinBtn{this, "TxtJoinBtn"};
    Bound<CustomButton> BtnJoin{this, "BtnJoin"};
    Bound<CustomButton> BtnOut{this, "BtnOut"};
};

} // namespace game
