/*
 * Sends analytics events through Try, which turns a thrown std::exception into a log line.
 * Purchases are first compared with the last transaction id kept in Preferences.
 */
#include "shell/ThirdPartyManager.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/prefs/Preferences.h"
#include "platform/Analytics.h"

namespace game {
namespace {

using platform::Analytics;

void Try(const std::function<void(Analytics&)>& call) {
    try {
        call(Analytics::Get());
    } catch (const std::exception& error) {
        Log::Error(Format("Firebase_LogEvent Fail = {0}", error.what()));
    }
}

void LogEvent(std::string_view name, const Analytics::Parameters& parameters = {}) {
    Try([&](Analytics& analytics) { analytics.LogEvent(name, parameters); });
}

} // namespace

void ThirdPartyManager::send_FirebaseEventLog(FirebaseEventType type) {
    LogEvent(EnumName(type));
}

void ThirdPartyManager::send_FirebaseEventLog(FirebaseEventType type, const std::string& parameterName, int value) {
    LogEvent(EnumName(type), {{parameterName, value}});
}

void ThirdPartyManager::send_FirebaseLevelUpEventLog(int level) {
    // Level 12 sends "Level_12" with UserLv 1, sets the user property UserLevel to "12", then
    // sends the standard level-up event with 12. Each has its own Try, so one failure does not
    // stop the rest.
    LogEvent(Format("{0}_{1}", Firebase_Lv, level), {{"UserLv", 1}});
    Try([&](Analytics& analytics) { analytics.SetUserProperty(Firebase_UserLv, std::to_string(level)); });
    LogEvent(Analytics::EventLevelUp, {{std::string(Analytics::ParameterLevel), level}});
}

void ThirdPartyManager::paymentResult(const std::string& productId, double, const std::string&,
                                      const std::optional<std::string>& transactionId) {
    Preferences& preferences = Preferences::Get();
    // A repeat of the stored transaction is not logged again. A purchase without an id differs
    // from any stored string, so it is logged and leaves the stored id alone.
    if (transactionId != preferences.GetString(LastTrID, "0"))
        LogEvent(FireBase_InApp, {{ReplaceAll(productId, ".", "_"), 1}});
    if (transactionId)
        preferences.SetString(LastTrID, *transactionId);
}

} // namespace game
