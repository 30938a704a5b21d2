#pragma once

#include "core/Game.h"
#include "engine/http/HttpRequest.h"

namespace game {

/// The body of one request: a JSON object and, rarely, a file. Making one takes the next sequence number.
class PacketForm {
public:
    using Keys = std::initializer_list<std::pair<std::string_view, Json>>;

    /// "Seq" and the given keys, for the commands that come before the login.
    static PacketForm Short(Keys keys = {});
    /// "Seq", "UserID", "LgnToken" and the given keys.
    static PacketForm Full(Keys keys = {});
    /// The number that is written in the fewest digits that read back as this float: 0.1, not 0.10000000149.
    static Json Number(float value);
    static Json List(const std::vector<int>& numbers) { return JsonList(numbers.begin(), numbers.end()); }

    void AddData(std::string_view key, Json value);
    /// Adds every member of the object.
    void AddAll(const Json& members);
    /// Only the last part of the file's path is sent.
    void AddBinaryData(std::string contents, const std::string& fileName = {}, std::string mimeType = {});

    /// Writes the JSON text, which every send of this packet then repeats.
    void MakeJsonData();
    HttpForm GetForm() const;
    bool IsPostData() const { return !hashtable.Members().empty(); }
    const std::string& SendJsonData() const { return jsonData; }

    /// Input is locked while the request is in flight.
    bool bLockTouch = true;

private:
    PacketForm();

    static inline int seqIdx = 1;

    Json hashtable;
    std::optional<HttpForm::File> file_;
    std::string jsonData;
};

} // namespace game
