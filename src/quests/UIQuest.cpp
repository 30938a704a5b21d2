/*
 * Lists the player's quests and shows the chosen one with its rewards and conditions.
 * RefreshScrollQuest() sorts the quests and fills the rows; a tap goes to OnClickQuestItem(),
 * which keeps both the row and its quest, and RefreshQuestInfo() then paints the panel from the
 * quest. OnClickQuestPass() pays for the chosen quest, closing the screen before it asks the
 * server. Close() passes the quests' tutorials on to the story manager.
 */
#include "quests/UIQuest.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "quests/PopupQuestResult.h"
#include "quests/QuestManager.h"
#include "quests/UIQuestListItem.h"
#include "quests/UIQuestMsgListItem.h"
#include "story/StoryManager.h"
#include "ui/PopupManager.h"

namespace game {
namespace {

/// Daily quests first, then the repeated errands, then the story's quests.
int SortGroup(const QuestData& quest) {
    if (quest.QuestType == QuestType::DailyQuest)
        return 0;
    return quest.IsRepeated() ? 1 : 2;
}

constexpr float HintFadeSeconds = 0.2f;
/// From one condition row to the next.
constexpr float ConditionPitch = 168;

} // namespace

REGISTER_COMPONENT(UIQuest);

void UIQuest::Init() {
    UIBase::Init();
    m_bCheckStoryWaiting = StoryManager::instance().check_StoryWaiting();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnClose1->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnQuestHint->AddOnPointClick([this] { OnClickQuestHint(); });
    ImgQuestHint->AddOnPointClick([this] { OnClickQuestHint(); });
    TxtClose->SetText(TextData::GetText(TextCategory::Common, 52));
    TxtRewardTitle->SetText(TextData::GetText(TextCategory::Quest, 5));

    // The condition rows have to exist before a quest is chosen, since RefreshQuestInfo() fills
    // only rows already made.
    MakeQuestMsgItem(Define::DailyQuestConditionCntMax);
    RefreshScrollQuest();
    if (!selectQuestItem && !questDataList.empty()) {
        if (const auto rows = ScrollQuest->Rows<UIQuestListItem>(); !rows.empty())
            OnClickQuestItem(*rows.front());
    }
}

void UIQuest::MakeQuestMsgItem(int count) {
    for (int i = 0; i < count; ++i) {
        auto* row = ResourceManager::Instance().LoadPrefabs<UIQuestMsgListItem>(PrefabsType::ListItem, &*TrQuestMsg);
        // A row that fails to load ends the loop, and the panel makes do with the rows it has.
        if (!row)
            return;
        // The rows take the panel's width, whatever the shape of the window.
        Node& node = row->GetNode();
        // Anchored to both top corners, so a width of 0 in the size delta means the panel's full
        // width. Row 2 lies 336 units down.
        node.SetAnchors(Vec2(0, 1), Vec2(1, 1));
        node.SetSizeDelta({0, node.Size().y});
        node.SetAnchoredPosition({0, -ConditionPitch * static_cast<float>(i)});
        questMsgItemList.emplace_back(row);
    }
}

void UIQuest::RefreshScrollQuest() {
    questDataList = QuestManager::Instance().GetQuestDataList();
    // The sort is stable, so quests of one group keep the order the manager gave them.
    std::ranges::stable_sort(questDataList, {}, [](const QuestDataPtr& quest) { return SortGroup(*quest); });
    ScrollQuest->Show<UIQuestListItem>(std::ssize(questDataList),
                                       [this](UIQuestListItem& row, int dataIdx) { RefreshQuestItem(row, dataIdx); });
}

void UIQuest::RefreshQuestItem(UIQuestListItem& row, int dataIdx) {
    const QuestDataPtr& quest = questDataList.at(dataIdx);
    // Row numbers start at 0 when a daily quest leads the list, and at 1 otherwise.
    const bool dailyFirst = questDataList.front()->QuestType == QuestType::DailyQuest;
    row.Init(
        quest, [this](UIQuestListItem& tapped) { OnClickQuestItem(tapped); }, dailyFirst ? dataIdx : dataIdx + 1);
    // Compared by type and index rather than by pointer, so the choice holds even if a refresh
    // brings new objects for the same quests.
    row.SetSelect(selectQuestData && quest->QuestType == selectQuestData->QuestType &&
                  quest->QuestIdx == selectQuestData->QuestIdx);
}

void UIQuest::OnClickQuestItem(UIQuestListItem& row) {
    // Cleared before the new row is set, so a second tap on the same row still leaves it selected.
    if (selectQuestItem)
        selectQuestItem->SetSelect(false);
    QuestManager::Instance().AddNewQuestData(*row.QuestData);
    selectQuestItem = &row;
    selectQuestData = row.QuestData;
    row.SetSelect(true);
    RefreshQuestInfo();
}

void ShowQuestRewards(std::span<const ItemData> rewards, BoundList<Node>& slots, BoundList<Image>& icons,
                      BoundList<Text>& counts) {
    for (int i = 0; i < slots.Count(); ++i) {
        // A reward of type None hides its own slot and leaves a gap; later rewards do not move up.
        const bool shown = i < std::ssize(rewards) && rewards[i].ItemType != ItemType::None;
        slots[i]->SetActive(shown);
        if (!shown)
            continue;
        icons[i]->SetSprite(rewards[i].GetQuestRewardSprite());
        counts[i]->SetText(Format(TextData::CommaFormat, rewards[i].Cnt));
    }
}

void UIQuest::RefreshQuestInfo() {
    if (!selectQuestData)
        return;
    const QuestData& quest = *selectQuestData;
    ImgCharacter->SetSprite(quest.GetCharacterSprite());
    TxtQuestSpeechBubble->SetText(quest.GetQuestSpeechBubble());
    TxtQuestTitle->SetText(quest.GetQuestTitle());

    // The row's own list: the result popup shows the rewards in this order too.
    const std::span<ItemData> rewards = quest.GetRewardItemList();
    // Highest Idx first: 3, 12, 7 become 12, 7, 3.
    std::ranges::stable_sort(rewards, std::greater{}, &ItemData::Idx);
    ShowQuestRewards(rewards, ObjRewardList, ImgRewardItemList, TxtRewardCntList);

    const std::vector<QuestCodeData> conditions = quest.GetQuestCodeDataList();
    // Conditions beyond the rows made in Init() are not shown, and rows beyond the conditions are
    // hidden.
    for (int i = 0; i < std::ssize(questMsgItemList); ++i) {
        UIQuestMsgListItem& row = *questMsgItemList[i];
        if (i < std::ssize(conditions))
            row.Init(
                conditions[i], [this](CustomButton& button) { OnClickQuestPass(button); }, false, m_bCheckStoryWaiting);
        else
            row.SetActive(false);
    }
    BtnQuestHint->GetNode().SetActive(false);
    // A hint left open for the last quest is put away when another is chosen.
    ImgQuestHint->GetNode().SetActive(false);
}

void UIQuest::OnClickQuestHint() {
    Node& panel = ImgQuestHint->GetNode();
    panel.SetActive(!panel.ActiveSelf());
    if (!panel.ActiveSelf())
        return;
    // The bubble and its words come up together.
    if (Image* bubble = panel.Get<Image>()) {
        // Set back to 0 each time, as the last fade left it at 1.
        bubble->Color.A = 0;
        Tweens::Fade(*bubble, 1, HintFadeSeconds);
    }
    TxtQuestHint->Color.A = 0;
    Tweens::Fade(*TxtQuestHint, 1, HintFadeSeconds);
}

void UIQuest::OnClickQuestPass(CustomButton& /*button*/) {
    if (!selectQuestData)
        return;
    // A copy of the pointer for the reply, which comes after the screen has been told to close and
    // so must not use its members.
    const QuestDataPtr quest = selectQuestData;
    const auto price = TableDataManager::Instance().GetQuestPassPriceTableData(quest->QuestTableIdx);
    if (!price)
        return;
    const ItemData& cost = price->PriceItemData;
    // Checked before closing, so a player who cannot pay keeps the screen.
    if (!UserDataManager::Instance().CheckUserGoods(cost.Goods(), cost.Cnt, true))
        return;
    OnClickCloseUI();
    NetManager::Instance().QstRwd(quest->QuestIdx, static_cast<int>(cost.Cnt), [quest](const Json& reply) {
        // The popup is opened before the reply is stored; the other way round it could be given a
        // quest that the reply has already changed.
        game::PopupData data;
        data.PopupObject = quest;
        PopupManager::Instance().Open<PopupQuestResult>(std::move(data));
        UserDataManager::Instance().RecvServerData(reply);
    });
}

void UIQuest::Close() {
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::icon_tab2);
    // Copied before the base class closes the screen, because the loop runs after that.
    const std::vector<QuestDataPtr> quests = questDataList;
    UIBase::Close();
    for (const QuestDataPtr& quest : quests) {
        // Tested before each quest, so once a story is playing the remaining tutorials are
        // skipped.
        if (StoryManager::instance().isPlay())
            break;
        if (const int tutorial = QuestManager::PreQuestTutorial(*quest); tutorial > 0)
            StoryManager::instance().Chk_TutoBit(tutorial);
    }
}

} // namespace game
