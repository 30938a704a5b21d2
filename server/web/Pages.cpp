/*
 * Maps a request path to the bytes and media type of a page in one flat folder. FindPage first
 * swaps a known address for the file that answers it, then checks the name, and reads the file
 * only if its extension has a media type. A path that fails any of these steps gives nothing.
 */
#include "server/web/Pages.h"

#include "base/Files.h"
#include "base/OrderedMap.h"

#include <map>

namespace server {
namespace {

/// The addresses that are built into the client.
const std::map<std::string_view, std::string_view> Aliases = {
    {"/", "/community.html"},
    {"/agree/GetAgree1.php", "/terms_ko.html"},
    {"/agree/GetAgree2.php", "/privacy_ko.html"},
    {"/agree/GetAgree_En1.html", "/terms_en.html"},
    {"/agree/GetAgree_En2.html", "/privacy_en.html"},
    {"/agree/GetAgree_JA1.html", "/terms_ja.html"},
    {"/agree/GetAgree_JA2.html", "/privacy_ja.html"},
    {"/PrivacyPolicy.html", "/privacy_en.html"},
    {"/GetAgree3.php", "/purchases.html"},
};

const std::map<std::string, std::string> MediaTypes = {
    {".html", "text/html; charset=utf-8"},
    {".css", "text/css"},
    {".png", "image/png"},
};

/// Whether the path names a file straight in the folder, and so cannot lead out of it.
bool IsPlainName(std::string_view path) {
    // No second slash passes, nor a capital: "/agree/GetAgree1.php" is found only because its
    // alias is looked up before this check.
    constexpr std::string_view Allowed = "abcdefghijklmnopqrstuvwxyz0123456789_.";
    return path.starts_with('/') && path.find_first_not_of(Allowed, 1) == std::string_view::npos;
}

} // namespace

std::optional<Page> FindPage(const std::filesystem::path& folder, std::string_view path) {
    path = base::ValueOr(Aliases, path, path);
    if (!IsPlainName(path))
        return std::nullopt;
    // Without its slash the name is relative; joined with it, an absolute path would replace the
    // folder.
    const std::filesystem::path file = folder / path.substr(1);
    const std::string* type = base::FindValue(MediaTypes, file.extension().string());
    auto bytes = type ? base::ReadFile(file) : std::nullopt;
    return bytes ? std::optional(Page{std::move(*bytes), *type}) : std::nullopt;
}

} // namespace server
