/*
 * Runs the guild screen: choosing a list tab asks the server, the reply is filed with
 * GuildManager, and the rows are drawn from m_GuildDataList, the screen's own list of guild
 * pointers. Search and withdrawal change that list and draw it again, while a join request marks
 * the guild record and hides the button of the clicked row. The founding tab keeps its choices in
 * members and redraws after each change. Replies can come after the screen has gone, so their
 * handlers test IsAlive before they touch it.
 */
#include "social/UIGuildSearch.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "social/GuildIconObj.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// The refusal that OpenAfterInfo treats as a normal answer: the screen opens for a player without
// a guild too.
constexpr int NotInAGuild = 606;

/// Whether the name holds the text, in either case.
bool NameHolds(const std::string& name, const std::string& text) {
    // Both sides are lowered before the search. An empty text is found at position 0, so it
    // matches every name.
    return ToLower(name).find(ToLower(text)) != std::string::npos;
}

} // namespace

REGISTER_COMPONENT(UIGuildSearch);

void UIGuildSearch::OpenAfterInfo() {
    const auto open = [] { UIManager::Instance().OpenUI<UIGuildSearch>(UIManager::Hash("path", Folder)); };
    NetManager::Instance().GuildInfo(
        [open](const Json& reply) {
            // Stored before the screen opens, so that the screen starts with the player's current
            // guild data.
            GuildManager::Instance().Receive_GuildData(reply);
            open();
        },
        [open](const Json& refusal) {
            if (const int code = JsonDecode::To<int>(JsonKey::ResultCode, refusal); code == NotInAGuild)
                open();
            else
                base::Log::Info(Format("Unknown ResultCode:{0}", code));
        });
}

void UIGuildSearch::Init() {
    UIBase::Init();
    // Kept in a member because the label here and the gold check in OnClickMakeGuild must use the
    // same price.
    m_nGuildMakePrice = TableDataManager::Instance().GetConstValue(ConstValueKind::GuildMakeGold);
    m_MakePriceNumText->SetText(Format(TextData::CommaFormat, m_nGuildMakePrice));

    TxtEmptyGuild->SetText(TextData::GetText(TextCategory::Common, 86));
    m_GuildNameTitle->SetText(TextData::GetText(TextCategory::Guild, 104));
    m_GuildInfoTitle->SetText(TextData::GetText(TextCategory::Guild, 105));
    m_JoinTypeTitle->SetText(TextData::GetText(TextCategory::Guild, 106));
    m_OpenTypeTitle->SetText(TextData::GetText(TextCategory::Guild, 107));
    m_RequestInfoText->SetText(TextData::GetText(TextCategory::Guild, 114));

    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnFind->AddOnPointClick([this] { OnClickFind(); });
    // It waits out the refresh pause of the friend screen, and refreshes nothing itself.
    BtnFindGuildRefresh->AddOnPointClick([] {});
    m_JoinTypeBtn->AddOnPointClick([this] { OnClickJoinType(); });
    m_OpenTypeBtn->AddOnPointClick([this] { OnClickOpenType(); });
    m_MakeGuildBtn->AddOnPointClick([this] { OnClickMakeGuild(); });
    BtnMarkPrev->AddOnPointClick([this] { OnClickMark(-1); });
    BtnMarkNext->AddOnPointClick([this] { OnClickMark(1); });
    for (int i = 0; i < BtnColorList.Count(); ++i) {
        // The button's place in the list is its colour index, the same number that OnClickColor
        // stores and the server gets. A button beyond the end of the colour table makes at()
        // throw.
        BtnColorList[i]->GetNode().Find("ImgColor")->Get<Image>()->Color = Define::GuildIconColor.at(i);
        BtnColorList[i]->AddOnPointClick([this, i] { OnClickColor(i); });
    }

    for (int i = 0; i < ToggleGuildTabList.Count(); ++i) {
        // Cleared silently and before the listener is added, so that setting up the toggles sends
        // no request and plays no sound.
        ToggleGuildTabList[i]->SetIsOnWithoutNotify(false);
        ToggleGuildTabList[i]->OnValueChanged.Add(this, [this, i](bool isOn) {
            // The toggle that goes off reports a change as well; only the one that comes on may
            // switch the tab.
            if (!isOn)
                return;
            SoundManager::Instance().Play(SoundKind::Sfx, SoundName::tab_switch);
            set_GuildSearchTab(static_cast<GuildSearchTabType>(i));
        });
    }
    // The toggle is set without notice and the tab is set by hand, which opens the first list
    // without the switch sound.
    ToggleGuildTabList[static_cast<int>(GuildSearchTabType::FindGuild)]->SetIsOnWithoutNotify(true);
    set_GuildSearchTab(GuildSearchTabType::FindGuild);
    coolTime.CheckCoolTime(*TxtRefreshCnt);
}

