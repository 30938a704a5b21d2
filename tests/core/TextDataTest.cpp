/*
 * Feeds small JSON files to the text tables and checks which rows win, what is logged and what is
 * thrown, then loads the real texts in several languages. A last test covers the filter for
 * characters in names. The loaded texts are static, so a second load works on what the first one
 * left.
 */
#include "core/TextData.h"
#include "core/JsonDecode.h"
#include "data/ItemType.h"
#include "data/QuestTextData.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

using TextDataTest = CoreTest;

// A name that is not in the map gets the default of ValueOr, so a test lists only the files it
// cares about.
void LoadFiles(const std::map<std::string_view, std::string>& files) {
    TextData::Load([&](std::string_view name) { return ValueOr(files, name); });
}

TEST_F(TextDataTest, LoadsRowsByTheRulesOfTheirFile) {
    LoadFiles({
        {"TextData", R"([[1, 1, "first"], ["1", "1", "a\\nb"], [14, 1, 5], [15, 1, "skipped"]])"},
        {"0_ItemType", R"([[5, 1, "early"]])"},
        {"5_Products", R"([[5, 1, "a\\nb"]])"},
        {"QuestCode", R"([[101, "old"], [101, "Build"]])"},
        {"HelpText", R"([[1, "a\\nb"]])"},
    });
    // A repeated key replaces the earlier text and is logged. The Products line shows that
    // 5_Products is read after 0_ItemType, whose row for type 5 it overrides.
    EXPECT_THAT(Logged.Take(), ElementsAre("Common [1] Replace => a\\nb", "Products [1] Replace => a\\nb",
                                           "QuestCode [Building] Replace => Build"));
    EXPECT_EQ(TextData::GetText(TextCategory::Common, 1), "a\nb");
    EXPECT_EQ(TextData::GetText(TextCategory::Guild, 1), "5");
    // Item texts keep the backslash and the n as they are, while common and help texts turn the
    // pair into a line break.
    EXPECT_EQ(TextData::GetItemTypeText(ItemType::Products, 1), "a\\nb");
    EXPECT_EQ(TextData::GetQuestKindTextData(QuestKind::Building)->Msg, "Build");
    EXPECT_EQ(TextData::GetText(TextCategory::Max, 1), "");
    EXPECT_THAT(Logged.Take(), ElementsAre("Max(1) Not contains"));
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("Max/1")));

    // Loading again drops the quest texts but keeps the help texts.
    LoadFiles({});
    EXPECT_EQ(TextData::GetQuestKindTextData(QuestKind::Building), nullptr);
    EXPECT_EQ(TextData::GetHelpText(HelpText::Peerage), "a\nb");

    EXPECT_THROW(LoadFiles({{"TextData", "[[1, 1]]"}}), std::out_of_range);
    EXPECT_THROW(LoadFiles({{"ErrorCode", R"([["x", "y"]])"}}), ConversionError);
}

TEST_F(TextDataTest, EveryOpenLanguageLoadsCleanlyAndServesTheTemplates) {
    std::set<std::string> captions;
    for (const char* locale : {"ko_KR.UTF-8", "ja", "zh_CN", "zh-Hant-CN", "C.UTF-8"}) {
        TextData::Init(LanguageOfLocale(locale));
        captions.insert(Assets.Localize("Common/222"));
    }
    // Five different captions mean that no two locales share a language: zh-Hant-CN follows its
    // script and not its region.
    EXPECT_EQ(captions.size(), 5);
    EXPECT_THAT(Logged.Take(), IsEmpty());
}

// Single Korean letters are refused, even after a whole syllable, while whole syllables, kana,
// Chinese characters and emoji pass.
TEST_F(TextDataTest, FindsCharactersThatNamesMayNotHold) {
    for (const char* name : {"ab cd", "ab#c", "a\\b", "<b>", "a\"", "ㅋㅋ", "마ㅏ"})
        EXPECT_TRUE(TextData::CheckingSpecialText(name)) << name;
    for (const char* name : {"", "Marco_Polo-2.", "마르코", "海の商人", "⛵🙂"})
        EXPECT_FALSE(TextData::CheckingSpecialText(name)) << name;
}

} // namespace
} // namespace game
