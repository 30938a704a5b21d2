/*
 * Takes a request from its command name to its handler and returns the JSON reply. Answer holds
 * the mutex and an outer transaction while Dispatch picks the handler; a player's command goes on
 * through AnswerPlayer, which checks the session and looks for a kept reply, to Run, which opens
 * the player in an inner transaction and gathers the changed sections. Tables, store,
 * announcements and random generator are shared by all commands, and the private methods count on
 * the caller to hold the mutex.
 */
#include "server/frame/GameServer.h"

#include "base/Clock.h"
#include "base/Faults.h"
#include "base/Numbers.h"
#include "server/quests/Progress.h"
#include "server/social/Residents.h"

namespace server {
namespace {

using base::Json;

constexpr std::size_t MaxTokenBytes = 128;

// Merging leaves out an address that is already present, so of two categories with the same
// address the earlier one in the list would keep it.
Commands AllCommands() {
    Commands all;
    for (const auto category :
         {BattleCommands, BuildCommands, ExchangeCommands, GpsCommands, GuildCommands, InfoCommands, InvenCommands,
          MemberCommands, QuestCommands, ShipCommands, SocialCommands, UserCommands, VoyageCommands})
        all.merge(category());
    return all;
}

/// A world keeps the zone that it was made in: days follow the player's, yet no timer jumps with summer time.
base::TimeSpan ZoneOffsetOf(Store& store) {
    constexpr std::string_view Setting = "zone minutes";
    // The two clocks are read one after the other, so their difference is rounded to whole
    // minutes.
    if (!store.FindSetting(Setting))
        store.SetSetting(Setting, base::RoundToInt((base::Clock::LocalNow() - base::Clock::UtcNow()).TotalMinutes()));
    return base::TimeSpan::FromMinutes(store.FindSetting(Setting).value());
}

} // namespace

// The zone offset is read from the store, so the store member has to be declared before it.
GameServer::GameServer(const ServerOptions& options)
    : tables_(options.TablesFolder), storeKey_(options.StoreKey), store_(options.DataFolder),
      zoneOffset_(ZoneOffsetOf(store_)), commands_(AllCommands()) {
    // From the process's own chance, so that a test which seeds that one decides the luck here too.
    random_.seed(base::RandomInt(0, std::numeric_limits<int>::max()));
    // The callback locks the mutex through WithPlayer, so the constructor must not hold it here.
    SettleResidents(store_,
                    [this](int userId, const std::function<void(Call&)>& action) { WithPlayer(userId, action); });
}

Json GameServer::Answer(const Request& request) {
    // The mutex is not recursive: a handler that called a public locking method of this server
    // would block on itself.
    const std::scoped_lock lock(mutex_);
    try {
        Json reply;
        store_.Transact([&] { reply = Dispatch(request); });
        return reply;
    } catch (const Refusal& refusal) {
        return ReplyTo(refusal);
    } catch (const std::exception& error) {
        // The error's own text goes to the report; the client gets just the general fault code.
        base::Faults::Report(request.Command, error.what());
        return ReplyTo(Refusal(Code::ServerFault));
    }
}

Json GameServer::ReplyTo(const Refusal& refusal) {
    // "ResultCode" goes to the screen that sent the command: only the nickname entry and the guild button deal with
    // any.
    const Code code = refusal.Reason;
    const bool forScreen = code == Code::NicknameForbidden || code == Code::NicknameMalformed ||
                           code == Code::NicknameTaken || code == Code::NotInAGuild;
    return Json::Map({{forScreen ? "ResultCode" : "ErrorCode", code}, {"DebugMsg", refusal.what()}});
}

base::DateTime GameServer::Now() const {
    // Rounded down, so that a client's clock is never ahead and a timer that it sees finished is finished.
    const base::DateTime now = base::Clock::UtcNow() + zoneOffset_;
    // For example, 61,999 ms becomes 61,000 ms.
    return {now.Ms - now.Ms % 1000};
}

// The call keeps a reference to the request, which must therefore outlive it. The time is read
// once, so one command sees a single moment throughout.
PublicCall GameServer::Begin(const Request& request) {
    return {request, Param(request.Params, "Params"), tables_, announcements_, storeKey_, store_, random_, Now()};
}

Json GameServer::Dispatch(const Request& request) {
    Require(request.Params.IsMap(), Code::BadRequest, "Params");
    const Handler* handler = base::FindValue(commands_, request.Command);
    Require(handler, Code::NotAvailable);

    PublicCall call = Begin(request);
    if (const auto* forPlayer = std::get_if<void (*)(Call&)>(handler))
        return AnswerPlayer(call, *forPlayer);
    std::get<void (*)(PublicCall&)> (*handler)(call);
    return call.Reply;
}

Json GameServer::AnswerPlayer(const PublicCall& call, void (*handler)(Call&)) {
    const int userId = call.Params["UserID"].Int();
    const std::string& token = call.Params["LgnToken"].Text(0, MaxTokenBytes);
    const int sequence = call.Params["Seq"].Int();
    Require(store_.Accounts.HasToken(userId, token), Code::NotSignedIn);

    // A command sent again with the same sequence number gets the reply kept from the first time,
    // and its handler does not run twice.
    std::optional<Json> reply = store_.Accounts.FindReply(userId, sequence, call.Request.Command);
    if (!reply) {
        Require(!store_.Accounts.IsRemoved(userId), Code::NotSignedIn);
        try {
            // A refusal leaves the inner transaction as an exception but is caught within the
            // outer one, so it is kept as the reply like a success. Other exceptions pass on to
            // Answer, and no reply is kept for them.
            reply = Run(call, userId, handler);
        } catch (const Refusal& refusal) {
            reply = ReplyTo(refusal);
        }
        store_.Accounts.KeepReply(userId, sequence, call.Request.Command, *reply);
    }
    // Added last, so that it is never stored; and only to the player's own record, not to that of a town visited.
    if (reply->Has("users") && (*reply)["users"]["UserID"] == Json(userId))
        reply->Edit("users").Set("LgnToken", token);
    return *reply;
}

Json GameServer::Run(const PublicCall& publicCall, int userId, const std::function<void(Call&)>& handler) {
    Json reply;
    store_.Transact([&] {
        Call call{publicCall, store_.Open(userId)};
        // Every command of a player may turn the day and serve an errand, whoever wrote its handler.
        std::optional<QuestWatch> quests;
        // Work that comes through WithPlayer has an empty command and is not watched for quests.
        if (!call.Request.Command.empty())
            quests.emplace(call);
        handler(call);
        // Counted before the sections are gathered, so that what the quests change is in the same
        // reply.
        if (quests)
            quests->Count(call);
        for (const Section* section : call.Player.Sections) {
            // A section that the handler has already put into the reply stays as it is and is not
            // replaced by its changes.
            if (section->IsSent() && section->HasChanges() && !call.Reply.Has(section->Name))
                call.Reply.Set(section->Name, section->Changes());
        }
        reply = std::move(call.Reply);
    });
    return reply;
}

void GameServer::WithPlayer(int userId, const std::function<void(Call&)>& action) {
    const std::scoped_lock lock(mutex_);
    const Request none;
    Run(Begin(none), userId, action);
}

std::optional<Speaker> GameServer::FindSpeaker(int userId, const std::string& token, const std::string& peer) {
    const std::scoped_lock lock(mutex_);
    // An overlong token is turned down before the store is asked.
    if (token.size() > MaxTokenBytes || !store_.Accounts.HasToken(userId, token) ||
        !store_.Accounts.LoggedInFrom(userId, peer))
        return std::nullopt;
    Speaker speaker;
    store_.Transact([&] {
        const Player& player = store_.Open(userId);
        speaker = {userId, player.Profile->Nickname, player.Profile->IconIdx, player.Profile->IconChangeCnt,
                   static_cast<int>(player.Goods[GoodsType::UserLevel])};
    });
    return speaker;
}

std::optional<std::string> GameServer::FindPortrait(int userId) {
    const std::scoped_lock lock(mutex_);
    return store_.Accounts.FindPortrait(userId);
}

int GameServer::RememberPort(const std::function<int(int)>& bind) {
    const std::scoped_lock lock(mutex_);
    // The binder gets 0 when no port is stored yet. It runs under the lock, and if it throws, the
    // stored port stays as it was.
    const int port = bind(store_.FindSetting("port").value_or(0));
    store_.SetSetting("port", port);
    return port;
}

void GameServer::AnnounceMaintenance(std::string message, base::TimeSpan duration) {
    const std::scoped_lock lock(mutex_);
    announcements_.MaintenanceMessage = std::move(message);
    // Kept in memory alone, so a restart clears the announcement. The end counts from the
    // rounded-down time and may fall up to a second early.
    announcements_.MaintenanceEnd = Now() + duration;
}

void GameServer::RequireVersion(int minorVersion) {
    const std::scoped_lock lock(mutex_);
    announcements_.RequiredVersion = minorVersion;
}

} // namespace server
