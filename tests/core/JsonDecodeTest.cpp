/*
 * Checks how JSON values turn into C++ types, by key and by position in a row. A value that cannot
 * be converted gives the type's default and one log line, while a missing key is silent. The
 * pointer and list forms differ in that they throw on a bad value.
 */
#include "core/JsonDecoder.h"
#include "tests/core/CoreTest.h"

namespace game {
namespace {

struct JsonDecodeTest : CoreTest {
    /// Each JSON text, under a key, reads as the value beside it; without one it gives the default and a log line.
    template <class T>
    void ExpectReads(std::initializer_list<std::pair<const char*, std::optional<T>>> cases) {
        for (const auto& [text, expected] : cases) {
            EXPECT_EQ(JsonDecode::To<T>("Key", Json::Map({{"Key", Parse(text)}})), expected.value_or(T{})) << text;
            // Taking the lines also empties the capture, so each case counts only its own.
            EXPECT_EQ(Logged.Take().size(), expected ? 0 : 1) << text;
        }
    }
};

TEST_F(JsonDecodeTest, ConvertsBetweenKindsOrLogs) {
    // Numbers round half to even, so 2.5 gives 2 and 3.5 gives 4. Text must already be a whole
    // number, so "1.5" in quotes fails. 2147483648 is one above the largest int.
    ExpectReads<int>({{"2.5", 2},
                      {"3.5", 4},
                      {"-2.5", -2},
                      {"true", 1},
                      {R"(" +12 ")", 12},
                      {"-2147483648", INT_MIN},
                      {"2147483648", {}},
                      {"1e30", {}},
                      {R"("1.5")", {}},
                      {R"("")", {}},
                      {"null", {}},
                      {"[1]", {}}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so an exact result shows that the
    // integer did not pass through one.
    ExpectReads<std::int64_t>({{"9007199254740993", 9007199254740993},
                               {"9223372036854775808.0", {}},
                               {"-9223372036854775808", INT64_MIN},
                               {"9223372036854775807", INT64_MAX}});
    ExpectReads<std::uint8_t>({{"255", 255}, {"256", {}}, {"-1", {}}});
    // Text may carry grouping commas. The largest float is about 3.4e38, so 3e38 fits and 1e39
    // does not.
    ExpectReads<float>({{"3", 3},
                        {R"("1,234.5")", 1234.5f},
                        {R"("1e3")", 1000},
                        {R"("abc")", {}},
                        {"3e38", 3e38f},
                        {"1e300", {}},
                        {R"("-1e39")", {}}});
    // Any number but zero is true. Text must spell the word, so "1" in quotes fails.
    ExpectReads<bool>({{"2", true}, {"0.0", false}, {R"(" tRUE ")", true}, {R"("1")", {}}, {"null", {}}});
    // Null is an accepted empty value for text and lists, unlike for numbers and bools.
    ExpectReads<std::string>({{"-12", "-12"}, {"0.5", "0.5"}, {"false", "False"}, {"null", ""}, {"{}", {}}});
    ExpectReads<JsonList>({{"[1,2]", JsonList{1, 2}}, {"null", JsonList{}}, {"{}", {}}});
}

TEST_F(JsonDecodeTest, WhatIsAbsentIsNoError) {
    const Json reply = Parse(R"({"Bad": "abc"})");
    int code = -1;
    // The pointer form leaves its target alone when the key is missing, so the caller's -1
    // survives as the default.
    JsonDecode::To(&code, "ErrorCode", reply);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(JsonDecode::To<int>("BdTp", reply), 0);
    EXPECT_EQ(JsonDecode::ToTime("ChkTm", reply), DateTime::MinValue());
    // Passed directly, empty text counts as absent. Under a key, the same text is logged as a bad
    // number.
    EXPECT_EQ(JsonDecode::To<int>(Json("")), 0);
    EXPECT_THAT(Logged.Take(), IsEmpty());

    EXPECT_EQ(JsonDecode::To<int>(reply["Bad"]), 0);
    EXPECT_THAT(Logged.Take(), ElementsAre("To int(default(T):0 )\ndata => abc"));
    EXPECT_THROW(JsonDecode::To(&code, "Bad", reply), ConversionError);
    EXPECT_THROW(JsonDecode::ToList(reply), ConversionError);
}

TEST_F(JsonDecodeTest, ARowIsReadByPositionAndNeverPastItsEnd) {
    JsonDecoder row(Parse(R"([1, "abc", 2.5, [7, 8]])"));
    EXPECT_EQ(row.To<int>(), 1);
    // Each read moves on by one, so this skips "abc" and the next read finds 2.5.
    row.Next();
    EXPECT_EQ(row.To<float>(), 2.5f);
    EXPECT_THAT(row.ToList<int>(), ElementsAre(7, 8));
    // All four entries are used up by now. Running off the end throws, whereas a bad value only
    // logs.
    EXPECT_THROW(row.To<int>(), std::out_of_range);
    row.SetIndex(1);
    EXPECT_EQ(row.To<std::string>(), "abc");

    // By position too, a number is read whole when it fits, and not at all when it does not.
    JsonDecoder large(Parse("[1500000000, 2147483648]"));
    EXPECT_EQ(large.To<int>(), 1'500'000'000);
    EXPECT_THAT(Logged.Take(), IsEmpty());
    EXPECT_EQ(large.To<int>(), 0);
    EXPECT_THAT(Logged.Take(), testing::SizeIs(1));

    // A null value makes an empty row, which fails at the first read; a map is refused on
    // construction.
    EXPECT_THROW(JsonDecoder(Json()).To<int>(), std::out_of_range);
    EXPECT_THROW(JsonDecoder{Json::Map()}, ConversionError);
}

} // namespace
} // namespace game
