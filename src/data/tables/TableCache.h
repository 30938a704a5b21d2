#pragma once

#include "core/Game.h"

namespace game {

/// The downloaded tables and their version times, kept in the preferences for the current language and server.
class TableCache {
public:
    /// Reads the saved times; they stay those of the language that is current now.
    TableCache();

    /// Takes the server's version times from its reply.
    void SetReferenceDBTime(const Json& reply);
    /// Whether the cached copy is of the server's version.
    bool CheckDBTime(int idx) const;
    /// The cached rows; nothing when there are none or they do not decode.
    std::optional<Json> LoadFileData(int idx) const;
    /// Keeps the rows if the server gave a time for them. They only count as current after `SaveFileDBTime`.
    void SaveFileData(int idx, const Json& rows);
    void SaveFileDBTime() const;
    void DeletFileDBTime(int idx);

    static std::string GetFileDataKey(int idx);

private:
    void LoadFileDBTime();

    std::string fileTimeKey;
    Json fileTimes = Json::Map();
    Json serverTimes;
};

} // namespace game
