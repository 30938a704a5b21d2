/*
 * Decides whether a saved table can be used again, and reads and writes the saved copies. The
 * server's version times are compared with those saved beside the tables. Rows go to the
 * preferences at once, but their times stay in `fileTimes` until `SaveFileDBTime` writes them, so
 * that call has to come last.
 */
#include "data/tables/TableCache.h"

#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/TimeManager.h"
#include "engine/prefs/Preferences.h"
#include "net/URLData.h"

namespace game {

namespace {

// A missing entry, one that is not text and one that does not parse as a time all give nothing.
std::optional<DateTime> VersionOf(const Json& times, int idx) {
    const std::string* text = times[std::to_string(idx)].IfText();
    if (!text)
        return std::nullopt;
    try {
        return TimeManager::ParseExact(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

Json ReadSaved(std::string_view key) {
    return Json::Parse(Preferences::Get().GetString(key)).value_or(Json());
}

} // namespace

TableCache::TableCache() : fileTimeKey(Format("QN_FileTimes_{0}", Main::Instance().LanguageCode)) {
    LoadFileDBTime();
}

void TableCache::SetReferenceDBTime(const Json& reply) {
    serverTimes = reply[JsonKey::info_times];
}

bool TableCache::CheckDBTime(int idx) const {
    const auto cached = VersionOf(fileTimes, idx);
    // The first test is needed because two empty optionals compare equal: without it, a table with
    // no readable time on either side would count as current.
    return cached && cached == VersionOf(serverTimes, idx);
}

std::optional<Json> TableCache::LoadFileData(int idx) const {
    // `SaveFileData` wraps the rows in a map under the table's number, so the same number unwraps
    // them here.
    const Json rows = ReadSaved(GetFileDataKey(idx))[std::to_string(idx)];
    return rows.IsList() ? std::optional(rows) : std::nullopt;
}

void TableCache::SaveFileData(int idx, const Json& rows) {
    const std::string name = std::to_string(idx);
    if (const Json* version = serverTimes.Find(name)) {
        // Copies the server's time as it came, so that the next comparison parses the same text on
        // both sides.
        fileTimes.Set(name, *version);
        Preferences::Get().SetString(GetFileDataKey(idx), Json::Map({{name, rows}}).Dump());
    }
}

void TableCache::LoadFileDBTime() {
    if (Json saved = ReadSaved(fileTimeKey); saved.IsMap())
        fileTimes = std::move(saved);
}

void TableCache::SaveFileDBTime() const {
    Preferences::Get().SetString(fileTimeKey, fileTimes.Dump());
}

void TableCache::DeletFileDBTime(int idx) {
    // Going back to the saved times first keeps times that are still only in memory from being
    // written along with the removal.
    LoadFileDBTime();
    fileTimes.Remove(std::to_string(idx));
    SaveFileDBTime();
}

std::string TableCache::GetFileDataKey(int idx) {
    return Format("QN_FileData_{0}_{1}_{2}", idx, Main::Instance().LanguageCode, URLData::ServerName());
}

} // namespace game
