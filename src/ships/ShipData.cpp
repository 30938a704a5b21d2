/*
 * Turns the server's ship records into ship objects and answers questions about their timer,
 * battle, speed, names and prices. A record is read in a fixed order: the indexes first, then the
 * table rows found by them, then the values, and for a docked ship the timer last. The answers are
 * worked out on each call from those fields, the table rows and the clock, so nothing has to be
 * refreshed as time passes. A ship's own name and its luck options come from ShipManager, looked
 * up by Idx together with bStorage, because docked and stored ships are numbered apart.
 */
#include "ships/ShipData.h"

#include "core/CalculusManager.h"
#include "core/Define.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "ships/ShipManager.h"

#include <cmath>

namespace game {
namespace {

struct GradeColors {
    std::string_view Normal;
    std::string_view Dark;
};

// Indexed by grade, so the rows keep the order of ShipGrade from Normal to Unique.
constexpr std::array<GradeColors, 4> LukShipColor{{
    {"FFFFFF", "6D6D6D"},
    {"6EE120", "286B3A"},
    {"0E7EFD", "160EAB"},
    {"CC62C2", "D548BB"},
}};

/// A grade outside the table draws as the plainest.
const GradeColors& ColorsOf(int lukIdx) {
    // The tens digit is the grade: 23 gives 2, the third row. 40 gives 4, which is past the table
    // and falls back to row 0.
    const int grade = lukIdx / 10;
    return LukShipColor.at(grade >= 0 && grade < std::ssize(LukShipColor) ? grade : 0);
}

} // namespace

ShipData::ShipData(const Json& record, bool inStorage) : bStorage(inStorage) {
    if (bStorage)
        RecvServerStorageData(record);
    else
        RecvServerData(record);
}

// TableIdx has to be set before this runs, as it picks the ship's row. A luck index of 0 means no
// option and leaves that row null.
void ShipData::ReadRows(const Json& record) {
    const auto& tables = TableDataManager::Instance();
    ShipTableData = tables.GetShipTableData(TableIdx);
    ShipLukIdx = JsonDecode::To<int>(JsonKey::SpLukIdx, record);
    ShipLukOptionTableData = ShipLukIdx != 0 ? tables.GetShipLukOptionTableData(ShipLukIdx) : nullptr;
}

void ShipData::ReadValues(const Json& record) {
    Durability = JsonDecode::To<int>(JsonKey::Drblt, record);
    Speed = JsonDecode::To<int>(JsonKey::Speed, record);
    MaxLoad = JsonDecode::To<int>(JsonKey::MaxLd, record);
    RepairPer = JsonDecode::To<int>(JsonKey::RePairPer, record);
    LukPer = JsonDecode::To<int>(JsonKey::LukPer, record);
}

void ShipData::RecvServerData(const Json& record) {
    Idx = JsonDecode::To<int>(JsonKey::SpIdx, record);
    TableIdx = JsonDecode::To<int>(JsonKey::SpTbIdx, record);
    // Fields below this point keep what they held. On a new object those are the defaults, with a
    // null ShipTableData, which is why the methods below test the row before using it.
    if (TableIdx == 0)
        return;
    ReadRows(record);
    TradePortIdx = JsonDecode::To<int>(JsonKey::TdPtIdx, record);
    BattleTimePer = JsonDecode::To<float>(JsonKey::BtlTmPer, record);
    BattleResult = JsonDecode::To<game::BattleResult>(JsonKey::BtlRst, record);
    QuotedPer = JsonDecode::To<float>(JsonKey::QtdPer, record);
    TradePortItemNumber = JsonDecode::To<int>(JsonKey::TdPtItNum, record);
    ReadValues(record);
    SafeSail = JsonDecode::To<int>(JsonKey::SafeSail, record);
    // While the constructor runs, this call reaches ShipData's own version even for a derived
    // object, whose part does not exist yet. A derived class with its own timer handling has to
    // read the record again in its own constructor.
    RefreshServerDbTime(record);
}

// No timer is read, so a newly built stored ship stays at TimeKind::Wait.
void ShipData::RecvServerStorageData(const Json& record) {
    Idx = JsonDecode::To<int>(JsonKey::SpIdx, record);
    TableIdx = JsonDecode::To<int>(JsonKey::SpTbIdx, record);
    if (TableIdx == 0)
        return;
    ReadRows(record);
    ReadValues(record);
    ShipManager::Instance().SetStorageShipLukOptionData(Idx, record);
}

void ShipData::RefreshServerDbTime(const Json& record) {
    bool running = false;
    // Both keys are optional: a record without them leaves the kind and the times untouched.
    if (record.Find(JsonKey::TmKnd)) {
        TimeKind = JsonDecode::To<game::TimeKind>(JsonKey::TmKnd, record);
        running = TimeKind != TimeKind::Wait;
    }
    if (!record.Find(JsonKey::ChkSTm))
        return;
    KindStartTime = TimeManager::ParseExact(JsonDecode::To<std::string>(JsonKey::ChkSTm, record));
    KindSecTime = JsonDecode::To<double>(JsonKey::TmSec, record);
    // The end moves only when this same record carries a kind other than Wait. A start of 12:00:00
    // with 90 seconds gives 12:01:30.
    if (running)
        KindEndTime = KindStartTime.AddSeconds(KindSecTime);
}

bool ShipData::TimeKindComplete() const {
    // A voyage past its end still counts as under way while its battle is at BeforeBattle or
    // Setting. A build has no battle point, so the clock alone decides.
    const bool settled = BattleTimePer == 0 || BattleResult == BattleResult::Win ||
                         BattleResult == BattleResult::Lose || BattleResult == BattleResult::Escape;
    return KindEndTime < TimeManager::Now() && settled;
}

ImmediateCompleteQuote ShipData::GetImmediateCompleteQuote() const {
    ImmediateCompleteQuote quote;
    if (TimeKindComplete())
        return quote;
    const TableDataManager& tables = TableDataManager::Instance();
    // The row is chosen by the minutes left, so the quote falls as the timer runs down and has to
    // be asked for again rather than kept.
    quote.Row = tables.GetImmediateCompleteTableData((KindEndTime - TimeManager::Now()).TotalMinutes());
    if (!quote.Row)
        return quote;
    quote.Price = quote.Row->BuyItem.Cnt;
    // The next cheaper row has the index one lower: row 3 names row 2, while row 1 has none below
    // it and NextRow stays null.
    if (quote.Row->Idx >= 2)
        quote.NextRow = tables.GetImmediateCompleteTableData(quote.Row->Idx - 1);
    return quote;
}

bool ShipData::CheckBattle() const {
    if (!UserDataManager::Instance().UserMode || BattleTimePer <= 0)
        return false;
    if (BattleResult != BattleResult::BeforeBattle && BattleResult != BattleResult::Setting)
        return false;
    const double total = (KindEndTime - KindStartTime).TotalSeconds();
    const double elapsed = (TimeManager::Now() - KindStartTime).TotalSeconds();
    // A voyage without length is at its end, and so past any battle point.
    if (total <= 0)
        return true;
    // A voyage of 600 seconds with its battle at 40 percent reaches it after 240 seconds: 240 /
    // 600 * 100 = 40.
    return elapsed / total * 100 >= BattleTimePer;
}

bool ShipData::CheckNeedRepair() const {
    // Doubling avoids the rounding of an integer half: 50 of 101 gives 100 < 101 and needs repair,
    // while exactly half, 50 of 100, does not. Without a table row the answer is no.
    return ShipTableData && Durability * 2 < ShipTableData->Durability;
}

int ShipData::GetSpeed() const {
    // The integer half drops the remainder: 425 becomes 212.
    return CheckNeedRepair() ? Speed / 2 : Speed;
}

int ShipData::GetAddLukValue(ShipOptionPercentType type) const {
    switch (type) {
    case ShipOptionPercentType::Speed:
        // The ship's value already includes the option, so the type's base is taken off: 460
        // against a base of 400 gives 60. Without a row the whole value is returned.
        return Speed - (ShipTableData ? ShipTableData->Speed : 0);
    case ShipOptionPercentType::MaxLoad:
        return MaxLoad - (ShipTableData ? ShipTableData->MaxLoad : 0);
    case ShipOptionPercentType::RepairPer:
        return RepairPer;
    default:
        return 0;
    }
}

std::string ShipData::NotColorShipName() const {
    std::string name = ShipManager::Instance().GetShipName(Idx, bStorage);
    if (!name.empty())
        return name;
    // The trailing space parts the option's name from the type's name added below.
    if (ShipLukIdx > 0)
        name = TextData::AppendFormat("{0} ", TextData::GetItemTypeText(ItemType::SpLukNm, ShipLukIdx));
    if (ShipTableData)
        name += ShipTableData->GetShipName();
    return name;
}

std::string ShipData::GetPrefixShipName(bool dark, bool bUserMode) const {
    const std::string name = bUserMode ? NotColorShipName() : ShipTableData ? ShipTableData->GetShipName() : "";
    return SetColor(name, ShipLukIdx, dark);
}

std::string ShipData::SetColor(std::string_view text, int lukIdx, bool dark) {
    return TextData::GetColorText(GetPrefixShipColor(lukIdx, dark), text);
}

std::string ShipData::GetPrefixShipColor(int lukIdx, bool dark) {
    const GradeColors& colors = ColorsOf(lukIdx);
    return std::string(dark ? colors.Dark : colors.Normal);
}

std::string ShipData::GetGradeName(bool dark) const {
    const int grade = ShipLukIdx / 10;
    // Grades 1 to 3 use texts 75 to 77, and any other grade uses 74: index 23 is grade 2 and gives
    // text 76.
    const int text = grade >= 1 && grade <= 3 ? 74 + grade : 74;
    return TextData::GetColorText(GetPrefixShipColor(ShipLukIdx, dark), TextData::GetText(TextCategory::Ship, text));
}

// Luck options, upgrades and prices.

int ShipData::GetUpgradeLevel(ShipUpgradeOptionType type) const {
    return ShipManager::Instance().GetShipLukOptionData(Idx, bStorage)->GetUpgradeLevel(type);
}

int ShipData::GetLukCnt(ShipUpgradeOptionType type) const {
    return ShipManager::Instance().GetShipLukOptionData(Idx, bStorage)->GetLukCnt(type);
}

int ShipData::GetUpgradeLevelTotal(ShipUpgradeOptionType type) const {
    return ShipManager::Instance().GetShipLukOptionData(Idx, bStorage)->GetUpgradeLevelTotal(type);
}

std::vector<ItemData> ShipData::PriceList() const {
    std::vector<ItemData> prices;
    if (TableIdx <= 0)
        return prices;
    for (const auto& row : TableDataManager::Instance().GetShipPriceTableDataList(TableIdx))
        prices.push_back(row->BuyItem);
    return prices;
}

const ItemData* ShipData::FindPrice(const std::vector<ItemData>& prices, GoodsType goods) const {
    const auto found = std::ranges::find_if(prices, [goods](const ItemData& price) { return price.Goods() == goods; });
    // The pointer leads into the caller's vector, so the caller has to keep the list in a variable
    // for as long as it uses the price.
    return found == prices.end() ? nullptr : &*found;
}

int ShipData::GetUpgradePrice(ShipUpgradeOptionType type) const {
    // The price is for the level after the present one, so a ship at the cap asks for one level
    // too many and gets 0.
    const int level = GetUpgradeLevel(type) + 1;
    if (type != ShipUpgradeOptionType::Speed && type != ShipUpgradeOptionType::MaxLoad &&
        type != ShipUpgradeOptionType::LukPer)
        return 0;
    if (level > Define::ShipUpgradeLevelMax)
        return 0;
    const auto upgrade = TableDataManager::Instance().GetShipUpgradeTableData(level);
    if (!upgrade)
        return 0;
    const float a = static_cast<float>(ValueOr(upgrade->LevelPriceValueDic, type, 0));
    const auto prices = PriceList();
    const ItemData* gold = FindPrice(prices, GoodsType::Gold);
    // A type with no gold price goes into the formula as 1, not 0.
    const float b = gold ? static_cast<float>(gold->Cnt) : 1.0f;
    return CalculusManager::Instance().GetCalculusValue(CalculusKind::ShipUpgradePriceGold, a, b);
}

float ShipData::GetUpgradeValue(ShipUpgradeOptionType type) const {
    // Counts from the total level, not the upgrade level alone that GetUpgradePrice uses.
    const int n = GetUpgradeLevelTotal(type) + 1;
    switch (type) {
    case ShipUpgradeOptionType::LukPer:
        return static_cast<float>(n * 10);
    case ShipUpgradeOptionType::MaxLoad: {
        const float m = ShipTableData ? static_cast<float>(ShipTableData->MaxLoad) : 0.0f;
        const int p =
            ShipManager::Instance().GetShipLukOptionData(Idx, bStorage)->GetOptionPer(ShipOptionPercentType::MaxLoad);
        // Each level adds a tenth of the type's base load: n = 3 with a base of 200 gives 260.
        float value = (1 + 0.1f * static_cast<float>(n)) * m;
        // Only the part of the option above 100 percent adds load: 150 with a base of 200 adds
        // another 100. At 100 or less nothing is added or taken away.
        if (p > 100)
            value += (static_cast<float>(p) / 100 - 1) * m;
        return value;
    }
    case ShipUpgradeOptionType::Speed: {
        // Starts from the stored speed, not GetSpeed, so a damaged ship's preview is not halved.
        // 425 gains floor(21.25) = 21, and 446 hundredths are shown as 4.46.
        const float speed = static_cast<float>(Speed);
        return (std::floor(speed * 0.05f) + speed) / 100;
    }
    default:
        return 0;
    }
}

int ShipData::GetRepairPrice(GoodsType goods) const {
    const auto prices = PriceList();
    const ItemData* price = FindPrice(prices, goods);
    if (!price)
        return 0;
    const float p = static_cast<float>(price->Cnt);
    const float missing = static_cast<float>((ShipTableData ? ShipTableData->Durability : 0) - Durability);
    const int optionPer =
        ShipManager::Instance().GetShipLukOptionData(Idx, bStorage)->GetOptionPer(ShipOptionPercentType::RepairPer);
    // A negative option counts as 0. Only the gold formula takes this value; the Dia price ignores
    // it.
    const float r = static_cast<float>(std::max(optionPer, 0));
    int value = 1;
    if (goods == GoodsType::Dia)
        value = CalculusManager::Instance().GetCalculusValue(CalculusKind::ShipRepairPriceDia, p, missing);
    else if (goods == GoodsType::Gold)
        value = CalculusManager::Instance().GetCalculusValue(CalculusKind::ShipRepairPriceGold, p, missing, r);
    // Once the type has a price in these goods, a repair costs at least 1, so a result of 0 from
    // here means no such price.
    return std::max(value, 1);
}

std::int64_t ShipData::SellPrice() const {
    return ShipTableData ? ShipTableData->SellPrice() : 0;
}

} // namespace game
