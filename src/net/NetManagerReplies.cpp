// What becomes of a request that has ended: a callback, an error popup, or the retry question.
#include "base/Log.h"
#include "base/Unicode.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "net/NetData.h"
#include "net/NetManager.h"
#include "net/Secrets.h"
#include "story/StoryManager.h"
#include "town/InputManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// Counting from zero, three answers of Yes re-send the command and raise retryCnt to 3; a fourth
// Yes gives up, after four attempts in all.
constexpr int MaxResends = 3;
/// The server no longer accepts this login.
constexpr int RestartCode = 2;
constexpr int DumpLength = 320;
constexpr int ConnectionFailedText = 1;
constexpr int RetryQuestionText = 2;

/// Clears the callback, then calls it. Its fault must not cost the player the popup that follows.
template <class Callback, class... Args>
void CallOnce(Callback& slot, const Args&... args) {
    // The slot is emptied before the call, so a callback that leads back to the same slot finds
    // nothing to run twice. The local copy keeps the callback's captures alive until it returns.
    if (const Callback callback = std::exchange(slot, nullptr))
        Guard("a command's callback", [&] { callback(args...); });
}

void Restart() {
    Main::Instance().ApplicationRestart();
    MyDebug::LogError("앱 종료 처리");
}

/// Null for anything but a JSON object.
Json DecodeObject(std::string_view text) {
    const auto value = Json::Parse(text);
    return value && value->IsMap() ? *value : Json();
}

} // namespace

// Sorts a reply that arrived without a transport error: an empty body, a success for Del, or a
// failure for RouteFailure. An empty body leaves retryCnt and receiveData as they were.
void NetManager::CheckReceiveData(NetData& netData, const std::string& text) {
    if (MyDebug::debugging)
        MyDebug::Log(Format("CheckReceiveData\n{0}\n{1}", MaskSecrets(text), TimeManager::Now()));
    if (text.empty()) {
        Log::Error("!!!!!!!! IsNullOrEmpty :");
        CallOnce(netData.FailureDel);
        // Starting over at once would ask a broken server again and again, and tell the player nothing.
        if (netData.AfterPopupDel)
            ShowFailure(std::move(netData.AfterPopupDel));
    } else {
        retryCnt = 0;
        receiveData = DecodeObject(text);
        // The mere presence of either code makes the reply a failure: even a ResultCode of 0 goes
        // to RouteFailure.
        if (receiveData.IsMap() && !receiveData.Has(JsonKey::ErrorCode) && !receiveData.Has(JsonKey::ResultCode))
            CallOnce(netData.Del, receiveData);
        else
            RouteFailure(netData, text);
    }
    // sendData holds the command until another replaces it, so unused callbacks are dropped now to
    // release what they captured.
    netData.DropCallbacks();
}

void NetManager::RouteFailure(NetData& netData, const std::string& text) {
    // Runs ahead of the branches below, so the caller's state is already undone when a popup or
    // ResultDel takes over.
    CallOnce(netData.FailureDel);

    const bool isError = receiveData.Has(JsonKey::ErrorCode);
    // The order of the cases matters. A reply that was no object restarts the client once
    // answered; an ErrorCode with a Msg shows that text alone; ResultDel gets a reply only if it
    // has no ErrorCode, and returns early because no popup was opened. A reply with both codes and
    // no Msg therefore goes to the standard popup, not to ResultDel.
    if (receiveData.IsNull()) {
        MyDebug::LogError(Utf16Prefix(MaskSecrets(text), DumpLength));
        SetNetworldErrorMessage(TextData::GetText(TextCategory::Popup, ConnectionFailedText), Restart);
    } else if (const auto msg = JsonDecode::To<std::string>(JsonKey::Msg, receiveData); isError && !msg.empty()) {
        SetNetworldErrorMessage(msg);
    } else if (!isError && netData.ResultDel) {
        return CallOnce(netData.ResultDel, receiveData);
    } else {
        SetNetworldErrorCode(receiveData);
    }
    if (netData.AfterPopupDel)
        AfterTopPopup(std::move(netData.AfterPopupDel));
}

void NetManager::ShowFailure(std::function<void()> afterPopup) {
    SetNetworldErrorMessage(TextData::GetText(TextCategory::Popup, ConnectionFailedText));
    AfterTopPopup(std::move(afterPopup));
}

