/*
 * Compares what NetManager commands send with table rows that give the path and the exact JSON
 * parameters. Building a table queues its commands; Check then answers them with empty objects and
 * matches requests to rows by position. Check also deals with the sequence number and the login,
 * which leaves a row with what is particular to its command. The last test looks at requests one
 * by one instead, for escaped text and for the upload of a picture.
 */
#include "core/Settings.h"
#include "data/ADKind.h"
#include "data/rows/BuildingBaseData.h"
#include "platform/DeviceModel.h"
#include "shell/PlatformManager.h"
#include "ships/SetShipKnd.h"
#include "social/GuildTypes.h"
#include "social/PostData.h"
#include "tests/support/CommandFixture.h"
#include "town/BuilderData.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

using testing::HasSubstr;

class CommandTable : public CommandFixture {
protected:
    // A braced list is evaluated from left to right, so the commands join the queue in the order
    // of the rows.
    struct Row {
        /// Queued as the table is built.
        NetCommand Command;
        std::string Path;
        /// Besides "Seq" and the login.
        std::string Keys;
    };

    // Lets two objects be compared whatever the order of their keys. Values are compared as dumped
    // text, so 1, true and "1" all differ. Sorting covers the top level; a nested object, such as
    // an entry of PostList, counts as the text that Dump gives for it.
    static std::map<std::string, std::string> Sorted(const Json& object) {
        std::map<std::string, std::string> members;
        for (const auto& [key, value] : object.Members())
            members[key] = value.Dump();
        return members;
    }

    void Check(bool withLogin, const std::vector<Row>& rows) {
        // The rows' commands are already queued at this point, so this count is the right base
        // only as long as none of them has reached the server.
        const std::size_t first = Web.Requests().size();
        // With n rows, n - 1 answers are laid ready here and Finish supplies the last one.
        for (std::size_t i = 1; i < rows.size(); ++i)
            Web.Answer("{}");
        Finish("{}");

        const auto requests = Web.Requests();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Empty Keys become {}, for a command that sends nothing of its own.
            Json expected = Json::Parse("{" + rows[i].Keys + "}").value();
            if (withLogin)
                expected.Set("UserID", 42).Set("LgnToken", "token");
            // With fewer requests than rows, at() throws here, before the unchecked [] below is
            // reached.
            Json sent = Params(requests.at(first + i));
            // The number changes from request to request, so its type is checked and it is then
            // left out of the comparison.
            EXPECT_TRUE(sent["Seq"].IfInteger());
            sent.Remove("Seq");
            EXPECT_EQ(requests[first + i].path, "/" + rows[i].Path);
            EXPECT_EQ(Sorted(sent), Sorted(expected)) << rows[i].Path;
        }
    }

    NetManager& N = Net();
};

TEST_F(CommandTable, BeforeTheLogin) {
    Settings::Get().ServerListUrlLive = Web.Url + "/list.php";
    Main::Instance().LanguageCode = LanguageCode::zh_cn;
    PlatformManager& platform = PlatformManager::Instance();
    platform.PlatformId = "key";
    platform.LastLoginChnnelId = 5;
    platform.MarketId = 6;
    // Shared by join, login and change: LgnKey comes from PlatformId, and PlfID from
    // LastLoginChnnelId.
    const std::string identity = R"("LgnKey":"key","Email":"","PlfID":5,)";

    // GetServerTime sends the user without a token, so its UserID stands in the row instead of
    // coming from withLogin. The language goes as the number 3 in some commands and as the text
    // ZH_CN in SetMemberLogin.
    Check(false,
          {
              {N.GetServerList({}), "list.php", R"("LggCd":3,"MktIdx":6,"Ver":36)"},
              {N.GetVersion({}), "Info/GetVersion", R"("MktIdx":6,"Ver":36)"},
              {N.GetServerTime({}), "Info/GetServerTime", R"("UserID":42)"},
              {N.GetReferenceDB({1, 2}, {}), "Info/GetReferenceDB", R"("DataIdxLst":[1,2],"LggCd":3)"},
              {N.GetReferenceDBTime({}), "Info/GetReferenceDB_Time"},
              {N.SetMemberJoin("Bo", {}, {}), "Member/SetMemberJoin", identity + R"("NkNm":"Bo")"},
              {N.SetMemberLogin({}), "Member/SetMemberLogin",
               identity +
                   Format(R"("Ver":36,"MktIdx":6,"LggCd":"ZH_CN","CtrCd":"ZH_CN","EtcBdIdx":"{0}","DeviceModel":"{1}")",
                          Clock::LocalNow().ToString(), platform::DeviceModel())},
          });
    Check(true, {
                    {N.GetImgNotices({}), "Info/GetImgNotices", R"("LggCd":3)"},
                    {N.SetMemberChange({}), "Member/SetMemberChange", identity + R"("Ver":36,"MktIdx":6)"},
                });
}

