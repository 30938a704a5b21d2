// The player's own state, profile and progress.
#include "server/commands/Battle.h"
#include "server/commands/Fleet.h"
#include "server/commands/Nickname.h"
#include "server/commands/Rewards.h"
#include "server/commands/Shop.h"
#include "server/commands/Voyage.h"
#include "server/frame/Commands.h"
#include "server/quests/Progress.h"
#include "server/social/Friends.h"
#include "server/social/Mailbox.h"
#include "server/social/Rankings.h"
#include "server/social/Residents.h"
#include "server/state/Store.h"
#include "server/town/Production.h"
#include "server/town/Town.h"

#include <set>

namespace server {
namespace {

using base::Json;
using namespace std::string_view_literals;

constexpr int UploadedPortrait = 0;
const std::set<int> PresetPortraits = {1, 2, 4, 5, 7, 8, 9, 10};
constexpr std::size_t MaxPortraitBytes = 1 << 20;
constexpr int LastTutorial = 31;

/// Whether the bytes are framed as a PNG of that side. Other clients decode them, so a huge picture must not get in.
bool IsSquarePng(std::string_view bytes, int side) {
    constexpr std::string_view Start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
    constexpr std::string_view End = "\0\0\0\0IEND\xae\x42\x60\x82"sv;
    std::string length;
    for (const int shift : {24, 16, 8, 0})
        length += static_cast<char>(side >> shift);
    return bytes.size() <= MaxPortraitBytes && bytes.starts_with(std::string(Start) + length + length) &&
           bytes.ends_with(End);
}

/// Another player's town, as a visitor sees it: the sections that the town is drawn from, without anything private.
void VisitTown(Call& call, int userId) {
    Require(!call.Store.Accounts.IsRemoved(userId) && call.Store.Accounts.Exists(userId), Code::NotFound, "ChkUserID");
    Player& host = call.Store.Open(userId);
    // The host's day turns on the visit as on the host's own command, so that yesterday's lucky draw is not shown.
    Call asHost{static_cast<const PublicCall&>(call), host};
    TurnDayIfDue(asHost);
    OpenExchange(asHost);
    KeepAtWork(call, host);
    for (const Section* section : host.Sections) {
        if (section->IsSent())
            call.Send(*section);
    }
    Json profile = ProfileOf(host);
    call.Reply.Set("users", std::move(profile));
    call.Reply.Set("user_build_help_infos", HelpersOf(call, host));
    call.Reply.Set("user_luk_help_cnt", 0);
    SendFriendInfos(call, host);
    Counts& visits = host.Visits;
    visits.Set(Visit::Today, visits[Visit::Today] + 1);
    visits.Set(Visit::Total, visits[Visit::Total] + 1);
}

void GetUserInfos(Call& call) {
    const int userId = call.Params["ChkUserID"].Int();
    if (userId != call.Player.Id) {
        VisitTown(call, userId);
        call.SendTime();
        return;
    }
    CatchUpDay(call);
    OpenExchange(call);
    CatchUpLeague(call);
    SendRankInfos(call);
    Welcome(call);
    OfferPopupShop(call);
    // A new player has watched none of the free diamonds' videos yet.
    call.Player.Ads.Put(ADKind::ShopDia);
    CatchUpPorts(call);
    call.Reply.Set("craze_trade", CrazeTrade(call));
    SendWaitingBattle(call);
    for (const Section* section : call.Player.Sections) {
        if (section->IsSent())
            call.Send(*section);
    }
    SendSocialCounts(call);
    SendChatBlocks(call);
    call.SendTime();
}

void SetCmpItem(Call& call) {
    const auto type = call.Params["ItTp"].As<ItemType>();
    if (type == ItemType::Ships)
        return FinishShipAtOnce(call, call.Params["ItIdx"].Int());
    FinishAtOnce(call, call.Player.PlacedOf(type).Edit(call.Params["ItIdx"].Int()));
}

/// Serves the daily reset and the return from the background alike: either may be the first command of a new day.
void Refresh(Call& call) {
    CatchUpDay(call);
    OfferPopupShop(call);
    call.Send(call.Player.Ads);
    SendSocialCounts(call);
    call.SendTime();
}

void GetQuilletURL(Call& call) {
    // The client appends "&pageidx=", so the address must have a query.
    call.Reply.Set("QuilletURL", call.Request.WebUrl + "/community.html?from=game");
}

void GetQltInfos(Call& call) {
    call.Send(call.Player.Profile.AsSection());
    call.Send(call.Player.Goods);
    SendSocialCounts(call);
}

void SetIconIdx(Call& call) {
    const int icon = call.Params["IconIdx"].Int();
    const std::optional<std::string>& upload = call.Request.Upload;
    if (icon == UploadedPortrait) {
        Require(upload && IsSquarePng(*upload, call.Tables.Const(ClientConstKind::ThumbnailSize)), Code::BadPicture);
        ++call.Player.Profile.Edit().IconChangeCnt;
    } else {
        Require(PresetPortraits.contains(icon) && !upload, Code::BadRequest, "IconIdx");
    }
    call.Store.Accounts.SetPortrait(call.Player.Id, upload);
    call.Player.Profile.Edit().IconIdx = icon;
}

void SetTutoBit(Call& call) {
    const std::int64_t bit = std::int64_t{1} << (call.Params["TutoIdx"].Int(1, LastTutorial) - 1);
    call.Player.Goods.Put(GoodsType::TutoBit).Cnt |= bit;
}

void UserNameChange(Call& call) {
    CoolDown& coolDown = call.Player.CoolDowns.Put(UserTimeKnd::NickNameChange);
    Require(coolDown.NextTime <= call.Now, Code::NicknameTooSoon);
    TakeNickname(call);
    coolDown.NextTime = call.Now.AddDays(call.Tables.Const(ConstValueKind::NickChangeDelayDay));
}

} // namespace

Commands UserCommands() {
    return {
        {"User/GetUserInfos", GetUserInfos},
        {"User/SetCmpItem", SetCmpItem},
        {"User/GetQuilletURL", GetQuilletURL},
        {"User/CheckDailyReset", Refresh},
        {"User/SetIconIdx", SetIconIdx},
        {"User/SetTutoBit", SetTutoBit},
        {"User/ShowADRwd", ShowADRwd},
        {"User/GetQltInfos", GetQltInfos},
        {"User/GetCooponReward", GetCooponReward},
        {"User/GetPushRwd", GetPushRwd},
        {"User/DeviceResume", Refresh},
        {"User/UserNameChange", UserNameChange},
        {"User/NextPopShop", NextPopShop},
        {"User/BuyShopIdx", BuyShopIdx},
        {"User/ChkShopIdx", ChkShopIdx},
    };
}

} // namespace server