void UIGuildSearch::set_GuildSearchTab(GuildSearchTabType tab) {
    // The member starts as Max, so the first call from Init gets past this test. Choosing the tab
    // that is already open asks for nothing again.
    if (tab == m_GuildTabType)
        return;
    m_GuildTabType = tab;
    for (int i = 0; i < TabObjList.Count(); ++i)
        TabObjList[i]->SetActive(i == static_cast<int>(tab));
    const NetReceiveDel fill = KeepAlive([this](const Json& reply) {
        if (IsAlive())
            ReceiveGuildList(reply);
    });
    switch (tab) {
    // The two list tabs share one list area and one reply handler; founding hides the area and
    // needs no request.
    case GuildSearchTabType::FindGuild:
        GuildListArea->SetActive(true);
        NetManager::Instance().GuildList(fill);
        break;
    case GuildSearchTabType::MakeGuild:
        GuildListArea->SetActive(false);
        RefreshMakeGuild();
        break;
    case GuildSearchTabType::RequestSend:
        GuildListArea->SetActive(true);
        NetManager::Instance().GuildJoinGuildList(fill);
        break;
    case GuildSearchTabType::Max:
        break;
    }
}

void UIGuildSearch::ReceiveGuildList(const Json& reply) {
    // Filed first and then read back, so m_GuildDataList holds the manager's records for the tab
    // rather than the raw reply.
    GuildManager::Instance().Receive_SearchGuildData(m_GuildTabType, reply);
    m_GuildDataList = GuildManager::Instance().get_GuildDatas(m_GuildTabType);
    RefreshGuildList();
}

void UIGuildSearch::RefreshGuildList() {
    ScrollGuild->Show<UIGuildListItem>(std::ssize(m_GuildDataList), [this](UIGuildListItem& row, int index) {
        // The callbacks are given on every fill, before Init, because the list may use a row again
        // for another index. They get the row that was clicked and read its guild from there.
        row.InitDel([this](UIGuildListItem& clicked) { OnClickJoin(&clicked); },
                    [this](UIGuildListItem& clicked) { OnClickOut(&clicked); });
        row.Init(m_GuildDataList.at(index), m_GuildTabType);
    });
    TxtEmptyGuild->GetNode().SetActive(m_GuildDataList.empty());
}

void UIGuildSearch::RefreshMakeGuild() {
    GuildIconObj::MakeUnder(*m_GuildIconTr)->set_GuildIcon(m_nGuildMarkIndex, m_nGuildMarkColorIndex);
    m_JoinTypeText->SetText(TextData::GetText(TextCategory::Guild, m_GuildJoinType));
    // The join type is its own text index, 0 or 1, while the open type is shifted by 30, which
    // gives text 30 or 31.
    m_OpenTypeText->SetText(TextData::GetText(TextCategory::Guild, 30 + m_GuildOpenType));
    for (int i = 0; i < ColorSelectionList.Count(); ++i)
        ColorSelectionList[i]->SetActive(i == m_nGuildMarkColorIndex);
}

void UIGuildSearch::OnClickJoinType() {
    // Flips between 0 and 1, so the value stays one of the two that RefreshMakeGuild has texts
    // for. OnClickOpenType does the same.
    m_GuildJoinType = 1 - m_GuildJoinType;
    RefreshMakeGuild();
}

void UIGuildSearch::OnClickOpenType() {
    m_GuildOpenType = 1 - m_GuildOpenType;
    RefreshMakeGuild();
}

void UIGuildSearch::OnClickMark(int step) {
    // MarkCount is added because % keeps the sign of a negative number in C++. Going back from 0
    // gives (0 - 1 + 12) % 12 = 11, and going on from 11 gives 24 % 12 = 0.
    m_nGuildMarkIndex = (m_nGuildMarkIndex + step + MarkCount) % MarkCount;
    RefreshMakeGuild();
}

void UIGuildSearch::OnClickColor(int colorIndex) {
    m_nGuildMarkColorIndex = colorIndex;
    RefreshMakeGuild();
}

