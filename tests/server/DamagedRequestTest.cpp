#include "base/Clock.h"
#include "base/Format.h"
#include "server/social/Residents.h"
#include "tests/server/Link.h"
#include "tests/server/ServerTest.h"
#include "tests/support/Damage.h"
#include "tests/support/Pirates.h"

#include <iostream>

namespace server {
namespace {

struct Sample {
    const char* Command;
    const char* Keys;
};

/// A sound request of each command, to be damaged.
constexpr Sample Samples[] = {
    {"GetServerList_TS.php", R"({"LggCd":1,"MktIdx":1,"Ver":36})"},
    {"Info/GetVersion", R"({"MktIdx":1,"Ver":36})"},
    {"Info/GetReferenceDB", R"({"DataIdxLst":[1,48],"LggCd":0})"},
    {"Info/GetImgNotices", R"({"LggCd":2})"},
    {"Member/SetMemberJoin", R"({"LgnKey":"another","PlfID":1,"NkNm":"Lucia"})"},
    {"Member/SetMemberLogin", R"({"LgnKey":"another","Ver":36,"CtrCd":"EN","EtcBdIdx":"2030-01-01 00:00:00"})"},
    {"Member/SetMemberChange", R"({"LgnKey":"bound","PlfID":2})"},
    {"User/GetUserInfos", R"({"ChkUserID":1001})"},
    {"User/CheckDailyReset", "{}"},
    {"User/SetIconIdx", R"({"IconIdx":2})"},
    {"User/SetTutoBit", R"({"TutoIdx":4})"},
    {"User/ShowADRwd", R"({"AdKnd":3,"ShowAd":1})"},
    {"User/GetCooponReward", R"({"CpNum":"WELCOME"})"},
    {"User/GetPushRwd", R"({"PushIdx":1})"},
    {"User/UserNameChange", R"({"NkNm":"Polo"})"},
    {"User/SetCmpItem", R"({"ItTp":3,"ItIdx":7})"},
    {"User/BuyShopIdx", R"({"ShopIdx":20001,"Payment":""})"},
    {"User/BuyShopIdx",
     R"({"ShopIdx":10002,"Payment":"{\"ProductID\":\"tessara.dia_100\",\"TransactionID\":\"7\",\"PurchaseTime\":\"2030-01-01 00:00:00\",\"Signature\":\"00\"}"})"},
    {"User/ChkShopIdx", R"({"ShopIdx":60002})"},
    {"User/NextPopShop", "{}"},
    {"Inven/BuyNdItem", R"({"ItIdx":1202,"ItNum":3})"},
    {"Build/MakeBuild", R"({"LandKnd":1,"BdTp":2,"BdTbIdx":1001,"XPos":4,"YPos":4,"BuyItIdx":2,"Course":0})"},
    {"Build/RemoveBuild", R"({"BdTp":3,"BdIdxList":[1,2],"RmvTp":2})"},
    {"Build/MoveBuild", R"({"BuildList":[{"BdTp":6,"BdIdx":1,"XPos":12,"YPos":0,"Course":1}]})"},
    {"Build/BuildLvUp", R"({"BdIdx":1})"},
    {"Build/BdTreeUp", R"({"BdTbIdx":1001})"},
    {"Build/BuyLand", R"({"LandKnd":1,"LandSize":20,"BuyItIdx":2})"},
    {"Build/BuildTmStart", R"({"BdInfoLst":[[2,1]]})"},
    {"Build/BuildTmCpt", R"({"BdInfoLst":[[2,1],[3,7]]})"},
    {"Build/SetBdPdtMthd", R"({"BdTp":2,"BdIdx":1,"MthdIdx":1})"},
    {"Build/GetLuckSpin", R"({"BdTp":2,"BdIdx":1})"},
    {"Build/SellStrgBuild", R"({"StrgIdx":1,"BdCnt":1})"},
    {"Build/TakeBuild", R"({"StrgIdx":1,"LandKnd":1,"XPos":0,"YPos":0,"Course":0})"},
    {"Inven/DumpSellItem", R"({"ItIdx":1101,"ItNum":2})"},
    {"Ship/ShipCrazeTrade", "{}"},
    {"Ship/BuyShipPort", R"({"BuyItIdx":2})"},
    {"Ship/ShipMake", R"({"SpTbIdx":1,"BuyItIdx":2})"},
    {"Ship/ShipTmCpt", R"({"SpIdx":1})"},
    {"Ship/ShipSetItem", R"({"SpIdx":1,"ItIdx":1101,"ItNum":2})"},
    {"Ship/ShipUpgrade", R"({"UpKnd":1,"SpIdx":1})"},
    {"Ship/ShipReset", R"({"SpIdx":1})"},
    {"Ship/ShipRepair", R"({"SpIdx":1,"BuyItIdx":2})"},
    {"Ship/ShipName", R"({"SpIdx":1,"SpNm":"Aurora"})"},
    {"Ship/SetShipStorage", R"({"SpIdx":1,"SetShipKnd":1})"},
    {"Ship/UpgradeShipStorage", "{}"},
    {"Ship/ShipStrgRemove", R"({"SpIdx":1})"},
    {"Ship/ShipRemove", R"({"SpIdx":1})"},
    {"User/SetCmpItem", R"({"ItTp":4,"ItIdx":1})"},
    {"Social/GetFriendList", R"({"GetFlgBit":7})"},
    {"Social/SearchFriend", R"({"NkNm":"Mira"})"},
    {"Social/InviteFriend", R"({"CncFlg":0,"UserIDLst":[[0,3]]})"},
    {"Social/AllowFriend", R"({"AlwFlg":1,"UserIDLst":[[1,3]]})"},
    {"Social/BreakFriend", R"({"UserIDLst":[[1,3]]})"},
    {"Social/SetFriendHelp", R"({"HelpFlg":1,"FrdLst":[[1,3]]})"},
    {"User/SetChatBlock", R"({"BlcUserID":3,"BlcIdx":0})"},
    {"Social/SetFriendBdHelp", R"({"FrdIdx":1,"FrdUserID":3,"BdTp":2,"BdIdx":1})"},
    {"Social/GetFriendBdHelp", R"({"FrdUserID":3,"BdTp":2,"BdIdx":1})"},
    {"User/GetThumUserInfos", R"({"SchUserID":3,"FrdIdx":1})"},
    {"User/GetUserInfos", R"({"ChkUserID":2})"},
    {"Info/GetServerTime", "{}"},
    {"Info/GetReferenceDB_Time", R"({"LggCd":0})"},
    {"Member/DeleteMember", "{}"},
    {"Build/BdTreeReset", "{}"},
    {"Ship/ShipTrade", R"({"SpIdx":1,"PtIdx":19,"SafeSail":0})"},
    {"Ship/ShipTrade", R"({"SpIdx":2,"PtIdx":3,"SafeSail":1})"},
    {"Ship/ShipTradeRk", R"({"StartRk":1,"EndRk":50,"WkRkFlg":1})"},
    {"Ship/ShipBattleSet", R"({"SpIdx":2})"},
    {"Ship/ShipBattleStart", R"({"SpIdx":2,"AdFlg":0})"},
    {"Ship/ShipBattleEscape", R"({"SpIdx":2})"},
    {"Ship/ShipBattleRwd", R"({"SpIdx":2,"RwdIdx":1,"SellFlg":0})"},
    {"Inven/LukRandItem", R"({"GetFlg":1})"},
    {"Gps/GetAroundUser", R"({"MapXPos":37.5,"MapYPos":127.0})"},
    {"Gps/GpsMoveSet", R"({"MapXPos":37.5,"MapYPos":127.0})"},
    {"Gps/GpsMoveRwd", R"({"MapXPos":37.6,"MapYPos":127.1})"},
    {"Gps/GpsShowTm", "{}"},
    {"Social/GetExchangeInfos", R"({"FindUserID":0})"},
    {"Social/GetExchangeInfos", R"({"FindUserID":1002})"},
    {"Social/SetExchangeItem", R"({"ItIdx":1101,"ItNum":2,"SellPricePer":200})"},
    {"Social/DelExchangeItem", R"({"ExchItem":[1,1101]})"},
    {"Social/BuyExchangeItem", R"({"FindUserID":1002,"ExchItem":[1,1101,1]})"},
    {"Social/GetRankUserList", "{}"},
    {"Social/GetHelpInfos", R"({"ChkUserID":1001})"},
    {"Social/GetLukHelp", R"({"FrdUserID":1002})"},
    {"Social/SetLukHelp", R"({"FrdIdx":1,"FrdUserID":1002,"LukLoc":1})"},
    {"Social/InviteFriend", R"({"CncFlg":0,"UserIDLst":[[0,1002]]})"},
    {"User/GetRankAcvRwd", R"({"RkIdx":1})"},
    {"User/PostGetList", "{}"},
    {"User/PostRecv", R"({"PostList":[{"Month":1,"PostIdx":1}]})"},
    {"User/QstRwd", R"({"QstIdx":1,"QstCash":0})"},
    {"User/QstRwd", R"({"QstIdx":1,"QstCash":5})"},
    {"User/AttendRwd", "{}"},
    {"Event/EventAttendRwd", R"({"EvtAtdIdx":1,"AdRwdFlg":0})"},
    {"User/SetUserLvReward", R"({"LvRwdIdx":2})"},
    {"User/DeviceResume", "{}"},
    {"User/GetQltInfos", "{}"},
    {"User/GetQuilletURL", "{}"},
    {"Guild/GuildMake",
     R"({"GuildName":"Tidewatch","GuildInfoTxt":"Fair winds","JoinRule":0,"PrivateFlg":0,"GuildMark":1,"MkRGBA":2})"},
    {"Guild/GuildJoin", R"({"GuildID":1})"},
    {"Guild/GuildInfo", "{}"},
    {"Guild/GuildJoinGuildList", "{}"},
    {"Guild/GuildJoinCancle", R"({"GuildID":1})"},
    {"Guild/GuildList", "{}"},
    {"Guild/GuildSearch", R"({"GuildName":"Tide"})"},
};

class DamagedRequests : public ServerTest {
protected:
    /// Marco has a loaded sloop at its berth and a caravel that meets pirates; Lucia, his friend in a guild of her
    /// own, sells at her exchange. The samples name them by their ids.
    DamagedRequests() {
        TestClient lucia = NewPlayer("Lucia");
        EXPECT_EQ(lucia.UserId, 1002);
        server_->WithPlayer(marco_.UserId, [](Call& call) {
            drive::MeetPirates(call);
            Ship caravel = call.Player.Ships.Get(1);
            caravel.Idx = 2;
            call.Player.Ships.Put(2) = caravel;
            call.Player.Ships.Remove(1);
        });
        for (const TestClient* player : {&marco_, &lucia}) {
            server_->WithPlayer(player->UserId, [](Call& call) {
                MoorLoadedSloop(call.Player, {{1101, 20}, {1102, 5}});
                call.Player.Goods.Set(GoodsType::Gold, 1'000'000);
                call.Player.Products.Set(1101, 50);
            });
        }
        EXPECT_EQ(
            RefusalOf(lucia.Send("Social/SetExchangeItem", {{"ItIdx", 1101}, {"ItNum", 10}, {"SellPricePer", 200}})),
            std::nullopt);
        EXPECT_EQ(RefusalOf(lucia.Send("Guild/GuildMake", {{"GuildName", "Harbour Owls"},
                                                           {"GuildInfoTxt", "Hi"},
                                                           {"JoinRule", 0},
                                                           {"PrivateFlg", 0},
                                                           {"GuildMark", 4},
                                                           {"MkRGBA", 2}})),
                  std::nullopt);
        marco_.Send("Social/InviteFriend", {{"CncFlg", 0}, {"UserIDLst", Json::List({Json::List({0, lucia.UserId})})}});
        const Json invites =
            lucia.Send("Social/GetFriendList", {{"GetFlgBit", 7}})["user_friends"]["invite_friend_infos"]["2"];
        EXPECT_EQ(invites.Members().size(), 1u);
        for (const auto& [idx, entry] : invites.Members())
            lucia.Send("Social/AllowFriend",
                       {{"AlwFlg", 1}, {"UserIDLst", Json::List({Json::List({std::stoi(idx), marco_.UserId})})}});
    }

