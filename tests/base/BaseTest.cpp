/*
 * Checks the base helpers with tables of inputs and expected results: text formatting, enum names,
 * number parsing, UTF-8 repair, dates, JSON and the log. Most of the cases sit at an edge, such as
 * a value out of range, malformed text or a limit of the calendar, where the helpers must give a
 * defined result. The log test is the one that depends on order, since each switch of outputs
 * affects what the files hold afterwards.
 */
#include "base/EnumNames.h"
#include "base/Faults.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Unicode.h"

#include <gmock/gmock.h>

namespace base {
namespace {

// The gaps matter: Apple is 0 and Plum is 101, so 7 has no name and is formatted as a plain
// number.
NAMED_ENUM(Fruit, None = -1, Apple, Pear = 100, Plum);

TEST(Format, FillsPlaceholders) {
    // Rounding may carry, as 99.96 becomes 100.0, and a result of zero loses its minus sign, as
    // -0.01 becomes 0.0. A float without a format shows at most seven digits. A placeholder that
    // is malformed, or whose index has no argument, stays in the text as written.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1} {0}{{}}", "a", 2), "2 a{}"},
        {Format("{0:#,##0} {1:#,##0} {2:#,##0}", 0, -1234567, INT64_MIN), "0 -1,234,567 -9,223,372,036,854,775,808"},
        {Format("{0:0.0} {1:0.0} {2:0.0} {3:0.##}", 0.15f, 99.96, -0.01, 2.5), "0.2 100.0 0.0 2.5"},
        {Format("{0:00}:{0:D3} {1:N0} {1:F1} {2:0%}", 7, 1234.56, 0.256), "07:007 1,235 1234.6 26%"},
        {Format("{0} {1} {2}", 0.1f, 12345678.0f, 3.0), "0.1 1.234568E+07 3"},
        {Format("{0} {1} {2}", Fruit::Plum, static_cast<Fruit>(7), true), "Plum 7 True"},
        {Format("{0:yyyyMMdd}", DateTime::From(2024, 2, 29)), "20240229"},
        {Format("{ {x} {3} {-1} {0", 1), "{ {x} {3} {-1} {0"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(EnumNames, ReadBackAsWrittenInEitherCase) {
    // NameCase::Lower expects the name in lower case and does not ignore case, so "Pear" fails
    // there. Numbers, prefixes and padded names are refused.
    const std::tuple<std::string_view, NameCase, std::optional<Fruit>> cases[] = {
        {"Pear", NameCase::Exact, Fruit::Pear},  {"None", NameCase::Exact, Fruit::None},
        {"pear", NameCase::Exact, std::nullopt}, {"pear", NameCase::Lower, Fruit::Pear},
        {"Pear", NameCase::Lower, std::nullopt}, {"plum", NameCase::Lower, Fruit::Plum},
        {"Plu", NameCase::Exact, std::nullopt},  {"", NameCase::Lower, std::nullopt},
        {"100", NameCase::Exact, std::nullopt},  {" Apple", NameCase::Exact, std::nullopt},
    };
    for (const auto& [text, letters, fruit] : cases)
        EXPECT_EQ(ParseEnum<Fruit>(text, letters), fruit) << text;
    EXPECT_EQ(EnumTable::Of<Fruit>().Choices(NameCase::Lower), "none, apple, pear or plum");
    // Without explicit values the names count from 0, so the second one is 1.
    EXPECT_EQ(EnumTable("top, middle").ValueOf("middle"), 1);
}

TEST(Numbers, ConversionsAreDefinedForEveryInput) {
    // A plain cast of an out-of-range or NaN value is undefined in C++. Here the result is clamped
    // to the nearest limit, NaN gives 0, and fractions are cut toward zero.
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
    EXPECT_EQ(ToInt64(-INFINITY), INT64_MIN);
    EXPECT_EQ(ToInt(NAN), 0);
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(Unicode, ReplacesEachBrokenOrZeroByteAndKeepsTheRest) {
    // Each bad byte gets its own replacement: the unfinished E2 82 gives two, and the surrogate ED
    // A0 80, the overlong C0 AF and the stray F5 give three, two and one. The literal is split
    // before "a" because the hex escape would otherwise take that letter as a digit. The explicit
    // length 3 keeps the zero byte in the string.
    const std::pair<std::string, std::string> cases[] = {
        {"añ한👍🏽", "añ한👍🏽"},
        {std::string("a\0b", 3), "a\uFFFDb"},
        {"\xE2\x82"
         "a",
         "\uFFFD\uFFFDa"},
        {"\xED\xA0\x80\xC0\xAF\xF5", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(MakeValidUtf8(text), valid) << text;
    EXPECT_EQ(DecodeUtf8("a한👍"), U"a한👍");
    EXPECT_EQ(EncodeUtf8(U'한') + EncodeUtf8(U'👍'), "한👍");
}

TEST(DateTime, ReadsWritesAndStaysInTheCalendar) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("1970-01-01 00:00:00"), DateTime::UnixEpoch());
    // 45 seconds after 23:59:30 is 00:00:15 on the next day, which is the 29th because 2024 is a
    // leap year.
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:59:30")->AddSeconds(45).ToString(), "2024-02-29 00:00:15");
    // This date is a Sunday, so the week counts from Sunday as 0.
    EXPECT_EQ(DateTime::From(2026, 12, 27).DayOfWeek(), 0);
    // The default value is the earliest date. Going below it, or beyond the end of year 9999,
    // stops at the limit instead of wrapping.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    EXPECT_EQ(DateTime().AddMinutes(1e300).ToString(), "9999-12-31 23:59:59");
    for (const char* bad : {"", "0000-00-00 00:00:00", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-01-01"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(Json, KeepsOrderAndKinds) {
    const std::string text = R"({"z":1,"a":[1.0,"é\n",null,true],"m":{}})";
    // An equal dump shows that "z" stays ahead of "a" and that 1.0 does not collapse into the
    // integer 1.
    EXPECT_EQ(Json::Parse(text)->Dump(), text);
    EXPECT_FALSE(Json::Parse("{\"a\":"));
    // The brackets balance, so it is the depth of the nesting that is refused.
    EXPECT_FALSE(Json::Parse(std::string(1000, '[') + std::string(1000, ']')));
}

TEST(Json, CopiesAreIndependent) {
    const Json original = Json::Map({{"inner", Json::Map({{"n", 1}})}});
    Json copy = original;
    copy.Edit("inner").Set("n", 2);
    EXPECT_EQ(original["inner"]["n"], Json(1));
    // The right side lives inside the object being overwritten, so its value must outlive the old
    // contents.
    copy = copy["inner"];
    EXPECT_EQ(copy.Dump(), R"({"n":2})");
}

TEST(Log, GoesToItsFileUntaggedAndToAQuietTerminalOnlyForFaults) {
    const TemporaryDirectory folder;
    // The state folder does not exist yet, so opening the log has to create it.
    const auto file = folder.Path / "state" / "tessara.log";
    const auto said = [](const std::function<void()>& log) {
        testing::internal::CaptureStderr();
        log();
        return testing::internal::GetCapturedStderr();
    };

    Log::SetOutputs(file, LogTerminal::Quiet);
    EXPECT_EQ(said([] { Log::Info("<color=#E050FF>Marco</color> came"); }), "");
    EXPECT_THAT(said([] { Faults::Report("a test", "nothing"); }), testing::HasSubstr("Fault in a test: nothing"));
    Faults::Take();
    // Naming the same file again starts a new run: the two earlier lines move to tessara.1.log,
    // and the warning below lands in the fresh file.
    Log::SetOutputs(file, LogTerminal::Coloured);
    EXPECT_THAT(said([] { Log::Warning("<color=#FF0000FF>red</color>!"); }),
                testing::HasSubstr("\x1b[38;2;255;0;0mred\x1b[0m!"));
    Log::SetOutputs({}, LogTerminal::Plain);

    // Opened again, the file starts afresh and keeps the older run beside it.
    const std::string older = ReadFile(folder.Path / "state" / "tessara.1.log").value();
    EXPECT_THAT(older, testing::HasSubstr("info: Marco came\n"));
    EXPECT_THAT(older, testing::HasSubstr("Fault in a test: nothing"));
    EXPECT_THAT(ReadFile(file).value(), testing::HasSubstr("warning: red!\n"));
}

} // namespace
} // namespace base
