/*
 * Holds a quest as the server sent it and turns it into what the screens show: title, speech,
 * character, rewards and conditions. RecvQuest and RecvDailyQuest fill different fields and set
 * QuestType, which the other methods branch on. A normal quest keeps an index and one count and
 * finds its target in the table, while a daily quest carries its products, counts and targets in
 * parallel lists. GetQuestCodeDataList copies the quest and makes a QuestCodeData per condition,
 * whose constructor works out the icon, message and numbers.
 */
#include "quests/QuestData.h"

#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/QuestTextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingBaseData.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/ShipTableData.h"

namespace game {
namespace {

constexpr int DefaultCharacter = 1;

// An index below 1 is not looked up and gives null, which callers must allow for.
RowPtr<QuestTableData> RowOf(const QuestData& quest) {
    return quest.QuestTableIdx >= 1 ? TableDataManager::Instance().GetQuestTableData(quest.QuestTableIdx) : nullptr;
}

/// The daily-quest text that a daily quest, or a repeated errand through its kind, is worded with.
std::shared_ptr<const DailyQuestTextData> DailyTextOf(const QuestData& quest) {
    if (quest.QuestType == QuestType::DailyQuest)
        return TextData::GetDailyQuestTextData(static_cast<int>(quest.DailyQuestKind));
    const auto row = RowOf(quest);
    return row ? TextData::GetDailyQuestTextData(static_cast<int>(row->Kind)) : nullptr;
}

bool IsWordedDaily(const QuestData& quest) {
    return quest.QuestType == QuestType::DailyQuest || quest.IsRepeated();
}

std::string PortName(int port) {
    return TextData::GetItemTypeText(ItemType::Ports, port);
}

std::string ProductName(int product) {
    return TextData::GetItemTypeText(ItemType::Products, product);
}

// Reading past the end gives 0, so a short list acts as one without a product or target. The index
// must not be negative.
int At(const std::vector<int>& list, int i) {
    return i < std::ssize(list) ? list[i] : 0;
}

SpritePtr UiSprite(std::string_view name) {
    return ResourceManager::Instance().GetSprite(AtlasName::UI_New, name);
}

} // namespace

// Brings progress only: the target stays in the quest's table row, where IsFinished and FillNormal
// read it.
void QuestData::RecvQuest(const Json& record) {
    QuestType = QuestType::Quest;
    QuestIdx = JsonDecode::To<int>(JsonKey::QstIdx, record);
    QuestTableIdx = JsonDecode::To<int>(JsonKey::QstTbIdx, record);
    QuestState = JsonDecode::To<game::QuestState>(JsonKey::QstState, record);
    Cnt = JsonDecode::To<int>(JsonKey::QstCnt, record);
}

void QuestData::RecvDailyQuest(const Json& record) {
    QuestType = QuestType::DailyQuest;
    OpenDevLevel = JsonDecode::To<int>(JsonKey::OpDvLv, record);
    DailyQuestKind = JsonDecode::To<game::DailyQuestKind>(JsonKey::DQstKnd, record);
    QuestIdxCode = JsonDecode::To<int>(JsonKey::QstIdxCd, record);
    QuestPortIdx = JsonDecode::To<int>(JsonKey::QstPtIdx, record);
    QuestState = JsonDecode::To<game::QuestState>(JsonKey::QstState, record);
    // The lists are emptied first because the loop appends; a second record would otherwise pile
    // up on the old conditions. Entry n - 1 of the three lists belongs to condition n.
    QuestItemIdx.clear();
    QuestCnt.clear();
    QuestCompleteCnt.clear();
    for (int n = 1; n <= Define::DailyQuestConditionCntMax; ++n) {
        QuestItemIdx.push_back(JsonDecode::To<int>(Format(JsonKey::QstItIdxFormat, n), record));
        QuestCnt.push_back(JsonDecode::To<int>(Format(JsonKey::QstCntFormat, n), record));
        QuestCompleteCnt.push_back(JsonDecode::To<int>(Format(JsonKey::QstCpltCntFormat, n), record));
    }
    try {
        QuestSettingTime = JsonDecode::ToTime(JsonKey::QstSetTm, record);
    } catch (const std::exception&) {
        QuestSettingTime = {};
    }
}

bool QuestData::IsFinished() const {
    if (QuestType == QuestType::DailyQuest) {
        // A condition without a target asks for nothing; a record without any is empty and never claimed, or every
        // reply would send a claim that the server refuses.
        bool any = false;
        // Counts 3 and 0 against targets 3 and 0 are finished: the second condition asks for
        // nothing, and the first has a target that is met. Targets 0 and 0 are not finished.
        for (std::size_t i = 0; i < QuestCnt.size(); ++i) {
            const int target = At(QuestCompleteCnt, static_cast<int>(i));
            if (QuestCnt[i] < target)
                return false;
            any = any || target > 0;
        }
        return any;
    }
    // Without a table row there is no target, so the quest does not count as finished.
    const auto row = RowOf(*this);
    return row && Cnt >= row->Cnt;
}

std::string QuestData::GetQuestTitle() const {
    // Repeated errands take the title of their kind, other normal quests the text of their own
    // table index. A missing text gives an empty title.
    if (IsWordedDaily(*this)) {
        const auto text = DailyTextOf(*this);
        return text ? text->Title : std::string();
    }
    const auto text = TextData::GetQuestTextData(QuestTableIdx);
    return text ? text->Title : std::string();
}

std::string QuestData::GetQuestSpeechBubble() const {
    if (QuestType == QuestType::DailyQuest) {
        const auto text = DailyTextOf(*this);
        if (!text)
            return {};
        // The arguments are two groups of port, product and target, one per condition; both name
        // the same port.
        return TextData::AppendFormat(text->SpeechBubble, PortName(QuestPortIdx), ProductName(At(QuestItemIdx, 0)),
                                      At(QuestCompleteCnt, 0), PortName(QuestPortIdx), ProductName(At(QuestItemIdx, 1)),
                                      At(QuestCompleteCnt, 1));
    }
    if (IsRepeated()) {
        const auto text = DailyTextOf(*this);
        const auto row = RowOf(*this);
        // The two empty arguments keep the count in third place, where the daily wording has its
        // first target.
        return text ? TextData::AppendFormat(text->SpeechBubble, "", "", row ? row->Cnt : 0) : std::string();
    }
    const auto text = TextData::GetQuestTextData(QuestTableIdx);
    return text ? text->Msg : std::string();
}

int QuestData::GetCharacterIdx() const {
    int idx = DefaultCharacter;
    if (IsWordedDaily(*this)) {
        if (const auto text = DailyTextOf(*this))
            idx = text->CharacterIdx;
    } else if (const auto text = TextData::GetQuestTextData(QuestTableIdx)) {
        idx = text->CharacterIdx;
    }
    // Values below 2 fall back to character 1, so 0 or a negative index still gives the sprite
    // name pc_1.
    return idx < 2 ? DefaultCharacter : idx;
}

SpritePtr QuestData::GetCharacterSprite() const {
    return ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pc_{0}", GetCharacterIdx()));
}

// The span copies nothing: it views the row's items, so it must not be kept beyond the life of the
// table's data. Without a row it is empty.
std::span<ItemData> QuestData::GetRewardItemList() const {
    const auto& tables = TableDataManager::Instance();
    if (QuestType == QuestType::DailyQuest) {
        const auto row = tables.GetDailyQuestRewardTableData(OpenDevLevel, DailyQuestKind, QuestIdxCode);
        return row ? std::span(row->RewardItemList) : std::span<ItemData>();
    }
    const auto row = tables.GetQuestRewardTableData(QuestTableIdx);
    return row ? std::span(row->RewardItemList) : std::span<ItemData>();
}

std::vector<QuestCodeData> QuestData::GetQuestCodeDataList() const {
    std::vector<QuestCodeData> list;
    // Daily quests give the full number of entries, including conditions without a target; types
    // other than these two give none.
    const int count = QuestType == QuestType::DailyQuest ? Define::DailyQuestConditionCntMax
                      : QuestType == QuestType::Quest    ? 1
                                                         : 0;
    // The conditions share one copy of the quest, so a record received later does not alter a list
    // already handed out.
    const auto self = std::make_shared<QuestData>(*this);
    list.reserve(count);
    for (int i = 0; i < count; ++i)
        list.emplace_back(self, i);
    return list;
}

// Members are initialised in the order of their declaration, so QuestType and QuestState must be
// declared before questData, whose initialiser moves the pointer away. The body therefore reads
// the quest through questData.
QuestCodeData::QuestCodeData(QuestDataPtr quest, int idx)
    : QuestType(quest->QuestType), QuestState(quest->QuestState), questData(std::move(quest)), listIdx(idx) {
    if (QuestType == QuestType::DailyQuest)
        FillDaily(*questData);
    else
        FillNormal(*questData);
}

void QuestCodeData::FillDaily(const QuestData& quest) {
    // A product of 0 or less is not looked up, so the condition gets no icon or item name.
    const int product = At(quest.QuestItemIdx, listIdx);
    auto item = product > 0 ? TableDataManager::Instance().GetItemTableData(product) : nullptr;
    std::string first;
    std::string second;
    switch (quest.DailyQuestKind) {
    case DailyQuestKind::Delivery:
        first = PortName(quest.QuestPortIdx);
        break;
    case DailyQuestKind::ImportSpecialProduct:
        // The port does not come from QuestPortIdx here; it is looked up from the product and the
        // player's DevLevel.
        first = TableDataManager::Instance().get_PortNameBySpItem(
            product, UserDataManager::Instance().GetUserGoods(GoodsType::DevLevel)->Cnt);
        break;
    default:
        // An order of an unknown kind names nothing.
        item = nullptr;
        break;
    }
    if (item) {
        Icon = item->GetIcon();
        second = item->ItemName();
    }
    Cnt = At(quest.QuestCnt, listIdx);
    CompleteCnt = At(quest.QuestCompleteCnt, listIdx);
    if (const auto text = TextData::GetDailyQuestTextData(static_cast<int>(quest.DailyQuestKind)))
        Msg = TextData::AppendFormat(text->Msg, first, second, CompleteCnt);
}

void QuestCodeData::FillNormal(const QuestData& quest) {
    // Set before the row is looked up, so progress is kept even when there is no row.
    Cnt = quest.Cnt;
    const auto row = RowOf(quest);
    if (!row)
        return; // A condition without its row reads as empty.
    const auto& tables = TableDataManager::Instance();
    // What the two indices name depends on the kind: a building, ship, item or port, for instance.
    // They are read before the kind is known, so the list needs at least two entries.
    const int k0 = row->KindIdxList[0];
    const int k1 = row->KindIdxList[1];
    std::string first;
    std::string second;
    std::string third;
    const auto building = [&](ItemType type) {
        if (const auto base = tables.GetBuildingBaseData(type, k0)) {
            Icon = base->GetResourceSprite();
            first = base->GetItemTypeName();
        }
    };
    switch (row->Kind) {
    case QuestKind::Building:
        building(ItemType::Builds);
        break;
    case QuestKind::BuildingDeco:
        building(ItemType::Decos);
        break;
    case QuestKind::MakeShip:
        if (const auto ship = tables.GetShipTableData(k0)) {
            Icon = ship->GetShipSprite();
            first = ship->GetShipName();
        }
        break;
    case QuestKind::DevLevel:
        Icon = UiSprite("b_production_15");
        // The message names the level instead of giving its number; if that name is empty, the
        // number is used below.
        third = TextData::GetItemTypeText(ItemType::DevLvNm, row->Cnt);
        break;
    case QuestKind::GetDecoStar:
        Icon = UiSprite("b_production_15");
        break;
    case QuestKind::Trade:
        Icon = UiSprite("sailing_ship");
        first = ProductName(k0);
        second = PortName(k1);
        break;
    case QuestKind::TradeCumulativeCnt:
    case QuestKind::TradeCumulativeProceeds:
    case QuestKind::FightPirate:
        Icon = UiSprite("sailing_ship");
        break;
    case QuestKind::BasicLevel:
        Icon = UiSprite("mmm06");
        break;
    case QuestKind::FoodLevel:
        Icon = UiSprite("mmm07");
        break;
    case QuestKind::GroceryLevel:
        Icon = UiSprite("mmm08");
        break;
    case QuestKind::ChangeJob:
        Icon = UiSprite("nshop_03");
        break;
    case QuestKind::Production:
        if (const auto item = tables.GetItemTableData(k0)) {
            Icon = item->GetIcon();
            first = item->ItemName();
        }
        break;
    case QuestKind::Invest:
    case QuestKind::InvestMaster:
        Icon = UiSprite("cashitem_12");
        first = std::to_string(k0);
        break;
    case QuestKind::VisitCnt:
        first = PortName(k0);
        break;
    case QuestKind::MakeFriend:
        Icon = UiSprite("mi_2");
        break;
    case QuestKind::GiveHelpFriend:
        Icon = UiSprite("fui_1");
        break;
    case QuestKind::GetHelpFriend:
        Icon = UiSprite("help_icon");
        break;
    case QuestKind::GiveHelpFriendBuilding:
        Icon = UiSprite("fui_1");
        if (const auto base = tables.GetBuildingBaseData(ItemType::Builds, k0))
            first = base->GetItemTypeName();
        break;
    case QuestKind::MakeFriendCnt:
        Icon = UiSprite("fui_1");
        first = TextData::GetItemTypeText(ItemType::FriendshipName, k0);
        break;
    default:
        break;
    }
    if (third.empty())
        third = std::to_string(row->Cnt);
    if (const auto text = TextData::GetQuestKindTextData(row->Kind))
        Msg = TextData::AppendFormat(text->Msg, first, second, third);
    // A quest without a pass price leaves PassPrice untouched.
    if (const auto price = tables.GetQuestPassPriceTableData(quest.QuestTableIdx))
        PassPrice = price->PriceItemData.Cnt;
    CompleteCnt = row->Cnt;
}

// A cleared condition shows its target as the count: 7 counted of 5 gives 5 and 5 when cleared, 7
// and 5 otherwise.
std::string QuestCodeData::GetMsgCnt(bool isClear) const {
    return TextData::AppendFormat(TextData::Formats[12], isClear ? CompleteCnt : Cnt, CompleteCnt);
}

} // namespace game
