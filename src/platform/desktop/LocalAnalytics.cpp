#include "platform/desktop/LocalAnalytics.h"

#include "base/Clock.h"
#include "base/Json.h"

#include <fstream>
#include <stdexcept>

namespace platform {

void LocalAnalytics::LogEvent(std::string_view name, const Parameters& parameters) {
    Json line = Json::Map({{"event", name}});
    for (const auto& [key, value] : parameters)
        line.Edit("parameters").Set(key, value);
    Append(std::move(line));
}

void LocalAnalytics::Set(std::string_view kind, std::string_view name, std::string_view value) {
    std::string& written = written_[{std::string(kind), std::string(name)}];
    if (written != value)
        Append(Json::Map({{kind, name}, {"value", value}}));
    written = value;
}

void LocalAnalytics::Append(Json line) const {
    line.Set("utc", Clock::UtcNow().ToString());
    std::ofstream out(file_, std::ios::app);
    if (!(out << line.Dump() << std::endl))
        throw std::runtime_error("cannot write to " + file_.string());
}

} // namespace platform
