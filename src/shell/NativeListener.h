#pragma once

#include "core/Singleton.h"

namespace game {

/// Notes what the community's pages say they have changed, and asks the server for it when the web view closes.
class NativeListener : public Singleton<NativeListener> {
public:
    /// Starts listening to the web view.
    void Init() override;
    /// The text is a JSON object.
    void setWebViewEvent(const std::string& text);
    void setWebViewClose();
    void initQuilletCallbackFlag() { m_bGetQltInfos = m_buser_posts = m_buser_friends = false; }

private:
    bool m_bGetQltInfos = false;
    bool m_buser_posts = false;
    bool m_buser_friends = false;
};

} // namespace game