// Must directly follow the opening of the failure's popup, because the action is tied to whichever
// popup is the last one at this moment.
void NetManager::AfterTopPopup(std::function<void()> action) {
    shownFailures_.push_back({PopupManager::Instance().GetLastPopupBase(), std::move(action)});
}

void NetManager::SetNetworldErrorCode(const Json& recvData) {
    int code = JsonDecode::To<int>(JsonKey::ResultCode, recvData);
    // ResultCode wins when both are present; ErrorCode counts only when the first is 0.
    if (code == 0)
        code = JsonDecode::To<int>(JsonKey::ErrorCode, recvData);

    const std::string serverText = JsonDecode::To<std::string>(JsonKey::Msg, recvData);
    if (recvData.Has(JsonKey::Msg))
        Msg = serverText;
    // The server's text goes before the local one for the code. For "Full" and code 7 the player
    // reads "Full", or "Full(7)" when debugging; RestartCode shows its number in either mode.
    const std::string text = serverText.empty() ? TextData::GetErrorCodeText(code) : serverText;
    const std::string textWithCode = Format("{0}({1})", text, code);

    if (text.empty())
        SetNetworldErrorMessage(std::to_string(code));
    else if (code == RestartCode)
        SetNetworldErrorMessage(textWithCode, Restart);
    else
        SetNetworldErrorMessage(MyDebug::debugging ? textWithCode : text);
}

void NetManager::SetNetworldErrorMessage(const std::string& msg, std::function<void()> onAnswer) {
    UnlockInput();
    const auto onResult = [onAnswer = std::move(onAnswer)](PopupResult, const std::any&) {
        if (onAnswer)
            onAnswer();
    };
    PopupNormal::Tell(msg, onResult);
}

/// A popup can be closed without an answer, and then tells nobody.
void NetManager::WatchPopups() {
    // A question closed without an answer counts as No; otherwise its flag would hold the queue
    // for good.
    if (isShowRetryPopup && !retryPopup_)
        TimeOutPopupResult(PopupResult::No);

    const auto closed = std::ranges::find_if(shownFailures_, [](const ShownFailure& shown) { return !shown.Popup; });
    if (closed != shownFailures_.end()) {
        // The entry is moved out and erased before the call, since the action may add to or clear
        // shownFailures_ and so invalidate the iterator. At most one action runs per update.
        auto action = std::move(closed->Action);
        shownFailures_.erase(closed);
        CallOnce(action);
    }
}

void NetManager::SetTimeOutError() {
    const std::string question = Format("{0}\n{1}", TextData::GetText(TextCategory::Popup, ConnectionFailedText),
                                        TextData::GetText(TextCategory::Popup, RetryQuestionText));
    const auto onResult = WhileAlive([this](PopupResult result, const std::any&) { TimeOutPopupResult(result); });
    retryPopup_ = PopupManager::Instance().Open<PopupNormal>({PopupType::Two, question, onResult}, PopupUI::NetErr);
    isShowRetryPopup = true;

    StoryManager::instance().StopStory();
}

void NetManager::TimeOutPopupResult(PopupResult result) {
    // Lets only the first outcome through: after an answer, the popup's closing is no second one
    // for WatchPopups.
    if (!std::exchange(isShowRetryPopup, false))
        return;
    if (result == PopupResult::Yes && retryCnt < MaxResends) {
        ++retryCnt;
        StartRoutine(ConnectServer(sendData));
    } else {
        GiveUp();
    }
}

void NetManager::GiveUp() {
    const NetProtocol command = sendData->NetProtocol;
    // The queue is taken out first, so failure actions that queue new commands do not disturb the
    // loop; DisconnectWWW then discards those too. The command that failed hears of it first, the
    // waiting ones after it in their order.
    auto abandoned = std::exchange(waitQueue, {});
    abandoned.push_front(std::move(sendData));
    for (const auto& netData : abandoned)
        CallOnce(netData->FailureDel);
    DisconnectWWW();
    // No request is running while the retry question is open, so DisconnectWWW skips EndRequest
    // and input has to be refreshed here.
    InputManager::Instance().RefreshInputEnable();

    if (command == NetProtocol::GetVersion || command == NetProtocol::GetReferenceDB)
        Main::Instance().ApplicationQuit();
    else
        Main::Instance().ApplicationRestart();
}

} // namespace game
