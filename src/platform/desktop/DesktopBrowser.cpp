/*
 * Filters and builds addresses, then leaves the launching to Desktop. Open accepts web addresses
 * only, while ComposeMail writes its own mailto scheme and so skips that check.
 */
#include "platform/desktop/DesktopBrowser.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/WebAddress.h"
#include "platform/desktop/Desktop.h"

#include <glib.h>

namespace platform {
namespace {

// Percent-encodes reserved and non-ASCII characters, except those in allowed. The returned string
// is a copy, made before GLib's buffer is freed.
std::string Escape(const std::string& text, const char* allowed = nullptr) {
    g_autofree char* escaped = g_uri_escape_string(text.c_str(), allowed, false);
    return escaped;
}

} // namespace

bool DesktopBrowser::Open(const std::string& address) {
    if (IsWebAddress(address))
        return Desktop::Get().Launch(address);
    Log::Warning("Refused to open an address that is neither http nor https");
    return false;
}

bool DesktopBrowser::ComposeMail(const std::string& to, const std::string& subject, const std::string& body) {
    // Escaping keeps text from ending its field early: "a&b" becomes "a%26b". The recipient keeps
    // its "@".
    return Desktop::Get().Launch(
        Format("mailto:{0}?subject={1}&body={2}", Escape(to, "@"), Escape(subject), Escape(body)));
}

} // namespace platform
