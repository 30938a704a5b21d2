#pragma once

#include "engine/canvas/InputField.h"
#include "engine/canvas/Toggle.h"
#include "net/NetCommand.h"
#include "social/GuildManager.h"
#include "social/RefreshCoolTime.h"
#include "social/UIGuildListItem.h"
#include "ui/UIBase.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {

/// The guilds, on three tabs: those to join, founding one, and the requests that wait for an answer.
class UIGuildSearch : public UISingleton<UIGuildSearch> {
public:
    static constexpr std::string_view Folder = "Guild";
    /// How many marks there are to choose from.
    static constexpr int MarkCount = 12;
    /// Asks for the player's guild and then opens the screen, or opens it again, whether the player has one or not.
    static void OpenAfterInfo();

    void Init() override;

    void set_GuildSearchTab(GuildSearchTabType tab);
    GuildSearchTabType GuildTab() const { return m_GuildTabType; }

protected:
    void Update() override;

private:
    /// Files a list reply under the tab that asked for it, and shows it.
    void ReceiveGuildList(const Json& reply);
    void RefreshGuildList();
    void RefreshMakeGuild();
    void OnClickFind();
    void OnClickJoinType();
    void OnClickOpenType();
    void OnClickMark(int step);
    void OnClickColor(int colorIndex);
    void OnClickMakeGuild();
    void OnClickJoin(UIGuildListItem* row);
    void OnClickOut(UIGuildListItem* row);
    void RecvJoin(const Json& reply);

    GuildSearchTabType m_GuildTabType = GuildSearchTabType::Max;
    std::int64_t m_nGuildMakePrice = 0;
    int m_GuildJoinType = 0;
    int m_GuildOpenType = 0;
    int m_nGuildMarkIndex = 0;
    int m_nGuildMarkColorIndex = 0;
    std::vector<GuildDataPtr> m_GuildDataList;
    Handle<UIGuildListItem> selectGuildListItem;
    RefreshCoolTime coolTime;

    Bound<CustomButton> BtnClose{this, "BtnClose"};
    BoundList<Toggle> ToggleGuildTabList{this, "ToggleGuildTab"};
    BoundList<Node> TabObjList{this, "TabObj"};
    Bound<Node> GuildListArea{this, "GuildListArea"};
    Bound<RecycleScrollRect> ScrollGuild{this, "ScrollGuild"};
    Bound<Text> TxtEmptyGuild{this, "TxtEmptyGuild"};

    Bound<engine::InputField> InputField{this, "InputField"};
    Bound<CustomButton> BtnFind{this, "BtnFind"};
    Bound<CustomButton> BtnFindGuildRefresh{this, "BtnFindGuildRefresh"};
    Bound<Text> TxtRefreshCnt{this, "TxtRefreshCnt"};

    Bound<engine::InputField> GuildNameInputField{this, "GuildNameInputField"};
    Bound<engine::InputField> GuildInfoInputField{this, "GuildInfoInputField"};
    Bound<Text> m_GuildNameTitle{this, "m_GuildNameTitle"};
    Bound<Text> m_GuildInfoTitle{this, "m_GuildInfoTitle"};
    Bound<Text> m_JoinTypeTitle{this, "m_JoinTypeTitle"};
    Bound<Text> m_OpenTypeTitle{this, "m_OpenTypeTitle"};
    Bound<CustomButton> m_JoinTypeBtn{this, "m_JoinTypeBtn"};
    Bound<Text> m_JoinTypeText{this, "m_JoinTypeText"};
    Bound<CustomButton> m_OpenTypeBtn{this, "m_OpenTypeBtn"};
    Bound<Text> m_OpenTypeText{this, "m_OpenTypeText"};
    Bound<Node> m_GuildIconTr{this, "m_GuildIconTr"};
    Bound<CustomButton> BtnMarkPrev{this, "BtnMarkPrev"};
    Bound<CustomButton> BtnMarkNext{this, "BtnMarkNext"};
    BoundList<CustomButton> BtnColorList{this, "BtnColor"};
    BoundList<Node> ColorSelectionList{this, "ColorSelection"};
    Bound<CustomButton> m_MakeGuildBtn{this, "m_MakeGuildBtn"};
    Bound<Text> m_MakePriceNumText{this, "m_MakePriceNumText"};

    Bound<Text> m_RequestInfoText{this, "m_RequestInfoText"};
};

} // namespace game
