#pragma once

#include "core/Singleton.h"

#include <optional>

namespace game {

/// An event goes by its name here.
NAMED_ENUM(FirebaseEventType, None, FirstTutoStart, TutoEnd, Trade_1, Trade_2, Trade_3, Trade_5, Trade_10, Trade_20,
           LevelUp_, Max);

/// Sends the game's analytics events. A failure is logged and never reaches the caller.
class ThirdPartyManager : public Singleton<ThirdPartyManager> {
public:
    void send_FirebaseEventLog(FirebaseEventType type);
    void send_FirebaseEventLog(FirebaseEventType type, const std::string& parameterName, int value);
    void send_FirebaseLevelUpEventLog(int level);
    /// Logs a purchase, once for each transaction.
    void paymentResult(const std::string& productId, double price, const std::string& currencyCode,
                       const std::optional<std::string>& transactionId);

private:
    static constexpr std::string_view Firebase_UserLv = "UserLevel";
    static constexpr std::string_view Firebase_Lv = "Level_";
    static constexpr std::string_view FireBase_InApp = "InApp";
    static constexpr std::string_view LastTrID = "LastTrID";
};

} // namespace game
