/*
 * Checks what a client fetches before and around play: the server list, the versions, the
 * reference tables and the web pages. Tests that need other table contents call Replace, which
 * writes one table into a private copy of the tables folder and restarts the server on it. Tables
 * are read at the start, so a malformed one shows itself as an exception out of Replace. Addresses
 * in replies are cut down to paths by PathOf and then requested from the same server.
 */
#include "base/Clock.h"
#include "base/Format.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

class Info : public ServerTest {
protected:
    /// Starts again, with one table replaced.
    void Replace(const std::string& table, std::string_view text) {
        // Only the first call copies the folder and points the options at the copy. Later calls
        // write into that copy, so the original tables stay untouched and earlier replacements
        // remain in force.
        if (const auto copy = folder_.Path / "tables"; options_.TablesFolder != copy) {
            std::filesystem::copy(options_.TablesFolder, copy);
            options_.TablesFolder = copy;
        }
        base::WriteFile(options_.TablesFolder / (table + ".tsv"), text);
        Restart();
    }

    // Cuts by length without comparing, so the address has to begin with WebUrl(). The path keeps
    // its leading slash.
    std::string PathOf(const Json& url) const { return url.IfText()->substr(server_->WebUrl().size()); }
};

TEST_F(Info, TheServerListGivesAddressesAndMaintenance) {
    // Fetches the list anew at each call, so every check sees the present state. The slash is
    // dropped because Send takes its commands without one.
    const auto list = [this] { return marco_.Send(PathOf(server_->ServerListUrl()).substr(1))["Data"]; };
    EXPECT_EQ(list()["WebSvIp"], Json(server_->WebUrl()));
    EXPECT_EQ(list()["ChtSvIp"], Json(base::Format("127.0.0.1:{0}", server_->ChatPort())));
    EXPECT_EQ(list()["SvStatus"], Json(0));
    // Not a test build: the gates of the harbour and the market hold until the tutorial opens them.
    ASSERT_TRUE(list().Has("TestVer"));
    // A missing field would pass this comparison too, hence the assertion before it.
    EXPECT_NE(list()["TestVer"], Json(36));

    server_->AnnounceMaintenance("Dredging", base::TimeSpan::FromHours(1));
    EXPECT_EQ(list()["SvStatus"], Json(1));
    // The end is not part of the maintenance: when ServerTime equals SvChkTm, the status is back
    // to 0.
    const Json end = list()["SvChkTm"];
    base::Clock::Advance(base::TimeSpan::FromHours(1));
    EXPECT_EQ(list()["ServerTime"], end);
    EXPECT_EQ(list()["SvStatus"], Json(0));

    // The version is still told to a client that is too old to log in.
    server_->RequireVersion(37);
    EXPECT_EQ(marco_.Send("Info/GetVersion")["market_versions"]["Ver"], Json(37));
    EXPECT_EQ(RefusalOf(marco_.LogIn()), Code::Outdated);
}

TEST_F(Info, OnlyAChangedTableGetsANewTimeAndItsCellsKeepTheirKinds) {
    const Json before = marco_.Send("Info/GetReferenceDB_Time")["info_times"];
    // The columns Text@en and Text@ko are one column in two languages, so five cells in the file
    // become four in the reply. The line with # is skipped. Quotes make a cell text: "0" arrives
    // as a string, while 0.5 arrives as a number.
    Replace("TextData",
            "A\tText@en\tText@ko\tB\tC\n# note\n-1\tone\\ntwo\t하나\t0.5\t\"0\"\n2\t1e3\t\t\"1-2\"\t3FB6C6\n");
    const Json after = marco_.Send("Info/GetReferenceDB_Time")["info_times"];
    EXPECT_EQ(after.Members().size(), 47u);
    // Reads as: the time is the same exactly when the table is not 48. The other 46 must keep
    // theirs.
    for (const auto& [number, time] : after.Members())
        EXPECT_EQ(time == before[number], number != "48") << number;

    const auto fetch = [this](int language, int table) {
        return marco_.Send("Info/GetReferenceDB", {{"DataIdxLst", Json::List({table, 50})}, {"LggCd", language}});
    };
    // Language 0 takes the ko column, and its empty cell in the second row stays empty rather than
    // falling back to English. Language 9 takes the en column, where \n has become a line break
    // and 1e3 has stayed text.
    EXPECT_EQ(fetch(0, 48).Dump(), R"({"48":[[-1,"하나",0.5,"0"],[2,"","1-2","3FB6C6"]],"50":[]})");
    EXPECT_EQ(fetch(9, 48).Dump(), R"({"48":[[-1,"one\ntwo",0.5,"0"],[2,"1e3","1-2","3FB6C6"]],"50":[]})");
    // Table 50 is asked for as well and was served above, but one index that is not found refuses
    // the whole request.
    EXPECT_EQ(RefusalOf(fetch(1, 19)), Code::NotFound);
    // The row has one cell for two columns.
    EXPECT_THROW(Replace("TextData", "A\tB\n1\n"), std::runtime_error);
}

