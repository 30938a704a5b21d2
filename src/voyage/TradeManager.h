#pragma once

#include "core/Singleton.h"

namespace game {

class PortData;

/// Ports, prices and voyages.
// TODO(voyage): only what others call is declared, and it does nothing yet.
class TradeManager : public Singleton<TradeManager> {
public:
    void RecvServerData(const Json& /*reply*/) {}
    std::shared_ptr<PortData> GetPortData(int /*portIdx*/) const { return nullptr; }
};

} // namespace game
