#pragma once

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TableRows.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "ui/CustomButton.h"

namespace game {

/// The client with the real design tables, in a town that the test describes and whose server the test plays.
class ScriptedTown : public CommandFixture {
protected:
    // Rows of the design tables. The hut makes 5 of product 1101; the cooperage makes 6 from 3 of 1204 and 3 of 1102.
    static constexpr int Hut = 1001, Cooperage = 1004, Shrub = 101, Path = 106, OtherPath = 107;
    static constexpr int Starter = 401, Harvester = 402;
    static constexpr auto Refusal = R"({"ErrorCode":305})";

    ScriptedTown() {
        LoadShippedTables();
        ResourceManager::Instance().LoadSpriteAtlasAll();
    }

    static GridManager& Grid() { return GridManager::Instance(); }
    static BuildingManager& Town() { return BuildingManager::Instance(); }
    static UserDataManager& User() { return UserDataManager::Instance(); }

    // Records, and replies made of them.

    static Json Workshop(int idx, int row, int x, int y) {
        return Json::Map({{"PrdcIdx", idx}, {"PrdcTbIdx", row}, {"XPos", x}, {"YPos", y}});
    }
    static Json Deco(int idx, int row, int x, int y) {
        return Json::Map({{"DcIdx", idx}, {"DcTbIdx", row}, {"XPos", x}, {"YPos", y}});
    }
    static Json Warehouse(int level, int x, int y) {
        return Json::Map({{"EtcBdIdx", 1}, {"BdLv", level}, {"XPos", x}, {"YPos", y}});
    }
    static Json Stored(int storageIdx, ItemType type, int row, int count) {
        return Json::Map({{"StrgIdx", storageIdx}, {"BdTp", type}, {"BdTbIdx", row}, {"BdNum", count}});
    }
    static std::string In(double seconds) { return (TimeManager::Now() + TimeSpan::FromSeconds(seconds)).ToString(); }
    static Json Running(Json record) { return record.Set("TmKnd", 2).Set("ChkSTm", In(0)); }
    static Json Finished(Json record) { return record.Set("TmKnd", 2).Set("ChkSTm", In(-9000)); }

    /// Files each record in the section of its kind.
    static Json Reply(const std::vector<Json>& records) {
        Json reply = Json::Map({{"Seq", 1}});
        for (int position = 0; const Json& record : records) {
            const auto section = record.Has("PrdcIdx")   ? "user_builds"
                                 : record.Has("DcIdx")   ? "user_decos"
                                 : record.Has("StrgIdx") ? "user_build_storages"
                                                         : "user_etc_builds";
            reply.Edit(section).Set(std::to_string(position++), record);
        }
        return reply;
    }
    static Json Count(std::string_view section, Json idx, std::int64_t count) {
        const Json record = Json::Map({{"ItIdx", idx}, {"ItNum", count}, {"PrdcTbIdx", idx}, {"BdTrVal", count}});
        return Json::Map({{section, Json::Map({{idx.Dump(), record}})}});
    }
    static void Give(std::string_view section, Json idx, std::int64_t count) {
        User().RecvServerData(Count(section, idx, count));
    }

    void Enter(const std::vector<Json>& records, int size = 16) {
        Main::Instance().State = MainState::Title;
        Give("user_goods", GoodsType::UserLevel, 10);
        Give("user_goods", GoodsType::DevLevel, 1);
        Give("user_goods", GoodsType::UserExp, 1);
        Give("user_goods", GoodsType::Gold, 1000);
        Give("user_build_trees", Hut, 3);
        Give("user_lands", LandKind::Tessara, size);
        User().RecvServerData(Reply(records));
        Main::Instance().InitTown();
        // Whatever the HUD asks for on opening is of no interest here.
        for (Frames(2); Net().IsConnecting(); Frames(2)) {
            AwaitRequest();
            Web.Answer(Reply({}).Dump());
            Until(
                [this, seen = Web.Requests().size()] { return !Net().IsConnecting() || Web.Requests().size() > seen; });
        }
    }

    /// Answers the command that was just sent, which must be that one, and gives its parameters.
    Json Answer(std::string_view command, const Json& reply) {
        const httplib::Request request = AwaitRequest();
        EXPECT_THAT(request.path, testing::HasSubstr(command));
        Finish(reply.Dump());
        return Params(request);
    }
    Json Refuse(std::string_view command) {
        Json params = Answer(command, Parse(Refusal));
        TopPopup()->OnClickOk();
        return params;
    }
    bool SentNothing() {
        Frames(2);
        return !Net().IsConnecting();
    }

    static Building& Object(ItemType type, int idx) { return *Handle<Building>(Town().GetBuilding(type, idx)); }
    static bool IsBuilt(int x, int y) { return Grid().GetCell(x, y)->State == CellState::Build; }
    static int BuiltCells() {
        int built = 0;
        for (int key = 0; const Cell* cell = Grid().GetCell(key); ++key)
            built += cell->State == CellState::Build;
        return built;
    }
    static std::pair<int, int> PlaceOf(const Building& building) {
        return {building.BuildingData->XPos, building.BuildingData->YPos};
    }
    /// Clicks the button of that name below the node, as a tap on it would.
    static void Click(const Node& under, std::string_view name) {
        under.Find(name)->GetInChildren<CustomButton>()->EventTriggerAction(EventTriggerType::PointerClick);
    }
};

} // namespace game