TEST_F(CommandTable, Buildings) {
    struct DecoRow : BuildingBaseData {
        // The row is a Decos, sent as type 3, with table index 101; the building below has type 2
        // and index 7, so a mix-up of the two shows.
        DecoRow() : BuildingBaseData(ItemType::Decos) { Idx = 101; }
    };
    const auto building = std::make_shared<BuildingData>();
    building->BaseData = std::make_shared<const DecoRow>();
    building->ItemType = ItemType::Builds; // Unlike its row's, to tell which of the two is sent.
    building->Idx = 7;
    building->LandKind = LandKind::Lido;
    building->XPos = 4;
    building->YPos = 5;
    building->FlipX = true;
    building->StorageIdx = 9;
    const auto unmoved = std::make_shared<BuilderData>();
    unmoved->BuildingData = building;
    unmoved->StartCell = unmoved->CurCell = {4, 5};
    unmoved->StartFlipX = unmoved->CurFlipX = true;
    const auto mirrored = std::make_shared<BuilderData>(*unmoved);
    // Turned on the spot: the cells are equal, but the flip went from false to true, which is
    // enough to count as moved. BuildList therefore holds this one and leaves out the unmoved one.
    mirrored->StartFlipX = false;
    BuildingManager::Instance().BuyItIdx = 2;
    // Course is 1 because FlipX is true.
    const std::string place = R"("XPos":4,"YPos":5,"Course":1,)";

    // BdTp tells its source: 3 from the row in MakeBuild and MoveBuild, 2 from the building in
    // RemoveBuild and in the type and index pairs of the two timer commands. BuildTmCpt is given
    // the same building twice and sends both pairs, so duplicates are not merged.
    Check(true, {
                    {N.MakeBuild(*building, {}), "Build/MakeBuild",
                     place + R"("LandKnd":2,"BdTp":3,"BdTbIdx":101,"BuyItIdx":2)"},
                    {N.RemoveBuild(*building, 1, {}), "Build/RemoveBuild", R"("BdTp":2,"BdIdx":7,"RmvTp":1)"},
                    {N.send_RemoveBuild(ItemType::Decos, {7}, 2, {}), "Build/RemoveBuild",
                     R"("BdTp":3,"BdIdxList":[7],"RmvTp":2)"},
                    {N.MoveBuild(*building, {}), "Build/MoveBuild", place + R"("BdTp":3,"BdIdx":7)"},
                    {N.MoveBuild({unmoved, mirrored}, {}), "Build/MoveBuild",
                     R"("BuildList":[{)" + place + R"("BdTp":3,"BdIdx":7}])"},
                    {N.BuildLvUp(*building, {}), "Build/BuildLvUp", R"("BdIdx":7)"},
                    {N.BuildTmStart({building}, {}), "Build/BuildTmStart", R"("BdInfoLst":[[2,7]])"},
                    {N.BuildTmCpt({building, building}, {}), "Build/BuildTmCpt", R"("BdInfoLst":[[2,7],[2,7]])"},
                    {N.SetBdPdtMthd(*building, 1, {}), "Build/SetBdPdtMthd", R"("BdTp":3,"BdIdx":7,"MthdIdx":1)"},
                    {N.GetLuckSpin(*building, {}), "Build/GetLuckSpin", R"("BdTp":3,"BdIdx":7)"},
                    {N.TakeBuild(*building, {}), "Build/TakeBuild", place + R"("StrgIdx":9,"LandKnd":2)"},
                });
}

