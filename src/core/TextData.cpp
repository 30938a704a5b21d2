/*
 * Loads the text tables of one language into maps and answers lookups from them. Load gets each
 * file's content from the function it is given, empties the shared store and fills it file by
 * file, a later row replacing an earlier one with the same key. The getters read that store, so
 * they find nothing before the first load. Init also gives the engine the language's name and
 * LocalizeCaption, which turns a caption key into a call of one of the getters.
 */
#include "core/TextData.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/JsonDecoder.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "data/ItemType.h"
#include "data/QuestTextData.h"
#include "engine/resources/Resources.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// Load reads one file for each entry, and CheckLocalItemTypeText answers from the same list, so
// the two can't disagree.
constexpr std::array ItemTypesWithFile{
    ItemType::UserGoods,  ItemType::Builds,         ItemType::Decos, ItemType::Ships,   ItemType::Products,
    ItemType::Etc_Builds, ItemType::Lands,          ItemType::Ports, ItemType::DevLvNm, ItemType::TradeEvent,
    ItemType::SpLukNm,    ItemType::FriendshipName, ItemType::Post,  ItemType::Peerage,
};

// Indices in the Common category. The length message is formatted with the minimum as {0} and the
// maximum as {1}.
constexpr int NameLengthText = 222;
constexpr int NameCharactersText = 223;

/// Names may hold neither these nor the loose letters of Hangul.
constexpr std::u16string_view specialStr = u" ~!#$%^&*()=+|\\/:;?<>'@\"";
// Both ends are included. A single letter such as U+3131 is refused, while whole syllables, which
// start at U+AC00, pass.
constexpr char16_t FirstLooseHangul = 0x3130;
constexpr char16_t LastLooseHangul = 0x318F;

// The key joins group and index, so the same index can occur in several groups.
template <class Group>
using GroupedTexts = std::map<std::pair<Group, int>, std::string>;
template <class Key, class Record>
using Records = std::map<Key, std::shared_ptr<const Record>>;

// Held in one struct so that Load can empty all these tables with a single assignment.
struct Texts {
    GroupedTexts<TextCategory> textDic;
    GroupedTexts<ItemType> itemTypeDic;
    std::map<int, std::string> errorCodeDic;
    Records<int, QuestTextData> questTextDataDic;
    Records<QuestKind, QuestCodeTextData> questCodeTextDataDic;
    Records<int, DailyQuestTextData> dailyQuestTextDataDic;
};

Texts texts;
/// Not emptied by a load: a page that the new language lacks stays in the old one.
std::map<HelpText, std::string> helpTextDic;

template <class T>
T Column(const Json& row, int column) {
    T value{};
    JsonDecoder(row, column).To(&value);
    return value;
}

// The files write a line break as two characters, a backslash and an n; they become one newline
// here.
std::string ExpandLineBreaks(std::string_view text) {
    return ReplaceAll(text, "\\n", "\n");
}

/// Stores a row of [group, index, text], and gives the stored text.
template <class Group>
std::string& StoreGrouped(GroupedTexts<Group>& store, const Json& row) {
    const std::pair key{Column<Group>(row, 0), Column<int>(row, 1)};
    const auto [entry, isNew] = store.insert_or_assign(key, Column<std::string>(row, 2));
    // The new text is already stored at this point: the last of two equal keys wins, and the log
    // shows the winner.
    if (!isNew)
        MyDebug::LogError(Format("{0} [{1}] Replace => {2}", key.first, key.second, entry->second));
    // Adding to a std::map never moves its entries, so the caller may edit the stored text through
    // this reference.
    return entry->second;
}

// `key` points to the member that serves as the map key, and `shown` to those that the replacement
// message prints after it. The format therefore needs one placeholder more than there are shown
// members: {0} to {3} for a quest with three.
template <class Key, class Record, class... Shown>
void StoreRecords(Records<Key, Record>& store, const JsonList& rows, std::string_view replacedFormat, Key Record::*key,
                  Shown... shown) {
    for (const Json& row : rows) {
        const auto record = std::make_shared<const Record>(row);
        if (!store.insert_or_assign(*record.*key, record).second)
            MyDebug::LogError(Format(replacedFormat, *record.*key, *record.*shown...));
    }
}

