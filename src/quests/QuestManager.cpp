/*
 * Keeps the player's quests, attendance calendars and looked-at marks in step with the server's
 * replies, and claims finished quests without being asked. A reply enters through RecvServerData,
 * which stores its records and then, outside battle, sends at most one claim and refreshes the
 * new-quest flag. The claim's own reply is held until the result popup is done, and only then goes
 * to UserDataManager. Init must run before the first reply, and Release drops the data and
 * outdates claims still on their way. Looked-at marks live in the local preferences, not on the
 * server.
 */
#include "quests/QuestManager.h"

#include "base/Log.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "engine/prefs/Preferences.h"
#include "net/NetManager.h"
#include "quests/PopupQuestResult.h"
#include "quests/UIAttendanceCheck.h"
#include "quests/UIEvAttendanceCheck.h"
#include "quests/UIQuest.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "story/StoryManager.h"
#include "town/BuildingData.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int FirstTutorialBit = 1;

std::string SaveKey() {
    return Util::GetSaveKey(JsonKey::NewQuestDataKey);
}

// True only while the ship stored under key 1 exists and its TimeKind is Wait; a missing or null
// entry counts as no.
bool HasTutorialShip() {
    const auto& ships = ShipManager::Instance().ShipDataDic;
    const auto first = ships.find(1);
    return first != ships.end() && first->second && first->second->TimeKind == TimeKind::Wait;
}

} // namespace

void QuestManager::Init() {
    Singleton::Init();
    questDataDic.clear();
    newQuestDatasDic.clear();
    m_EvAttendDataDic.clear();
    // Indexing creates an empty map for both types, so that later loops find an entry even before
    // any record has arrived. The saved marks are read last, because the clearing above would wipe
    // them.
    for (const QuestType type : {QuestType::Quest, QuestType::DailyQuest}) {
        questDataDic[type];
        newQuestDatasDic[type];
    }
    LoadNewQuestDatas();
}

void QuestManager::Release() {
    questDataDic.clear();
    newQuestDatasDic.clear();
    ActiveNewQuest = false;
    attendanceData.reset();
    dailyClaimPending_ = false;
    // Replies and popups of claims sent before this point captured the old number, so they no
    // longer match and do nothing.
    ++generation_;
}

void QuestManager::RecvServerData(const Json& reply) {
    if (const Json* quests = reply.Find(JsonKey::user_quests); quests && quests->IsMap()) {
        // Normal quests are updated in place, so whoever holds the shared pointer sees the new
        // counts. A key that is no number, or a record that is no map, is skipped without touching
        // the rest.
        auto& normal = questDataDic[QuestType::Quest];
        for (const auto& [key, record] : quests->Members()) {
            const auto idx = base::ParseInt(key);
            if (!idx || !record.IsMap())
                continue;
            auto& quest = normal[*idx];
            if (!quest)
                quest = std::make_shared<QuestData>();
            quest->RecvQuest(record);
        }
    }
    // This section is a single record, not a map of records. It becomes a new object that replaces
    // the one of the same kind, so a pointer taken earlier keeps the old values.
    if (const Json* daily = reply.Find(JsonKey::user_daily_quests); daily && daily->IsMap()) {
        auto quest = std::make_shared<QuestData>();
        quest->RecvDailyQuest(*daily);
        questDataDic[QuestType::DailyQuest][static_cast<int>(quest->DailyQuestKind)] = std::move(quest);
    }
    if (const Json* attends = reply.Find(JsonKey::user_attends); attends && attends->IsMap())
        attendanceData = std::make_shared<AttendanceData>(*attends);
    if (const Json* events = reply.Find(JsonKey::user_event_attends); events && events->IsMap()) {
        for (const auto& [key, record] : events->Members()) {
            auto event = std::make_shared<EvAttendData>(record);
            m_EvAttendDataDic[event->evAttendIndex] = std::move(event);
        }
    }
    // During battle the records are stored but nothing is claimed; a finished quest waits for the
    // next reply that arrives outside battle.
    if (Main::Instance().State != MainState::Battle) {
        SendQuestReward();
        RefreshNewQuest();
    }
}

