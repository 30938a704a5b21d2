/*
 * Fills one row of the guild list from a guild record and hands its button clicks to the callbacks
 * that InitDel stored. The buttons look the callbacks up at click time, so InitDel may run again
 * for a row that is refilled. The tab decides which button shows, join or withdraw.
 */
#include "social/UIGuildListItem.h"

#include "core/TextData.h"
#include "social/GuildIconObj.h"
#include "social/GuildManager.h"

namespace game {

REGISTER_COMPONENT(UIGuildListItem);

void UIGuildListItem::InitDel(RowAction join, RowAction leave) {
    onClickJoin = std::move(join);
    onClickOut = std::move(leave);
}

GuildIconObj* UIGuildListItem::GuildIcon() const {
    return GuildIconTr->GetInChildren<GuildIconObj>();
}

void UIGuildListItem::HideJoin() {
    BtnJoin->GetNode().SetActive(false);
}

void UIGuildListItem::Init(const GuildDataPtr& guild, GuildSearchTabType tab) {
    SetActive(true);
    if (!IsInit) {
        // The member is read when the click comes, and a copy is called, so a callback that leads
        // to a new InitDel does not destroy the function while it runs.
        const auto run = [this](RowAction UIGuildListItem::*action) {
            return [this, action] {
                if (const RowAction copy = this->*action)
                    copy(*this);
            };
        };
        BtnJoin->AddOnPointClick(run(&UIGuildListItem::onClickJoin));
        BtnOut->AddOnPointClick(run(&UIGuildListItem::onClickOut));
        IsInit = true;
    }
    GuildData = guild;
    GuildIconObj::MakeUnder(*GuildIconTr)->set_GuildIcon(guild->GuildIconIdx, guild->GuildColorIdx);

    // The name and the introduction are the players' own words, which the row shows as they are.
    TxtGuildName->SetText(guild->GuildName);
    TxtGuildIntroduction->SetText(guild->GuildIntroduction);
    TxtGuildJoinType->SetText(TextData::GetText(TextCategory::Guild, static_cast<int>(guild->JoinType)));
    TxtJoinBtn->SetText(TextData::GetText(TextCategory::Guild, 101));
    TxtGuildMemberCount->SetText(Format(TextData::Formats[2], guild->GuildMemberCount, guild->GuildPersonCount));

    switch (tab) {
    case GuildSearchTabType::RequestSend:
        BtnJoin->GetNode().SetActive(false);
        BtnOut->GetNode().SetActive(true);
        break;
    case GuildSearchTabType::FindGuild:
        // A guild that was already asked offers no second request.
        BtnJoin->GetNode().SetActive(!guild->bSendJoinFlg);
        BtnOut->GetNode().SetActive(false);
        break;
    // Other tabs leave both buttons as they were.
    default:
        break;
    }
}

} // namespace game