void LoadGeneralTexts(const JsonList& rows) {
    for (const Json& row : rows) {
        // Rows of Max or beyond are dropped before they reach the map.
        if (Column<TextCategory>(row, 0) >= TextCategory::Max)
            continue;
        // Must stay a reference; with a copy, the expanded line breaks would be lost.
        std::string& text = StoreGrouped(texts.textDic, row);
        text = ExpandLineBreaks(text);
    }
}

void LoadItemNames(const JsonList& rows) {
    for (const Json& row : rows) {
        if (Column<ItemType>(row, 0) > ItemType::None)
            StoreGrouped(texts.itemTypeDic, row);
    }
}

// A miss is logged, reported to Faults as group and index, and answered with an empty string, so
// callers needn't check for failure.
template <class Group>
std::string FindGrouped(const GroupedTexts<Group>& store, Group group, int idx) {
    if (const std::string* text = FindValue(store, std::pair{group, idx}))
        return *text;
    MyDebug::LogError(Format("{0}({1}) Not contains", group, idx));
    Faults::ReportMissing("text", Format("{0}/{1}", group, idx));
    return {};
}

/// A template names its caption like "Common/24".
std::string LocalizeCaption(std::string_view key) {
    const auto parts = Split(key, '/');
    const auto category = ParseEnum<TextCategory>(parts.front());
    const auto itemType = ParseEnum<ItemType>(parts.front());
    // "Common/24" splits into two parts and gives 24. A key with no slash, or with two, leaves idx
    // empty, and so ends as a missing text below.
    const auto idx = parts.size() == 2 ? ParseInt(parts.back()) : std::nullopt;
    // Categories go first, so a name found in both enums is read as a text category.
    if (idx && category)
        return TextData::GetText(*category, *idx);
    if (idx && itemType)
        return TextData::GetItemTypeText(*itemType, *idx);
    Faults::ReportMissing("text", key);
    return {};
}

} // namespace

// Reads the language at the moment of the call; a later change shows only after another Init.
void TextData::Init() {
    Init(Main::Instance().LanguageCode);
}

void TextData::Init(LanguageCode language) {
    Resources::Get().Language = EnumName(language);
    Resources::Get().Localize = LocalizeCaption;
    Load([language](std::string_view file) { return ResourceManager::LoadLocalText(language, file); });
}

void TextData::Load(const std::function<std::string(std::string_view)>& read) {
    const auto rows = [&](std::string_view file) {
        // Content that doesn't parse is replaced by a default Json, so a malformed file doesn't
        // stop the load here.
        return JsonDecode::ToList(Json::Parse(read(file)).value_or(Json()));
    };

    // Emptied before reading, so no text of the former language remains in these tables. If `read`
    // throws midway, the tables not yet reached stay empty.
    texts = {};
    LoadGeneralTexts(rows("TextData"));
    LoadItemNames(rows("0_ItemType"));
    // Comes after the general name file, so a type's own file wins where both hold the same key.
    // The file name is built from the enum's number and name; changing either makes this look for
    // another file.
    for (const ItemType type : ItemTypesWithFile)
        LoadItemNames(rows(Format("{0}_{1}", static_cast<int>(type), type)));
    // Unlike the other tables of the store, a repeated code replaces the earlier text without a
    // log entry.
    for (const Json& row : rows("ErrorCode"))
        texts.errorCodeDic[Column<int>(row, 0)] = Column<std::string>(row, 1);
    StoreRecords(texts.questTextDataDic, rows("Quest"), "Quest [{0}] Replace => {1}, {2}, {3}",
                 &QuestTextData::QuestIdx, &QuestTextData::Title, &QuestTextData::Msg, &QuestTextData::HintMsg);
    StoreRecords(texts.questCodeTextDataDic, rows("QuestCode"), "QuestCode [{0}] Replace => {1}",
                 &QuestCodeTextData::QuestKind, &QuestCodeTextData::Msg);
    StoreRecords(texts.dailyQuestTextDataDic, rows("DailyQuest"), "DailyQuest [{0}] Replace => {1}, {2}, {3}",
                 &DailyQuestTextData::DailyQuestIdx, &DailyQuestTextData::Title, &DailyQuestTextData::SpeechBubble,
                 &DailyQuestTextData::Msg);
    for (const Json& row : rows("HelpText"))
        helpTextDic[Column<HelpText>(row, 0)] = ExpandLineBreaks(Column<std::string>(row, 1));
}