    Json SendDamaged(const Sample& sample, std::string& sent) {
        Json keys = Json::Parse(sample.Keys).value();
        for (std::size_t blows = dice_.Below(3); blows > 0; --blows)
            Damage(keys, dice_);
        Json packet = marco_.Packet();
        // Rarely, since most such damage ends at the login check.
        if (dice_.Below(8) == 0)
            Damage(packet, dice_);
        for (const auto& [key, value] : keys.Members())
            packet.Set(key, value);
        sent = packet.Dump();
        // No damaged number may be one that the sound requests will come to.
        marco_.Seq += 10;

        switch (dice_.Below(12)) {
        case 0:
            return marco_.PostBody(sample.Command, "Params=" + sent.substr(0, dice_.Below(sent.size())), "text/plain");
        case 1:
            return marco_.PostBody(sample.Command, sent, "multipart/form-data; boundary=x");
        case 2:
            return marco_.Post(sample.Command, packet, Oddity(dice_).Dump());
        default:
            return marco_.Post(sample.Command, packet);
        }
    }

    /// Now and then a client that sends the request a byte every two seconds, and holds on to its connection for the
    /// rest of the round: those must keep nobody else waiting.
    void PerhapsSlowly(const Sample& sample) {
        if (!dice_.OneIn(8))
            return;
        const std::string body = "Params=" + marco_.Packet().Dump();
        slow_.Add(server_->Port(), base::Format("POST /{0} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                                                "application/x-www-form-urlencoded\r\nContent-Length: {1}\r\n\r\n{2}",
                                                sample.Command, body.size(), body));
        marco_.Seq += 10;
    }