TEST_F(Info, AMistypedNumberIsRefusedAtTheStartWithItsPlace) {
    // The second value is one below the least 64-bit integer. The others that are "no number"
    // consist of digits, dots and minus signs only, unlike 3FB6C6 above, which passes as text.
    const std::pair<const char*, const char*> cases[] = {{"99999999999999999999", "is out of range"},
                                                         {"-9223372036854775809", "is out of range"},
                                                         {"1.2.3", "is no number"},
                                                         {"1-2", "is no number"},
                                                         {"--1", "is no number"},
                                                         {"4.5.", "is no number"}};
    for (const auto& [cell, problem] : cases) {
        try {
            Replace("TextData", base::Format("A\tB\n# note\n1\t-\n2\t{0}\n", cell));
            ADD_FAILURE() << cell << " was taken";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(),
                        testing::EndsWith(base::Format("TextData.tsv: line 4: column B: {0} {1}", cell, problem)));
        }
    }
}

TEST_F(Info, FormulasRoundTheirNumbersAsTheClientDoes) {
    // Kind 307 is the row that TradeDumpingSellPrice looks up.
    Replace("Calculus_Datas", "Kind\tFormula\n307\t1+A%4*B\n");
    server_->WithPlayer(marco_.UserId, [](Call& call) {
        // % and * bind equally and go from left to right: 7 % 4 is 3, times 0.5 is 1.5, plus 1 is
        // 2.5.
        EXPECT_EQ(call.Tables.Formula(CalculusKind::TradeDumpingSellPrice, {7, 0.5}), 2.5);
        // Exact arithmetic would give 12,345,679. The expected value follows when the product
        // 12,345,678 is first taken to seven significant digits, 12,345,680, and 1 is then added
        // without rounding the sum again.
        EXPECT_EQ(call.Tables.Formula(CalculusKind::TradeDumpingSellPrice, {1, 12'345'678}), 12'345'681);
        // The formula uses B, for which no value is given.
        EXPECT_THROW(call.Tables.Formula(CalculusKind::TradeDumpingSellPrice, {1}), std::runtime_error);
    });
}

TEST_F(Info, EveryAddressThatAClientKnowsIsServedAndNoOtherFile) {
    std::vector<std::string> paths = {"/",
                                      "/agree/GetAgree1.php",
                                      "/agree/GetAgree2.php",
                                      "/agree/GetAgree_En1.html",
                                      "/agree/GetAgree_En2.html",
                                      "/agree/GetAgree_JA1.html",
                                      "/agree/GetAgree_JA2.html",
                                      "/PrivacyPolicy.html",
                                      "/GetAgree3.php",
                                      PathOf(marco_.Send("Info/GetVersion")["market_versions"]["MktUrl"]),
                                      PathOf(marco_.Send("User/GetQuilletURL")["QuilletURL"]) + "&pageidx=3"};
    for (int language = 0; language <= 5; ++language) {
        const Json reply = marco_.Send("Info/GetImgNotices", {{"LggCd", language}});
        EXPECT_FALSE(reply["img_notices"].Items().empty());
        for (const Json& notice : reply["img_notices"].Items()) {
            // IMG_CDN_Url is a pattern, whose placeholder takes the name of the image.
            paths.push_back(base::Format(PathOf(reply["IMG_CDN_Url"]), *notice["ImgName"].IfText()));
            if (notice["LinkURL"] != Json(""))
                paths.push_back(PathOf(notice["LinkURL"]));
        }
    }
    for (const std::string& path : paths)
        EXPECT_TRUE(marco_.Download(path)) << path;
    // The first three climb out of the served folder, once with the dots and the slash
    // percent-encoded; the last two name portraits that must not be found.
    for (const char* path : {"/../Icon.png", "/%2e%2e%2fIcon.png", "/..", "/portraits/.png", "/portraits/1001.png"})
        EXPECT_FALSE(marco_.Download(path)) << path;
}

} // namespace
} // namespace server
