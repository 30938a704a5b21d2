/*
 * Tests how the client downloads its tables, first against a real local server and then with
 * replies made by hand. The server fixture works on a copy of the tables, records which batches
 * are asked for and can refuse one. Stored copies and their times live in the preferences, so a
 * second start shows what the client still trusts. The second fixture holds the reply callbacks
 * back, which lets a test answer in any order or leave a table out.
 */
#include "core/JsonDecode.h"
#include "core/Main.h"
#include "data/rows/ShopTableData.h"
#include "data/tables/TableDownload.h"
#include "engine/prefs/Preferences.h"
#include "net/NetCommand.h"
#include "server/LocalServer.h"
#include "tests/data/DataFixtures.h"
#include "tests/support/GameTest.h"
#include "ui/PopupManager.h"

#include <atomic>
#include <mutex>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Batch = TableDownload::Batch;

/// The client against a server whose tables the test can edit.
class DownloadTest : public GameTest {
protected:
    DownloadTest() {
        // Tests append rows to these files, so they work on a copy.
        std::filesystem::copy(AssetDirectory() / "Tables", tablesFolder_);
        StartServer();
    }
    // The client is shut down here, while the server it talks to still exists; members are
    // destroyed only afterwards.
    ~DownloadTest() override { Quit(); }

    void StartServer() {
        // The old server must be gone before a new one opens the same data folder. The player's
        // data stays in that folder, and the client gets the new address at the end.
        server_.reset();
        server_.emplace(
            server::ServerOptions{.DataFolder = serverFolder_.Path / "data", .TablesFolder = tablesFolder_});
        server_->Intercept([this](const std::string& command, const Json& params) {
            // The lock guards the batch list, which the test reads from outside this callback.
            const std::scoped_lock lock(mutex_);
            if (command != "Info/GetReferenceDB")
                return server::Fate::Serve;
            batches_.push_back(JsonDecode::ToList<int>(params["DataIdxLst"]));
            // The new batch is already in the list, so its size is the batch's number counted from
            // 1, and 0 matches none.
            return batches_.size() == RefusedBatch ? server::Fate::Refuse : server::Fate::Serve;
        });
        Options.Settings.ServerListUrlLive = server_->ServerListUrl();
    }

    /// Plays from the title into the town; gives the batches that the server was asked for.
    std::vector<Batch> StartAndLoad() {
        EnterTown();
        const std::scoped_lock lock(mutex_);
        // Emptying the list makes the next call report only its own batches, and restarts the
        // count for RefusedBatch.
        return std::exchange(batches_, {});
    }

    void AppendRow(const std::string& table, const std::string& row) {
        const auto file = tablesFolder_ / (table + ".tsv");
        // A table name without a file throws at value(). The restart makes the server read the new
        // row.
        WriteFile(file, ReadFile(file).value() + row + "\n");
        StartServer();
    }

    static RowPtr<ShopTableData> FreePackage() {
        return Tables().GetShopTableData(static_cast<int>(ShopType::Package), 60001);
    }

    /// Counted from 1; 0 is none.
    std::atomic<std::size_t> RefusedBatch = 0;

private:
    // Declared first because the tables path is built from it. The server comes last and is thus
    // destroyed first, before the mutex and the list that its callback uses.
    const TemporaryDirectory serverFolder_;
    const std::filesystem::path tablesFolder_ = serverFolder_.Path / "tables";
    std::mutex mutex_;
    std::vector<Batch> batches_;
    std::optional<server::LocalServer> server_;
};

TEST_F(DownloadTest, TablesComeInBatchesAndThenOnlyWhenTheyChange) {
    EXPECT_THAT(StartAndLoad(),
                ElementsAre(Batch{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, Batch{11, 12, 13, 14, 15, 16, 17, 18, 20, 21},
                            SizeIs(10), SizeIs(10), Batch{42, 46, 47, 48, 49, 50, 51}));
    EXPECT_EQ(Player().Nickname, "Marco");
    EXPECT_GT(Player().GetUserGoods(GoodsType::Gold)->Cnt, 0);
    EXPECT_EQ(Player().GetUserGoods(GoodsType::UserLevel)->Cnt, 1);
    EXPECT_EQ(Player().GetUserLand(LandKind::Tessara)->Cnt, 16);

    // Nothing has changed on the server, so the rows come from the stored copies.
    EXPECT_THAT(StartAndLoad(), IsEmpty());
    EXPECT_TRUE(Tables().GetBuildingBaseData(ItemType::Builds, 1001));

    AppendRow("Shops", "20099\t1\t5\t\"0\"\t0\t100");
    EXPECT_THAT(StartAndLoad(), ElementsAre(Batch{29}));
    EXPECT_TRUE(Tables().GetShopTableData(static_cast<int>(ShopType::Gold), 20099));
    EXPECT_EQ(FreePackage()->LimitCnt, 1) << "cached limits must reach the downloaded shop rows";
}

TEST_F(DownloadTest, WhatIsDamagedOrForgottenIsDownloadedAgain) {
    StartAndLoad();
    // Three kinds of loss: table 2 is cut off in the middle, the copy for 5 holds another table's
    // key, and 48 loses its time. Only these three are asked for again.
    Preferences::Get().SetString("QN_FileData_2_en_LiveServer", R"({"2": [[1001, 4)");
    Preferences::Get().SetString("QN_FileData_5_en_LiveServer", R"({"6": []})");
    Tables().DeletFileDBTime(48);
    EXPECT_THAT(StartAndLoad(), ElementsAre(Batch{2, 5, 48}));

    // Without readable times no stored copy can be matched, so all five batches come again.
    Preferences::Get().SetString("QN_FileTimes_en", "[nonsense");
    EXPECT_THAT(StartAndLoad(), SizeIs(5));
}

TEST_F(DownloadTest, ATableWithAFaultyRowIsNotKeptAndIsAskedForAgain) {
    StartAndLoad();
    const std::string goodCopy = Preferences::Get().GetString("QN_FileData_2_en_LiveServer");
    // The first building again, under the same index.
    AppendRow("Builds", "1001\t4\t5\t110\t10\t5\t0.5\t0\t1201\t2\t0\t0\t1101\t5\t1");
    EXPECT_THAT(StartAndLoad(), ElementsAre(Batch{2}));
    EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("the key 1001 is repeated")));
    // The rows are still there after the faulty download, and the stored copy is not overwritten
    // by it.
    EXPECT_TRUE(Tables().GetBuildingBaseData(ItemType::Builds, 1001));
    EXPECT_EQ(Preferences::Get().GetString("QN_FileData_2_en_LiveServer"), goodCopy);

    EXPECT_THAT(StartAndLoad(), ElementsAre(Batch{2}));
    // The second download meets the same row, so its faults are taken too.
    Faults::Take();
}

