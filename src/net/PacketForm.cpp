/*
 * Collects a command's keys, turns them into one JSON text and wraps that, with an optional file,
 * as an HTTP form. Keys are added first, then MakeJsonData fixes the text, and GetForm can be
 * called repeatedly for re-sends.
 */
#include "net/PacketForm.h"

#include "base/JsonText.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "data/UserDataManager.h"
#include "net/Secrets.h"

#include <charconv>
#include <filesystem>

namespace game {

PacketForm::PacketForm() {
    // Numbers follow the order in which packets are built, not the order in which they are sent.
    AddData(JsonKey::Seq, seqIdx++);
}

PacketForm PacketForm::Short(Keys keys) {
    PacketForm packet;
    packet.AddAll(Json::Map(keys));
    return packet;
}

PacketForm PacketForm::Full(Keys keys) {
    const UserDataManager& user = UserDataManager::Instance();
    PacketForm packet = Short({{JsonKey::UserID, user.UserID}, {JsonKey::LgnToken, user.LgnToken}});
    packet.AddAll(Json::Map(keys));
    return packet;
}

Json PacketForm::Number(float value) {
    char digits[32];
    // Writes the shortest digits that give the same float back, so 0.1f goes out as 0.1 and not as
    // the longer decimal of its double.
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    return Json::Parse({std::cbegin(digits), end}).value_or(Json());
}

void PacketForm::AddAll(const Json& members) {
    for (const auto& [key, value] : members.Members())
        AddData(key, value);
}

void PacketForm::AddData(std::string_view key, Json value) {
    hashtable.Set(key, std::move(value));
}

void PacketForm::AddBinaryData(std::string contents, const std::string& fileName, std::string mimeType) {
    // Keeps only the last part of the path, "pic.png" for "a/b/pic.png"; a second call replaces
    // the file.
    file_ = {std::string(JsonKey::fileUpload), std::move(contents), std::filesystem::path(fileName).filename(),
             std::move(mimeType)};
}

void PacketForm::MakeJsonData() {
    // GetForm sends this snapshot, so keys added afterwards do not go out.
    jsonData = DumpAscii(hashtable);
    if (MyDebug::debugging)
        MyDebug::Log("MakeJsonData\n" + MaskSecrets(jsonData));
}

HttpForm PacketForm::GetForm() const {
    HttpForm form{.Fields = {{std::string(JsonKey::Params), jsonData}}};
    if (file_)
        form.Files.push_back(*file_);
    return form;
}

} // namespace game
