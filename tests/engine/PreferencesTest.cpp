/*
 * Checks that the preference store keeps typed values across reopening, a killed process and
 * damaged files. Values reach the file by Flush, by Update as time passes, or when the store is
 * destroyed, so the tests open a second store on the same path to see what was really saved.
 */
#include "engine/prefs/Preferences.h"
#include "base/Files.h"
#include "engine/scene/Time.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <csignal>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct PreferencesTest : testing::Test {
    const TemporaryDirectory Folder;
    // The folder "new" does not exist yet, so the store has to make it.
    const fs::path File = Folder.Path / "new" / "preferences.db";
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesInAFileOnlyTheOwnerReads) {
    // Holds a quote, SQL, a zero byte and Korean letters; the s suffix keeps what follows the
    // zero.
    const std::string text = "'); DROP TABLE preferences; --\0한글"s;
    {
        Preferences store(File);
        store.SetInt("count", -7);
        store.SetFloat("zoom", 180);
        store.SetString("table", text);
        store.SetString("digits", "12");
        store.SetInt("gone", 1);
        store.Flush();
        // Deleted after the flush, so the removal must reach the file as the store closes.
        store.DeleteKey("gone");
        // Runs while the store is open, so files kept beside the database are checked too.
        for (const auto& entry : fs::directory_iterator(File.parent_path()))
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }
    const Preferences store(File);
    EXPECT_EQ(store.GetInt("count"), -7);
    EXPECT_EQ(store.GetFloat("zoom"), 180);
    EXPECT_EQ(store.GetString("table"), text);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A string of digits is not converted: the default 5 comes back, not 12.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_FALSE(store.HasKey("gone"));
}

TEST_F(PreferencesTest, AKillLosesOnlyTheLastSecond) {
    const auto pinchUntilKilled = [&] {
        Preferences store(File);
        Time::UnscaledDelta = 0.25f;
        // At 0.25 seconds a frame, a save each second falls on frames 4 and 8, so the kill after
        // frame 10 loses 9 and 10.
        for (int frame = 1; frame <= 10; ++frame) {
            store.SetInt("frame", frame);
            store.Update();
        }
        // This signal cannot be caught, so the store's destructor never runs.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(pinchUntilKilled(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Preferences(File).GetInt("frame"), 8);
}

TEST_F(PreferencesTest, SetsEachDamagedFileAside) {
    Preferences(File).SetString("table", std::string(100'000, 'x'));
    const std::string whole = ReadFile(File).value();

    int number = 0;
    for (const std::string& damaged : {"this is not a database at all"s, whole.substr(0, whole.size() / 2)}) {
        WriteFile(File, damaged);
        LogCapture log;
        // The temporary store closes at the end of the statement, which saves the value before the
        // file is read again.
        Preferences(File).SetInt("fresh", ++number);
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("damaged")));
        // The number rises with each damaged file, so the second does not replace the first.
        EXPECT_EQ(ReadFile(File.string() + ".damaged-" + std::to_string(number)), damaged);
        EXPECT_EQ(Preferences(File).GetInt("fresh"), number);
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeThrows) {
    // A plain file at the folder's path makes creating the folder impossible.
    WriteFile(File.parent_path(), "a file in the folder's place");
    EXPECT_THROW(Preferences{File}, std::exception);
}

} // namespace
} // namespace engine
