/*
 * Keeps the guilds in one table, each as a JSON text beside its id and its folded name. The name
 * column serves the lookup and the uniqueness, while the record holds the name as it was given.
 * Saved and Loaded are the two halves of that text, so their keys must agree.
 */
#include "server/state/Guilds.h"

#include "server/state/Fields.h"

namespace server {
namespace {

using base::Json;

// AUTOINCREMENT never gives a deleted row's id to a new guild, so an id held elsewhere cannot come
// to mean another one.
constexpr const char* Schema = R"(
    CREATE TABLE IF NOT EXISTS guilds (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL UNIQUE, record TEXT NOT NULL);
)";

// The id is left out because the row holds it; Loaded gets it as an argument.
Json Saved(const Guild& guild) {
    return Json::Map({{"Name", guild.Name},
                      {"Introduction", guild.Introduction},
                      {"MasterId", guild.MasterId},
                      {"JoinRule", guild.JoinRule},
                      {"Private", guild.Private},
                      {"Mark", guild.Mark},
                      {"MarkColour", guild.MarkColour},
                      {"Members", guild.Members},
                      {"Founded", TimeText(guild.Founded)}});
}

// Each key must be present with its kind, since nothing stands in for a missing one. A member
// added here needs a fallback for records saved before it.
Guild Loaded(int id, const std::string& text) {
    const Json saved = Json::Parse(text).value();
    const auto number = [&saved](std::string_view key) { return static_cast<int>(*saved[key].IfInteger()); };
    return {.Id = id,
            .Name = *saved["Name"].IfText(),
            .Introduction = *saved["Introduction"].IfText(),
            .MasterId = number("MasterId"),
            .JoinRule = number("JoinRule"),
            .Private = number("Private"),
            .Mark = number("Mark"),
            .MarkColour = number("MarkColour"),
            .Members = number("Members"),
            .Founded = base::DateTime::Parse(*saved["Founded"].IfText()).value_or(base::DateTime::MinValue())};
}

} // namespace

Guilds::Guilds(Database& database) : database_(database) {
    database_.RunScript(Schema);
}

std::optional<Guild> Guilds::Find(int guildId) {
    const auto text = database_.FindText("SELECT record FROM guilds WHERE id = ?", {guildId});
    return text ? std::optional(Loaded(guildId, *text)) : std::nullopt;
}

std::optional<int> Guilds::FindByName(std::string_view folded) {
    return database_.FindInt("SELECT id FROM guilds WHERE name = ?", {folded});
}

// A taken name breaks the UNIQUE rule, which Database reports by throwing.
int Guilds::Found(const Guild& guild, std::string_view folded) {
    return database_
        .FindInt("INSERT INTO guilds (name, record) VALUES (?, ?) RETURNING id", {folded, Saved(guild).Dump()})
        .value();
}

// Rewrites the whole record to change one member. An unknown guild throws at value().
void Guilds::SetMembers(int guildId, int members) {
    Guild guild = Find(guildId).value();
    guild.Members = members;
    database_.Run("UPDATE guilds SET record = ? WHERE id = ?", {Saved(guild).Dump(), guildId});
}

std::vector<Guild> Guilds::Open(int limit) {
    std::vector<Guild> open;
    // Privacy is inside the JSON, so the limit can count only after loading. With a limit of 2 and
    // guilds 5 (private), 4 and 3, the result is 4 and 3, where a LIMIT 2 in the query would leave
    // only 4.
    for (const auto& row : database_.Run("SELECT id, record FROM guilds ORDER BY id DESC")) {
        Guild guild = Loaded(static_cast<int>(*row[0].IfInteger()), *row[1].IfText());
        if (guild.Private == 0 && std::ssize(open) < limit)
            open.push_back(std::move(guild));
    }
    return open;
}

} // namespace server