    /// The size of the database file, once the server has stopped and put all in its place.
    std::uintmax_t DatabaseSize() {
        server_.reset();
        const std::uintmax_t size = std::filesystem::file_size(options_.DataFolder / "server.sqlite");
        Restart();
        return size;
    }

    Dice dice_;
    /// Four times as many as the server has workers.
    Trickle slow_{32};
};

TEST_F(DamagedRequests, AreAnsweredAndARefusedOneChangesNothing) {
    marco_.Seq = 100;
    Json state = marco_.State();
    for (int round = 0; round < LengthOfRound(200); ++round) {
        const Sample& sample = dice_.Pick(Samples);
        PerhapsSlowly(sample);
        std::string sent;
        const Json reply = SendDamaged(sample, sent);
        SCOPED_TRACE(testing::Message() << "request " << round << ": " << sample.Command << " " << sent.substr(0, 400));
        ASSERT_TRUE(reply.IsMap());
        ASSERT_NE(RefusalOf(reply), Code::ServerFault);
        if (RefusalOf(reply)) {
            ASSERT_EQ(marco_.State(), state);
        } else {
            // A player who has left comes back as a new one.
            if (std::string_view(sample.Command) == "Member/DeleteMember") {
                marco_ = NewPlayer("Marco" + std::to_string(round));
                marco_.Seq = 100;
            }
            // A binding and a login whose keys were damaged alike start a new session of this very player.
            if (reply["users"]["UserID"] == Json(marco_.UserId))
                marco_.Token = *reply["users"]["LgnToken"].IfText();
            base::Clock::Advance(base::TimeSpan::FromMinutes(static_cast<double>(dice_.Below(30))));
            state = marco_.State();
        }
        // A long round that is stopped early still tells how far it came.
        if ((round + 1) % 1000 == 0)
            std::cout << "request " << round + 1 << ": all answered" << std::endl;
    }
    Restart();
    EXPECT_EQ(marco_.State(), state);
}

TEST_F(DamagedRequests, OfCommandsThatChangeNothingLeaveTheDatabaseNoLarger) {
    constexpr Sample Readers[] = {
        {"User/GetUserInfos", R"({"ChkUserID":1001})"},
        {"Social/GetFriendList", R"({"GetFlgBit":7})"},
        {"Info/GetImgNotices", R"({"LggCd":2})"},
    };
    marco_.Seq = 100;
    marco_.State();
    // A damaged id may visit any town, and the first visit of a day turns the host's day as the host's own command
    // would: each town has had that visit before the database is measured.
    for (const int host : Residents())
        marco_.Send("User/GetUserInfos", {{"ChkUserID", host}});
    marco_.Send("User/GetUserInfos", {{"ChkUserID", 1002}});
    const std::uintmax_t before = DatabaseSize();
    for (int round = 0; round < LengthOfRound(200); ++round) {
        std::string sent;
        SendDamaged(dice_.Pick(Readers), sent);
    }
    // Room for a page or two that the database may lay out anew.
    EXPECT_LE(DatabaseSize(), before + 8192);
}

} // namespace
} // namespace server
