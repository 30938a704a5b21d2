#pragma once

#include "core/Singleton.h"
#include "net/NetProtocol.h"

namespace game {

/// The busy indicator.
class LoadingManager : public Singleton<LoadingManager> {
public:
    /// For the commands that a player sends in quick succession it shows only when the wait grows long.
    void SetLoading(bool active, NetProtocol netProtocol = NetProtocol::None);
    bool IsShown() const { return ObjLoading->ActiveSelf(); }

private:
    Bound<Node> ObjLoading{this, "ObjLoading"};
    Bound<Node> ImgLoading{this, "ImgLoading"};
};

} // namespace game
