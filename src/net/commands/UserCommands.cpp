// The commands of the category User.
#include "core/JsonKey.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "net/NetProtocol.h"
#include "net/PacketForm.h"
#include "social/PostData.h"

namespace game {

// Reads the player's own id at the moment of the call and hands over to the overload below, so
// UserID must be set in UserDataManager before this is used.
NetCommand NetManager::GetUserInfos(NetReceiveDel del) {
    return GetUserInfos(UserDataManager::Instance().UserID, std::move(del));
}

// Sends the given id under ChkUserID. The overload without an id ends here too, so a change to the
// request affects both.
NetCommand NetManager::GetUserInfos(int chkUserID, NetReceiveDel del) {
    return Send(NetProtocol::GetUserInfos, {{JsonKey::ChkUserID, chkUserID}}, std::move(del));
}

// Sends no parameters of its own. The reply reaches the caller through del, which is moved on like
// every delegate here.
NetCommand NetManager::PostGetList(NetReceiveDel del) {
    return Send(NetProtocol::PostGetList, {}, std::move(del));
}

// Names several posts in one request: each becomes a small map of Month and PostIdx, and the maps
// travel as a list under PostList. Two posts give a list of two maps. An empty vector is still
// sent, with an empty list, so callers that want no request must check first.
NetCommand NetManager::PostRecv(const std::vector<std::shared_ptr<PostData>>& postDatas, NetReceiveDel del) {
    JsonList posts;
    // Every pointer is dereferenced, so the vector must hold no null entries. The month is taken
    // from the post's creation time, not from today's date.
    for (const auto& post : postDatas)
        posts.push_back(Json::Map({{JsonKey::Month, post->CreateTime.Month()}, {JsonKey::PostIdx, post->PostIdx}}));
    return Send(NetProtocol::PostRecv, {{JsonKey::PostList, posts}}, std::move(del));
}

// Uses the same protocol entry as the list overload, but puts the two values at the top level
// instead of under PostList. Both are plain ints, so the compiler won't notice if postIdx and
// month are swapped.
NetCommand NetManager::PostRecv(int postIdx, int month, NetReceiveDel del) {
    return Send(NetProtocol::PostRecv, {{JsonKey::PostIdx, postIdx}, {JsonKey::Month, month}}, std::move(del));
}

NetCommand NetManager::SetCmpItem(int itTp, int itIdx, NetReceiveDel del) {
    return Send(NetProtocol::SetCmpItem, {{JsonKey::ItTp, itTp}, {JsonKey::ItIdx, itIdx}}, std::move(del));
}

NetCommand NetManager::GetQuilletURL(NetReceiveDel del) {
    return Send(NetProtocol::GetQuilletURL, {}, std::move(del));
}

// Index and cash are both ints and differ only by position; each must stay paired with its own
// key.
NetCommand NetManager::QstRwd(int qstIdx, int qstCash, NetReceiveDel del) {
    return Send(NetProtocol::QstRwd, {{JsonKey::QstIdx, qstIdx}, {JsonKey::QstCash, qstCash}}, std::move(del));
}

NetCommand NetManager::CheckDailyReset(NetReceiveDel del) {
    return Send(NetProtocol::CheckDailyReset, {}, std::move(del));
}

NetCommand NetManager::AttendRwd(NetReceiveDel del) {
    return Send(NetProtocol::AttendRwd, {}, std::move(del));
}

// Buys by index alone. The overload below shares the protocol entry and differs only in the extra
// Payment key.
NetCommand NetManager::BuyShopIdx(int shopIdx, NetReceiveDel del) {
    return Send(NetProtocol::BuyShopIdx, {{JsonKey::ShopIdx, shopIdx}}, std::move(del));
}

NetCommand NetManager::BuyShopIdx(int shopIdx, const std::string& payment, NetReceiveDel del) {
    return Send(NetProtocol::BuyShopIdx, {{JsonKey::ShopIdx, shopIdx}, {JsonKey::Payment, payment}}, std::move(del));
}

NetCommand NetManager::GetThumUserInfos(int schUserID, int frdIdx, NetReceiveDel del) {
    return Send(NetProtocol::GetThumUserInfos, {{JsonKey::SchUserID, schUserID}, {JsonKey::FrdIdx, frdIdx}},
                std::move(del));
}

NetCommand NetManager::GetRankAcvRwd(int rkIdx, NetReceiveDel del) {
    return Send(NetProtocol::GetRankAcvRwd, {{JsonKey::RkIdx, rkIdx}}, std::move(del));
}

// The first id goes out under BlcUserID and the second under BlcIdx; both are ints, so their order
// matters.
NetCommand NetManager::SetChatBlock(int blockUserID, int blcIdx, NetReceiveDel del) {
    return Send(NetProtocol::SetChatBlock, {{JsonKey::BlcUserID, blockUserID}, {JsonKey::BlcIdx, blcIdx}},
                std::move(del));
}

// Goes through SendPacket rather than Send, because the request may carry a file beside its JSON
// values. With empty contents only the index is sent, and fileName and mimeType are ignored.
NetCommand NetManager::SetIconIdx(int iconIdx, NetReceiveDel del, const std::string& contents,
                                  const std::string& fileName, const std::string& mimeType) {
    PacketForm packet = PacketForm::Full({{JsonKey::IconIdx, iconIdx}});
    if (!contents.empty())
        packet.AddBinaryData(contents, fileName, mimeType);
    // The form is moved away here, so everything it should carry has to be added above.
    return SendPacket(NetProtocol::SetIconIdx, std::move(packet), std::move(del));
}

NetCommand NetManager::SetTutoBit(int tutoIdx, NetReceiveDel del) {
    return Send(NetProtocol::SetTutoBit, {{JsonKey::TutoIdx, tutoIdx}}, std::move(del));
}

// The flag travels as the number 1 or 0, not as a JSON boolean.
NetCommand NetManager::ShowADRwd(ADKind adKnd, bool showAdReal, NetReceiveDel del) {
    return Send(NetProtocol::ShowADRwd, {{JsonKey::AdKnd, adKnd}, {JsonKey::ShowAd, showAdReal ? 1 : 0}},
                std::move(del));
}

// The protocol entry is spelled GetQltInfos, unlike the method, so a search for one name misses
// the other.
NetCommand NetManager::GetQlitInfos(NetReceiveDel del) {
    return Send(NetProtocol::GetQltInfos, {}, std::move(del));
}

NetCommand NetManager::ChkShopIdx(int shopIdx, NetReceiveDel del) {
    return Send(NetProtocol::ChkShopIdx, {{JsonKey::ShopIdx, shopIdx}}, std::move(del));
}

// The number stays text, so leading zeros survive: "0042" is not turned into 42.
NetCommand NetManager::GetCooponReward(const std::string& cpNum, NetReceiveDel del) {
    return Send(NetProtocol::GetCooponReward, {{JsonKey::CpNum, cpNum}}, std::move(del));
}

NetCommand NetManager::GetPushRwd(int pushIdx, NetReceiveDel del) {
    return Send(NetProtocol::GetPushRwd, {{JsonKey::PushIdx, pushIdx}}, std::move(del));
}

NetCommand NetManager::DeviceResume(NetReceiveDel del) {
    return Send(NetProtocol::DeviceResume, {}, std::move(del));
}

// Takes two delegates of the same type and passes them to Send in this order. Swapping them would
// still compile.
NetCommand NetManager::UserNameChange(const std::string& nickName, NetReceiveDel del, NetReceiveDel resultDel) {
    return Send(NetProtocol::UserNameChange, {{JsonKey::NkNm, nickName}}, std::move(del), std::move(resultDel));
}

NetCommand NetManager::NextPopShop(NetReceiveDel del) {
    return Send(NetProtocol::NextPopShop, {}, std::move(del));
}

NetCommand NetManager::SetUserLvReward(int lvRwdIdx, NetReceiveDel del) {
    return Send(NetProtocol::SetUserLvReward, {{JsonKey::LvRwdIdx, lvRwdIdx}}, std::move(del));
}

} // namespace game