void QuestManager::SendQuestReward() {
    QuestDataPtr claimed;
    int index = 0;
    for (const auto& [idx, quest] : questDataDic[QuestType::Quest]) {
        if (quest->QuestState == QuestState::InProgress && quest->IsFinished()) {
            // Marked before the request leaves: the quest is no longer InProgress, so the next
            // call passes over it and can claim another one.
            quest->QuestState = QuestState::CompleteReward;
            claimed = quest;
            index = quest->QuestIdx;
            break;
        }
    }
    // A daily quest keeps its state until the server's record changes it, so a second reply that comes while its
    // claim is on the way would send it again: the pending mark holds it back.
    if (!claimed && !dailyClaimPending_) {
        for (const auto& [kind, quest] : questDataDic[QuestType::DailyQuest]) {
            if (quest->QuestState == QuestState::InProgress && quest->IsFinished()) {
                claimed = quest;
                dailyClaimPending_ = true;
                break;
            }
        }
    }
    if (!claimed)
        return;

    base::Log::Warning("Send Quest Reward");
    const bool daily = claimed->QuestType == QuestType::DailyQuest;
    // Copied into the callbacks, to be compared with the member when the answer comes.
    const int generation = generation_;
    // For a daily quest the index sent is still 0, since only the normal loop sets it.
    NetManager::Instance()
        .QstRwd(index, 0,
                [this, claimed, daily, generation](const Json& reply) {
                    // A restart came between request and reply, so the reply belongs to data that
                    // is gone.
                    if (generation != generation_)
                        return;
                    // The reply waits for the popup, and is applied however the popup goes.
                    auto apply = std::make_shared<std::function<void()>>([this, reply, daily, generation] {
                        // Checked a second time, because the restart may also come while the popup
                        // is open. The function is shared, so the popup's two callbacks and the
                        // fallback below can each run it after the popup data has been moved away.
                        if (generation == generation_)
                            ApplyClaim(reply, daily);
                    });
                    game::PopupData data;
                    data.PopupObject = claimed;
                    data.PopupResultDel = [apply](PopupResult, const std::any&) { (*apply)(); };
                    data.OnUnanswered = [apply] { (*apply)(); };
                    // If the popup can't open, neither callback would run, so the reply is applied
                    // at once.
                    if (!PopupManager::Instance().Open<PopupQuestResult>(std::move(data)))
                        (*apply)();
                })
        .OnFailure([this, daily, generation] {
            // Without this a failed daily claim would stay pending and block later tries; the
            // generation check keeps an old failure from clearing the mark of a newer claim.
            if (daily && generation == generation_)
                dailyClaimPending_ = false;
        });
}

void QuestManager::ApplyClaim(const Json& reply, bool daily) {
    // Cleared before the reply is handed on, so that anything its handling sets off no longer sees
    // this claim as pending.
    if (daily)
        dailyClaimPending_ = false;
    UserDataManager::Instance().RecvServerData(reply);
}

// One unseen quest in progress is enough to set the flag. A quest counts as seen by its table
// index: with marks {5} under its index, moving on to table 6 makes it new again. The HUD icon is
// refreshed only if the HUD exists.
void QuestManager::RefreshNewQuest() {
    ActiveNewQuest = false;
    for (const QuestDataPtr& quest : GetQuestDataList()) {
        const auto& viewed = newQuestDatasDic[quest->QuestType][quest->QuestIdx];
        if (std::ranges::find(viewed, quest->QuestTableIdx) == viewed.end()) {
            ActiveNewQuest = true;
            break;
        }
    }
    if (UIHud* hud = UIHud::Instance())
        hud->RefreshQuestIcon();
}

// Reads the layout that SaveNewQuestDatas writes: type name, then quest index, then a list of
// table indexes, such as {"Quest": {"3": [5, 6]}}. Unknown types, keys that are no number and
// entries that are no integer are skipped one by one. Marks are added to those already held,
// without duplicates.
void QuestManager::LoadNewQuestDatas() {
    const Preferences& preferences = Preferences::Get();
    if (!preferences.HasKey(SaveKey()))
        return;
    // Damaged marks read as none: the quests then show as new, which is the safe side.
    const std::optional<Json> saved = Json::Parse(preferences.GetString(SaveKey()));
    if (!saved || !saved->IsMap())
        return;
    for (const auto& [typeName, quests] : saved->Members()) {
        const auto type = base::ParseEnum<QuestType>(typeName);
        if (!type || !quests.IsMap())
            continue;
        for (const auto& [key, tables] : quests.Members()) {
            const auto idx = base::ParseInt(key);
            if (!idx)
                continue;
            auto& viewed = newQuestDatasDic[*type][*idx];
            if (!tables.IsList())
                continue;
            for (const Json& table : tables.Items()) {
                const std::int64_t* value = table.IfInteger();
                if (value && std::ranges::find(viewed, *value) == viewed.end())
                    viewed.push_back(static_cast<int>(*value));
            }
        }
    }
}

// Writes the whole set of marks each time, replacing the stored text.
void QuestManager::SaveNewQuestDatas() const {
    Json whole = Json::Map();
    for (const auto& [type, quests] : newQuestDatasDic) {
        Json byIdx = Json::Map();
        for (const auto& [idx, viewed] : quests) {
            Json list = Json::List();
            for (const int table : viewed)
                list.Append(table);
            byIdx.Set(std::to_string(idx), std::move(list));
        }
        whole.Set(base::EnumName(type), std::move(byIdx));
    }
    Preferences::Get().SetString(SaveKey(), whole.Dump());
}

