// The queue and the transport.
#include "net/NetManager.h"

#include "core/Main.h"
#include "core/MyDebug.h"
#include "engine/http/Http.h"
#include "net/NetData.h"
#include "net/URLData.h"
#include "town/InputManager.h"
#include "ui/LoadingManager.h"

namespace game {
namespace {

constexpr float TimeoutSeconds = 5;

} // namespace

void NetManager::Release() {
    Singleton::Release();
    DisconnectWWW();
}

NetCommand NetManager::SendPacket(NetProtocol netProtocol, PacketForm packet, NetReceiveDel del,
                                  NetReceiveDel resultDel) {
    waitQueue.push_back(
        std::make_shared<NetData>(netProtocol, std::move(packet), std::move(del), std::move(resultDel)));
    // Nothing is sent here; Update does that later, so actions chained on the returned handle are
    // in place before the request starts.
    return NetCommand(waitQueue.back());
}

NetCommand NetManager::Send(NetProtocol netProtocol, PacketForm::Keys keys, NetReceiveDel del,
                            NetReceiveDel resultDel) {
    return SendPacket(netProtocol, PacketForm::Full(keys), std::move(del), std::move(resultDel));
}

void NetManager::DropCallbacks() {
    for (const auto& waiting : waitQueue)
        waiting->DropCallbacks();
    if (sendData)
        sendData->DropCallbacks();
    shownFailures_.clear();
    // With the flag down, a late answer to the retry question is ignored by TimeOutPopupResult,
    // and Update goes on with the queue.
    isShowRetryPopup = false;
}

void NetManager::DisconnectWWW() {
    waitQueue.clear();
    StopAllRoutines();
    www.reset();
    // The stopped ConnectServer can no longer reach its own EndRequest, so input and the loading
    // display are restored here.
    if (isConnecting)
        EndRequest();
}

void NetManager::OnDestroy() {
    // A callback may keep its screen's memory alive, and a running request the frame loop waiting.
    DropCallbacks();
    www.reset();
}

void NetManager::Update() {
    WatchPopups();
    // An open retry question holds the queue too: its answer needs sendData, which the next
    // command would overwrite.
    if (waitQueue.empty() || isConnecting || isShowRetryPopup)
        return;
    sendData = std::move(waitQueue.front());
    waitQueue.pop_front();
    // Serialized once, before the routine starts, so a re-send carries the same text and the same
    // Seq.
    sendData->Packet.MakeJsonData();
    StartRoutine(ConnectServer(sendData));
}

Routine NetManager::ConnectServer(std::shared_ptr<NetData> netData) {
    const std::string url = URLData::GetUrl(netData->NetProtocol);
    MyDebug::Log("ConnectServer\n" + url);
    www = Http::Get().Send({.Url = url, .Form = netData->Packet.GetForm(), .TimeoutSeconds = TimeoutSeconds});
    BeginRequest(*netData);

    co_await www->Finished();

    const auto request = std::move(www);
    // Ends the request before the reply is handled, so callbacks and popups run with input enabled
    // and isConnecting already false.
    EndRequest();
    if (request->Failed()) {
        MyDebug::LogError(url + " Connect Fail: " + request->Error);
        SetTimeOutError();
    } else {
        CheckReceiveData(*netData, request->Body);
    }
}

void NetManager::BeginRequest(const NetData& netData) {
    isConnecting = true;
    if (netData.Packet.bLockTouch) {
        Main::Instance().set_EventSystemEnable(false);
        InputManager::Instance().SetInputEnable(false);
    }
    LoadingManager::Instance().SetLoading(true, netData.NetProtocol);
}

void NetManager::EndRequest() {
    isConnecting = false;
    // Unlocks even when the packet had not asked for a lock; BeginRequest locks only for
    // bLockTouch.
    UnlockInput();
    LoadingManager::Instance().SetLoading(false);
}

void NetManager::UnlockInput() {
    Main::Instance().set_EventSystemEnable(true);
    InputManager::Instance().RefreshInputEnable();
}

} // namespace game
