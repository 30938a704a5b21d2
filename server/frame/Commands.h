#pragma once

#include <map>
#include <string>
#include <variant>

namespace server {

struct Call;
struct PublicCall;

/// A handler that takes a `Call` runs only for a player who is logged in.
using Handler = std::variant<void (*)(PublicCall&), void (*)(Call&)>;

/// Handlers by the address of their command, such as "Build/MakeBuild".
using Commands = std::map<std::string, Handler, std::less<>>;

Commands BattleCommands();
Commands BuildCommands();
Commands ExchangeCommands();
Commands GpsCommands();
Commands GuildCommands();
Commands InfoCommands();
Commands InvenCommands();
Commands MemberCommands();
Commands QuestCommands();
Commands ShipCommands();
Commands SocialCommands();
Commands UserCommands();
Commands VoyageCommands();

} // namespace server
