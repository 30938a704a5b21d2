// Signing up, logging in, binding an account to a provider and removing it.
#include "base/Numbers.h"
#include "server/commands/Nickname.h"
#include "server/frame/Commands.h"
#include "server/state/Store.h"
#include "server/town/Town.h"

namespace server {
namespace {

constexpr std::size_t MaxLoginKeyBytes = 256;
constexpr std::size_t MaxCountryBytes = 8;
constexpr int GuestChannel = 1;
constexpr int LastChannel = 99;

const std::string& LoginKeyOf(const PublicCall& call) {
    return call.Params["LgnKey"].Text(1, MaxLoginKeyBytes);
}

/// How far the device's zone is from the server's. The time is in the device's own format, so it may be unreadable.
int DeviceMinutesAhead(const PublicCall& call) {
    constexpr int ZoneStep = 15;
    constexpr int Widest = 26 * 60;
    const std::string* text = call.Request.Params["EtcBdIdx"].IfText();
    const auto time = text ? base::DateTime::Parse(*text) : std::nullopt;
    const double minutes = time ? (*time - call.Now).TotalMinutes() : 0;
    return std::abs(minutes) <= Widest ? base::RoundToInt(minutes / ZoneStep) * ZoneStep : 0;
}

/// The account of the request's key. A removed one is forgotten, and the reply says so.
std::optional<int> FindAccount(PublicCall& call) {
    Accounts& accounts = call.Store.Accounts;
    const std::optional<int> userId = accounts.FindByLoginKey(LoginKeyOf(call));
    if (!userId || !accounts.IsRemoved(*userId))
        return userId;
    accounts.Forget(*userId);
    call.Reply.Set("DelUserID", std::to_string(*userId));
    return std::nullopt;
}

void SetMemberJoin(PublicCall& visitor) {
    if (const auto userId = FindAccount(visitor)) {
        // The same sign-up again is one whose reply was lost.
        const base::Json nickname = visitor.Store.Open(*userId).Profile->Nickname;
        Require(visitor.Request.Params["NkNm"] == nickname, Code::SignInTaken);
        return;
    }
    Call call{visitor, visitor.Store.Open(visitor.Store.Accounts.Create(LoginKeyOf(visitor)))};
    call.Player.Profile.Edit().Channel = call.Params["PlfID"].Int(0, LastChannel);
    TakeNickname(call);
    for (const Row& goods : call.Tables["Start_Goods"].Rows)
        call.Player.Goods.Set(goods.Int("Goods"), goods.Int("Count"));
    FoundTown(call);
}

// The reply comes before the design tables, so it must hold nothing that the client would look up in them.
void SetMemberLogin(PublicCall& call) {
    Require(call.Params["Ver"].Int() >= call.Announcements.RequiredVersion, Code::Outdated);
    const std::optional<int> userId = FindAccount(call);
    if (!userId) {
        if (!call.Reply.Has("DelUserID"))
            call.Reply.Set("NewSignup", 1);
        return;
    }
    Player& player = call.Store.Open(*userId);
    Profile& profile = player.Profile.Edit();
    profile.CountryCode = call.Params["CtrCd"].Text(0, MaxCountryBytes);
    profile.DeviceMinutesAhead = DeviceMinutesAhead(call);
    profile.LastLogin = call.Now;

    call.Send(player.Profile.AsSection());
    call.Reply.Edit("users").Set("LgnToken", call.Store.Accounts.LogIn(*userId, call.Request.Peer));
    call.SendTime();
}

void SetMemberChange(Call& call) {
    const std::string& loginKey = LoginKeyOf(call);
    const int channel = call.Params["PlfID"].Int(GuestChannel + 1, LastChannel);
    const int userId = call.Player.Id;
    Accounts& accounts = call.Store.Accounts;
    if (const int holder = accounts.FindByLoginKey(loginKey).value_or(userId); holder != userId) {
        Require(accounts.IsRemoved(holder), Code::SignInTaken);
        accounts.Forget(holder);
    }
    accounts.SetLoginKey(userId, loginKey);
    call.Player.Profile.Edit().Channel = channel;
}

void DeleteMember(Call& call) {
    call.Store.Accounts.Remove(call.Player.Id);
    call.Store.Whereabouts.Forget(call.Player.Id);
}

} // namespace

Commands MemberCommands() {
    return {
        {"Member/SetMemberJoin", SetMemberJoin},
        {"Member/SetMemberLogin", SetMemberLogin},
        {"Member/SetMemberChange", SetMemberChange},
        {"Member/DeleteMember", DeleteMember},
    };
}

} // namespace server