std::string TextData::GetText(TextCategory textCategory, int idx) {
    return FindGrouped(texts.textDic, textCategory, idx);
}

std::string TextData::GetItemTypeText(ItemType itemType, int idx) {
    return FindGrouped(texts.itemTypeDic, itemType, idx);
}

std::string TextData::GetHelpText(HelpText helpText) {
    if (const std::string* text = FindValue(helpTextDic, helpText))
        return *text;
    MyDebug::LogError(Format("{0} Not contains", helpText));
    Faults::ReportMissing("help text", EnumName(helpText));
    return {};
}

// A missing code is only logged, not reported to Faults as the other missing texts are.
std::string TextData::GetErrorCodeText(int idx) {
    if (const std::string* text = FindValue(texts.errorCodeDic, idx))
        return *text;
    Log::Error(Format("GetErrorCoeText [{0}] Not found", idx));
    return {};
}

// The result shares ownership of the record, so it stays valid after another Load has emptied the
// table.
std::shared_ptr<const QuestTextData> TextData::GetQuestTextData(int questTableIdx) {
    return ValueOr(texts.questTextDataDic, questTableIdx);
}

std::shared_ptr<const QuestCodeTextData> TextData::GetQuestKindTextData(QuestKind kind) {
    return ValueOr(texts.questCodeTextDataDic, kind);
}

std::shared_ptr<const DailyQuestTextData> TextData::GetDailyQuestTextData(int dailyQuestIdx) {
    return ValueOr(texts.dailyQuestTextDataDic, dailyQuestIdx);
}

bool TextData::CheckLocalItemTypeText(ItemType itemType) {
    return std::ranges::count(ItemTypesWithFile, itemType) > 0;
}

// The "#" is added here, so `color` comes without one, as the entries of ColorCodes do.
std::string TextData::GetColorText(std::string_view color, std::string_view text) {
    return Format("<color=#{0}>{1}</color>", color, text);
}

bool TextData::checkNickStr(std::string_view text, int min, int max) {
    const int length = Utf16Length(text);
    Log::Info(Format("strLen:{0} min:{1} max:{2}", length, min, max));
    // Both limits are inclusive. With a maximum of 8, eight Hangul syllables fit, but a character
    // outside the basic plane takes two units.
    const bool fits = length >= min && length <= max;
    if (fits && !CheckingSpecialText(text))
        return true;
    // Only one reason is shown: a name of the wrong length that also holds a forbidden character
    // is told about the length.
    const std::string reason = fits ? GetText(TextCategory::Common, NameCharactersText)
                                    : Format(GetText(TextCategory::Common, NameLengthText), min, max);
    PopupNormal::Tell(reason);
    return false;
}

// Looking at single UTF-16 units is enough, since every refused character fits in one and
// surrogate halves match none of them. Empty text gives false.
bool TextData::CheckingSpecialText(std::string_view txt) {
    return std::ranges::any_of(ToUtf16(txt), [](char16_t unit) {
        return specialStr.find(unit) != specialStr.npos || (unit >= FirstLooseHangul && unit <= LastLooseHangul);
    });
}

} // namespace game