void UIGuildSearch::OnClickMakeGuild() {
    const std::string name = GuildNameInputField->GetText();
    const std::string introduction = GuildInfoInputField->GetText();
    // Both fields must be filled and the gold must suffice before anything is sent.
    if (name.empty() || introduction.empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Guild, 117));
    if (!UserDataManager::Instance().CheckUserGoods(GoodsType::Gold, m_nGuildMakePrice, false))
        return;
    // The name is captured as a copy, because the message needs it after the player may have
    // edited the field or closed the screen.
    NetManager::Instance().GuildMake(
        name, introduction, static_cast<GuildJoinType>(m_GuildJoinType), static_cast<GuildOpenType>(m_GuildOpenType),
        m_nGuildMarkIndex, m_nGuildMarkColorIndex, KeepAlive([this, name](const Json& reply) {
            base::Log::Info("Receive_GuildMake");
            // Applied, so that the gold that it cost is gone from the HUD at once.
            UserDataManager::Instance().RecvServerData(reply);
            PopupNormal::Tell(Format(TextData::GetText(TextCategory::Guild, 118), Text::Escape(name)));
            if (!IsAlive())
                return;
            GuildNameInputField->SetText("");
            GuildInfoInputField->SetText("");
            // Set with notice this time, so the toggle's listener runs set_GuildSearchTab, which
            // leaves the founding tab and asks for the guild list again.
            ToggleGuildTabList[static_cast<int>(GuildSearchTabType::FindGuild)]->SetIsOn(true);
        }));
}

void UIGuildSearch::OnClickFind() {
    const std::string text = InputField->GetText();
    base::Log::Info("InputField.text:" + text);
    NetManager::Instance().GuildSearch(text, KeepAlive([this, text](const Json&) {
                                           if (!IsAlive())
                                               return;
                                           // The list on show keeps the guilds whose names hold the text.
                                           m_GuildDataList = GuildManager::Instance().get_GuildDatas(m_GuildTabType);
                                           std::erase_if(m_GuildDataList, [&text](const GuildDataPtr& guild) {
                                               return !NameHolds(guild->GuildName, text);
                                           });
                                           RefreshGuildList();
                                       }));
}

void UIGuildSearch::OnClickJoin(UIGuildListItem* row) {
    if (!row)
        return base::Log::Info("OnClickJoin UIGuildListItem");
    // Held in a Handle, which RecvJoin tests before use, as the row may be gone when the reply
    // comes.
    selectGuildListItem = row;
    NetManager::Instance().GuildJoin(row->GuildData->GuildIndex, KeepAlive([this](const Json& reply) {
                                         if (IsAlive())
                                             RecvJoin(reply);
                                     }));
}

void UIGuildSearch::RecvJoin(const Json& reply) {
    // A reply with join requests means that the guild has still to answer: the player stays on the
    // list, and only the flag and the button change.
    if (const Json* joins = reply.Find(JsonKey::user_guild_joins)) {
        for (const auto& [key, request] : joins->Members()) {
            const int guildId = JsonDecode::To<int>(JsonKey::GuildID, request);
            for (const GuildDataPtr& guild : m_GuildDataList) {
                if (guild->GuildIndex != guildId)
                    continue;
                // The flag sits on the record itself, so a later fill of the row keeps the join
                // button hidden.
                guild->bSendJoinFlg = true;
                if (selectGuildListItem)
                    selectGuildListItem->HideJoin();
            }
        }
        return;
    }
    if (const Json* rule = reply.Find(JsonKey::JoinRule)) {
        const auto joinType = static_cast<GuildJoinType>(JsonDecode::To<int>(*rule));
        // Free entry needs no answer from the guild, so the player's guild is asked for and the
        // screen opened again. Other rules are only logged.
        if (joinType == GuildJoinType::Free)
            OpenAfterInfo();
        else
            base::Log::Info("Guild Join Not Define:" + std::string(EnumName(joinType)));
    }
}

void UIGuildSearch::OnClickOut(UIGuildListItem* row) {
    if (!row)
        return base::Log::Info("OnClickJoin UIGuildListItem");
    selectGuildListItem = row;
    // The guild is kept apart from the row, which may show another one by the time the reply
    // comes. The erase below then compares pointers and removes exactly this record.
    const GuildDataPtr guild = row->GuildData;
    NetManager::Instance().GuildJoinCancle(guild->GuildIndex, KeepAlive([this, guild](const Json&) {
                                               if (!IsAlive())
                                                   return;
                                               // Withdrawn, it leaves the list of requests.
                                               std::erase(m_GuildDataList, guild);
                                               RefreshGuildList();
                                           }));
}

void UIGuildSearch::Update() {
    coolTime.Update(*TxtRefreshCnt);
}

} // namespace game
