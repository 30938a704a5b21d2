// The commands of the categories Base, Info and Member.
#include "base/Clock.h"
#include "base/Strings.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"
#include "net/URLData.h"
#include "platform/DeviceModel.h"
#include "shell/PlatformManager.h"
#include "shell/PlatformNativeExtension.h"

namespace game {
namespace {

/// Who is signed in.
void AddIdentity(PacketForm& packet) {
    // Read at the moment of the call, from two singletons: the key and the channel come from
    // `PlatformManager`, the address from `PlatformNativeExtension`.
    packet.AddData(JsonKey::LgnKey, PlatformManager::Instance().PlatformId);
    packet.AddData(JsonKey::Email, PlatformNativeExtension::Instance().getEmail());
    packet.AddData(JsonKey::PlfID, PlatformManager::Instance().LastLoginChnnelId);
}

/// Which client this is.
void AddClient(PacketForm& packet) {
    // Login and member change share these two fields. `GetServerList` and `GetVersion` list the
    // same two themselves, so a change here does not reach them.
    packet.AddData(JsonKey::Ver, URLData::MinorVersion);
    packet.AddData(JsonKey::MktIdx, PlatformManager::Instance().MarketId);
}

/// Without its design tables the client cannot leave the title.
NetCommand RestartOnFailure(NetCommand command) {
    // Wraps a command that `SendPacket` has already returned, and hands back the chained one. The
    // callback captures nothing and looks `Main` up when it runs, so it depends on no local of the
    // caller.
    return command.AfterFailurePopup([] { Main::Instance().ApplicationRestart(); });
}

} // namespace

// Sends the language code as it stands, whereas the login below sends it as upper-case text.
NetCommand NetManager::GetServerList(NetReceiveDel del) {
    return SendPacket(NetProtocol::GetServerList,
                      PacketForm::Short({{JsonKey::LggCd, Main::Instance().LanguageCode},
                                         {JsonKey::MktIdx, PlatformManager::Instance().MarketId},
                                         {JsonKey::Ver, URLData::MinorVersion}}),
                      std::move(del));
}

NetCommand NetManager::GetVersion(NetReceiveDel del) {
    return SendPacket(NetProtocol::GetVersion,
                      PacketForm::Short({{JsonKey::MktIdx, PlatformManager::Instance().MarketId},
                                         {JsonKey::Ver, URLData::MinorVersion}}),
                      std::move(del));
}

// The user goes in as a field of its own here, read from `UserDataManager` at the time of the
// call.
NetCommand NetManager::GetServerTime(NetReceiveDel del) {
    return SendPacket(NetProtocol::GetServerTime,
                      PacketForm::Short({{JsonKey::UserID, UserDataManager::Instance().UserID}}), std::move(del));
}

// The indices go out in the caller's order, so {3, 7} is sent as a list of 3 and 7. An empty
// vector is not held back here.
NetCommand NetManager::GetReferenceDB(const std::vector<int>& dataIdxLst, NetReceiveDel del) {
    PacketForm packet = PacketForm::Short(
        {{JsonKey::DataIdxLst, PacketForm::List(dataIdxLst)}, {JsonKey::LggCd, Main::Instance().LanguageCode}});
    return RestartOnFailure(SendPacket(NetProtocol::GetReferenceDB, std::move(packet), std::move(del)));
}

// Has no fields of its own, but restarts the application after a failure just as `GetReferenceDB`
// does.
NetCommand NetManager::GetReferenceDBTime(NetReceiveDel del) {
    return RestartOnFailure(SendPacket(NetProtocol::GetReferenceDB_Time, PacketForm::Short(), std::move(del)));
}

NetCommand NetManager::GetImgNotices(NetReceiveDel del) {
    return Send(NetProtocol::GetImgNotices, {{JsonKey::LggCd, Main::Instance().LanguageCode}}, std::move(del));
}

// Takes a second callback, `resultDel`, and passes both on in the order in which `SendPacket` gets
// them. The nickname goes out as given, with no check of its length or characters.
NetCommand NetManager::SetMemberJoin(const std::string& nkNm, NetReceiveDel del, NetReceiveDel resultDel) {
    PacketForm packet = PacketForm::Short({{JsonKey::NkNm, nkNm}});
    AddIdentity(packet);
    return SendPacket(NetProtocol::SetMemberJoin, std::move(packet), std::move(del), std::move(resultDel));
}

NetCommand NetManager::SetMemberLogin(NetReceiveDel del) {
    // The login wants the enum's name as text in capitals: a code named "En" would go out as "EN".
    // The same string fills both fields below.
    const std::string language = ToUpper(EnumName(Main::Instance().LanguageCode));
    // Odd, but what the server expects: the language again as the country, and the time as "EtcBdIdx".
    PacketForm packet = PacketForm::Short({{JsonKey::LggCd, language},
                                           {JsonKey::CtrCd, language},
                                           {JsonKey::EtcBdIdx, Clock::LocalNow().ToString()},
                                           {JsonKey::DeviceModel, platform::DeviceModel()}});
    AddIdentity(packet);
    AddClient(packet);
    return SendPacket(NetProtocol::SetMemberLogin, std::move(packet), std::move(del));
}

// Starts from `PacketForm::Full`, where join and login start from `PacketForm::Short`. It repeats
// the identity and client fields of the login, but neither language, time nor device model.
NetCommand NetManager::SetMemberChange(NetReceiveDel del) {
    PacketForm packet = PacketForm::Full();
    AddIdentity(packet);
    AddClient(packet);
    return SendPacket(NetProtocol::SetMemberChange, std::move(packet), std::move(del));
}

NetCommand NetManager::DeleteMember(NetReceiveDel del) {
    return Send(NetProtocol::DeleteMember, {}, std::move(del));
}

} // namespace game