TEST_F(DownloadTest, ARefusedBatchLeadsBackToTheTitleAndTheNextTryIsWhole) {
    StartAndLoad();
    // Forgetting the times forces a full download, which gives the refusal a second batch to hit.
    Preferences::Get().DeleteKey("QN_FileTimes_en");
    RefusedBatch = 2;
    // The start is played by hand, because this load ends in an error popup and not in the town.
    Start();
    SignInAsGuest();
    Play().Tap("BtnGameStart");
    Play().Until([] { return PopupManager::Instance().GetPopupCnt() > 0; }, "the error");
    Play().Settle();
    Play().Tap("BtnOk");
    Play().Until([] { return Player().LgnToken.empty(); }, "the restart");
    UntilState(MainState::Title);

    // The list was not emptied after the failed try. The second try therefore counts on from 6 to
    // 10 and does not meet the refused number 2 again.
    EXPECT_THAT(StartAndLoad(), SizeIs(10)) << "five batches for each try";
    EXPECT_TRUE(Tables().GetUserLevelTableData(1));
}

/// A load whose batches the test answers by hand.
class BrokenDownloadTest : public GameTest {
protected:
    void SetUp() override {
        Start();
        download_ = std::make_shared<TableDownload>(TableDownload::Hooks{
            .Request = [this](const Batch& batch, NetReceiveDel onReply) { requests_.emplace_back(batch, onReply); },
            .Load = [](int, const Json&) { return true; },
            .Complete = [this] { endings_.push_back("complete"); },
            .Fail = [this] { endings_.push_back("failed"); },
        });
        // Only table 1 is given a time, which the last test relies on.
        download_->Start(Parse(R"({"info_times": {"1": "2030-01-01 00:00:00"}})"));
    }

    // Tables are numbered from 1, so the default 0 leaves nothing out.
    void Answer(int batch, int leftOut = 0) {
        const auto& [tables, onReply] = requests_.at(batch);
        Json reply = Json::Map();
        for (const int idx : tables) {
            if (idx != leftOut)
                reply.Set(std::to_string(idx), Json::List());
        }
        onReply(reply);
    }

    std::vector<std::pair<Batch, NetReceiveDel>> requests_;
    std::vector<std::string> endings_;
    std::shared_ptr<TableDownload> download_;
};

TEST_F(BrokenDownloadTest, AReplyThatLacksATableFailsTheLoadOnce) {
    // Two batches lack a table, but the load may end only once, and the complete replies after
    // them must not turn it into a success.
    for (const auto& [batch, leftOut] : {std::pair{0, 0}, {1, 12}, {2, 25}, {3, 0}, {4, 0}})
        Answer(batch, leftOut);
    EXPECT_THAT(endings_, ElementsAre("failed"));
    EXPECT_FALSE(Preferences::Get().HasKey("QN_FileTimes_en"));
}

TEST_F(BrokenDownloadTest, TheLastBatchDoesNotCompleteALoadThatMissedAnEarlierOne) {
    // Batch 1 is held back: the load has to count its replies and not wait for the last number.
    for (const int batch : {0, 2, 3, 4})
        Answer(batch);
    EXPECT_THAT(endings_, IsEmpty());

    Answer(1);
    EXPECT_THAT(endings_, ElementsAre("complete"));
    EXPECT_TRUE(Preferences::Get().HasKey("QN_FileData_1_en_LiveServer"));
    EXPECT_FALSE(Preferences::Get().HasKey("QN_FileData_2_en_LiveServer")) << "the server gave no time for it";
}

} // namespace
} // namespace game