TEST_F(CommandTable, ListsFlagsFractionsAndNamesThatDiffer) {
    const auto user = std::make_shared<UserData>();
    user->UserID = 70;
    // Differs from FriendIdx to show which index a command pairs with the user: InviteFriend and
    // AllowFriend send [1,70], BreakFriend and SetFriendHelp [2,70]. InviteFriend with a bare user
    // number has no index to give and sends [0,70].
    user->InviteIdx = 1;
    user->FriendIdx = 2;
    const auto post = std::make_shared<PostData>();
    post->PostIdx = 8;
    // PostRecv sends the month of this date, counted from 1, so December is 12.
    post->CreateTime = DateTime::From(2025, 12, 31);

    // Flags do not share one form: ShowADRwd turns true into 1, while AdFlg, SellFlg and AdRwdFlg
    // stay JSON booleans. Fractions keep the short text of the float, 0.1, where widening to
    // double would give 0.10000000149. A path can also differ from its method's name, as
    // GetQltInfos does for GetQlitInfos and ShipTradeRk for ShipTradeRank.
    Check(
        true,
        {
            {N.GetUserInfos({}), "User/GetUserInfos", R"("ChkUserID":42)"},
            {N.PostRecv({post}, {}), "User/PostRecv", R"("PostList":[{"Month":12,"PostIdx":8}])"},
            {N.BuyShopIdx(1, "receipt", {}), "User/BuyShopIdx", R"("ShopIdx":1,"Payment":"receipt")"},
            {N.SetChatBlock(1, 2, {}), "User/SetChatBlock", R"("BlcUserID":1,"BlcIdx":2)"},
            {N.ShowADRwd(ADKind{2}, true, {}), "User/ShowADRwd", R"("AdKnd":2,"ShowAd":1)"},
            {N.GetQlitInfos({}), "User/GetQltInfos"},
            {N.UserNameChange("Bo", {}, {}), "User/UserNameChange", R"("NkNm":"Bo")"},
            {N.ShipBattleStart(1, true, {}), "Ship/ShipBattleStart", R"("SpIdx":1,"AdFlg":true)"},
            {N.ShipBattleRwd(1, 2, false, {}), "Ship/ShipBattleRwd", R"("SpIdx":1,"RwdIdx":2,"SellFlg":false)"},
            {N.ShipTradeRank(1, 100, 0, {}), "Ship/ShipTradeRk", R"("StartRk":1,"EndRk":100,"WkRkFlg":0)"},
            {N.SetShipStorage(1, SetShipKnd::Take, {}), "Ship/SetShipStorage", R"("SpIdx":1,"SetShipKnd":2)"},
            {N.ShipStrgRemove(1, {}), "Ship/ShipStrgRemove", R"("SpIdx":1)"},
            {N.DumpSellItem(1, 2, {}), "Inven/DumpSellItem", R"("ItIdx":1,"ItNum":2)"},
            {N.GetAroundUser(37.5f, -127.1f, {}), "Gps/GetAroundUser", R"("MapXPos":37.5,"MapYPos":-127.1)"},
            {N.GetFriendList(7, {}), "Social/GetFriendList", R"("GetFlgBit":7)"},
            {N.BuyExchangeItem(70, {1, 2}, {}), "Social/BuyExchangeItem", R"("FindUserID":70,"ExchItem":[1,2])"},
            {N.SetExchangeItem(1, 2, 0.1f, {}), "Social/SetExchangeItem", R"("ItIdx":1,"ItNum":2,"SellPricePer":0.1)"},
            {N.InviteFriend(70, {}), "Social/InviteFriend", R"("CncFlg":0,"UserIDLst":[[0,70]])"},
            {N.InviteFriend(1, {user}, {}), "Social/InviteFriend", R"("CncFlg":1,"UserIDLst":[[1,70]])"},
            {N.AllowFriend(1, {user}, {}), "Social/AllowFriend", R"("AlwFlg":1,"UserIDLst":[[1,70]])"},
            {N.BreakFriend({user}, {}), "Social/BreakFriend", R"("UserIDLst":[[2,70]])"},
            {N.SetFriendHelp(1, {user}, {}), "Social/SetFriendHelp", R"("HelpFlg":1,"FrdLst":[[2,70]])"},
            {N.GetHelpInfos({}), "Social/GetHelpInfos", R"("ChkUserID":42)"},
            {N.GuildMake("a", "b", GuildJoinType::Check, GuildOpenType::Open, 3, 4, {}), "Guild/GuildMake",
             R"("GuildName":"a","GuildInfoTxt":"b","JoinRule":1,"PrivateFlg":0,"GuildMark":3,"MkRGBA":4)"},
            {N.EventAttendRwd(1, true, {}), "Event/EventAttendRwd", R"("EvtAtdIdx":1,"AdRwdFlg":true)"},
        });
}

TEST_F(CommandTable, TextGoesAsAsciiAndOnlyAPictureMakesAMultipartForm) {
    // The emoji lies beyond 16 bits and needs a surrogate pair: U+1F600 less 0x10000 is 0xF600,
    // whose upper ten bits give d83d and lower ten de00. DEL is ASCII already but is escaped as
    // well.
    N.ShipName(1, "배😀\x7F", {});
    // Looks at the raw form field, since parsing it as JSON would undo the escapes.
    EXPECT_THAT(AwaitRequest().get_param_value("Params"), HasSubstr(R"("\ubc30\ud83d\ude00\u007f")"));
    Web.Answer("{}");

    N.SetIconIdx(4, {});
    EXPECT_FALSE(AwaitRequest().is_multipart_form_data());
    // The queue sends one command at a time, so the upload below cannot go out before this answer.
    Web.Answer("{}");

    N.SetIconIdx(0, {}, "bytes", "/home/ada/me.png", "image/png");
    const auto upload = AwaitRequest();
    EXPECT_EQ(Params(upload)["IconIdx"], Json(0));
    // The file name is cut to the last part of the path, so the folders of the player's device are
    // not sent as part of it.
    EXPECT_THAT(upload.get_file_value("fileUpload"), testing::FieldsAre("fileUpload", "bytes", "me.png", "image/png"));
}

} // namespace
} // namespace game
