#pragma once

#include "core/Game.h"

namespace game {

/// The bridge to the device's utilities: its country and id, and the web view.
class NativeBinding {
public:
    /// Only the first call of a run does anything.
    static void initUIBinding(bool isRelease);
    /// In lower case.
    static std::string getCountry();

    /// Only an http or https address is shown.
    static void StartWebView(const std::string& url, const std::string& closeText, bool hideClose);
    static void ReleaseWebview();

    /// 1 for portrait, 2 for landscape.
    static int screenOriention();
    static std::string getUniqueID();
    static void openMarkerURL(const std::string& url);
    static void customWebView(const std::string& url);

    /// Forgets what was learnt while running, as at the start of the program.
    static void Reset();

private:
    static bool HasWebView();

    static inline int AndroidOSVer = 0;
    static inline std::string CountryStr;
};

} // namespace game
