#include "engine/render/LibraryPages.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sstream>
#include <string>

namespace engine {
namespace {

/// The kibibytes of a loaded library's code that this process holds.
long ResidentCodeKib(std::string_view library) {
    std::ifstream maps("/proc/self/smaps");
    long total = 0;
    bool code = false;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range, permissions;
        fields >> range >> permissions;
        if (range.find('-') != std::string::npos && permissions.size() == 4)
            code = permissions == "r-xp" && line.find(library) != std::string::npos;
        else if (code && range == "Rss:")
            total += std::stol(permissions);
    }
    return total;
}

TEST(LibraryPagesTest, CodeHandedBackIsReadAgainAndWhatTheLoaderWroteIsKept) {
    // The test's own runtime: its vtables and relocated tables are written as it loads, and it is run again at once.
    std::ostringstream warm;
    warm << 1.5 << std::string(100, 'x');
    const long before = ResidentCodeKib("libstdc++");
    ASSERT_GT(before, 0);
    EXPECT_GT(GiveBackLibraryPages("libstdc++"), 0u);
    EXPECT_LT(ResidentCodeKib("libstdc++"), before);
    std::ostringstream text;
    text << 42 << ' ' << 2.5 << ' ' << std::string("pages");
    EXPECT_EQ(text.str(), "42 2.5 pages");
    EXPECT_GT(ResidentCodeKib("libstdc++"), 0);
}

TEST(LibraryPagesTest, ALibraryNotLoadedGivesNothingBack) {
    EXPECT_EQ(GiveBackLibraryPages("libnot-a-library-of-this-process"), 0u);
    EXPECT_EQ(GiveBackLibraryPages(""), 0u);
}

} // namespace
} // namespace engine