// Saves even if the mark was already there, then recomputes the flag, since this may have been the
// last unseen quest.
void QuestManager::AddNewQuestData(const QuestData& quest) {
    auto& viewed = newQuestDatasDic[quest.QuestType][quest.QuestIdx];
    if (std::ranges::find(viewed, quest.QuestTableIdx) == viewed.end())
        viewed.push_back(quest.QuestTableIdx);
    SaveNewQuestDatas();
    RefreshNewQuest();
}

// Looks up with find rather than indexing, so asking adds no empty entry; a type or index without
// marks means new.
bool QuestManager::CheckNewQuest(const QuestData& quest) const {
    const auto type = newQuestDatasDic.find(quest.QuestType);
    if (type == newQuestDatasDic.end())
        return true;
    const auto viewed = type->second.find(quest.QuestIdx);
    return viewed == type->second.end() ||
           std::ranges::find(viewed->second, quest.QuestTableIdx) == viewed->second.end();
}

std::vector<QuestDataPtr> QuestManager::GetQuestDataList() const {
    std::vector<QuestDataPtr> list;
    for (const QuestType type : {QuestType::Quest, QuestType::DailyQuest}) {
        const auto quests = questDataDic.find(type);
        if (quests == questDataDic.end())
            continue;
        for (const auto& [idx, quest] : quests->second) {
            if (quest->QuestState == QuestState::InProgress)
                list.push_back(quest);
        }
    }
    return list;
}

// The number returned is the table index plus one, given only while its condition holds. Table 5
// leads to 6 while the player has no ship, table 8 to 9 while the count is 0, and table 7 to 8
// without condition.
int QuestManager::PreQuestTutorial(const QuestData& quest) {
    switch (quest.QuestTableIdx) {
    case 5:
        return ShipManager::Instance().ShipDataDic.empty() ? 6 : 0;
    case 6:
        return HasTutorialShip() ? 7 : 0;
    case 7:
        return 8;
    case 8:
        return quest.Cnt == 0 ? 9 : 0;
    default:
        return 0;
    }
}

bool QuestManager::isPreQuest() const {
    if (StoryManager::instance().isPlay())
        return false;
    for (const QuestDataPtr& quest : GetQuestDataList()) {
        const int tutorial = PreQuestTutorial(*quest);
        // A tutorial whose bit is already set is no longer due, so the search goes on with the
        // next quest.
        if (tutorial > 0 && !StoryManager::instance().Chk_BoolTutoBit(tutorial))
            return true;
    }
    return false;
}

bool QuestManager::Chk_QuestBd(const BuildingData& building) {
    if (building.ItemType != ItemType::Builds)
        return false;
    const DateTime now = base::Clock::LocalNow();
    // The time held is when the set expires, not when it was built. A set built at 12:00:00
    // answers calls until 12:00:01, and the first call after that rebuilds it. Asking for many
    // buildings in a row thus costs one pass over the quests, and a quest change can take up to a
    // second to show.
    if (QstHelpBdDicSetTm < now) {
        QstHelpBdDic.clear();
        QstHelpBdDicSetTm = now.AddSeconds(1);
        for (const auto& [idx, quest] : questDataDic[QuestType::Quest]) {
            if (quest->QuestState != QuestState::InProgress || quest->QuestTableIdx < 1)
                continue;
            const auto row = TableDataManager::Instance().GetQuestTableData(quest->QuestTableIdx);
            if (row && row->Kind == QuestKind::GiveHelpFriendBuilding)
                QstHelpBdDic.insert(row->KindIdxList[0]);
        }
    }
    return QstHelpBdDic.contains(building.TableIdx);
}

void QuestManager::CheckAttendance() {
    if (StoryManager::instance().isPlay() || !UserDataManager::Instance().UserMode)
        return;
    const bool tutorialDone = UserDataManager::Instance().GetUserGoods(GoodsType::TutoBit)->HasBit(FirstTutorialBit);
    // The daily calendar goes first and ends the call, so one call opens at most one screen.
    // ClaimSent keeps it from opening again while its claim is unanswered.
    if (attendanceData && !attendanceData->RewradFlag && !attendanceData->ClaimSent && tutorialDone) {
        UIManager::Instance().OpenUI<UIAttendanceCheck>(UIManager::Hash("path", UIQuest::Folder));
        return;
    }
    get_PossibleRewardEvAttendData();
}

// More than a lookup: it opens the screen of the event it returns. Null means that no event can be
// claimed and nothing was opened.
EvAttendDataPtr QuestManager::get_PossibleRewardEvAttendData() {
    for (const auto& [idx, event] : m_EvAttendDataDic) {
        if (!event->ClaimSent && event->bPossibleReward()) {
            UIManager::Instance().OpenUI<UIEvAttendanceCheck>(
                UIManager::Hash("path", UIQuest::Folder, "EvtAtdIdx", event->evAttendIndex));
            return event;
        }
    }
    return nullptr;
}

EvAttendDataPtr QuestManager::get_EvtAtendData(int idx) const {
    const auto found = m_EvAttendDataDic.find(idx);
    return found == m_EvAttendDataDic.end() ? nullptr : found->second;
}

} // namespace game
