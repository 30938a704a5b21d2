/*
 * Puts together the addresses and the version text from three sources: fixed settings, the formats
 * the server supplied, and the selected server. The static members are shared by the whole
 * program. The order matters: `ProductVersion` picks the server list, and only once
 * `SelectServerData` is set can `GetUrl` address the other commands.
 */
#include "net/URLData.h"

#include "base/Strings.h"
#include "core/JsonKey.h"
#include "core/Main.h"
#include "core/Settings.h"
#include "net/NetProtocol.h"

namespace game {
namespace {

// The server's base address, the command's category and the command.
constexpr std::string_view BaseUrlFormat = "{0}/{1}/{2}";
constexpr std::string_view Placeholder = "{0}";

// Nothing is put between host and path, so each path brings its own leading slash.
std::string WebPage(std::string_view path) {
    return Settings::Get().WebPageHost + std::string(path);
}

std::string WebPageInLanguage(std::string_view korean, std::string_view japanese, std::string_view english) {
    const LanguageCode language = Main::Instance().LanguageCode;
    // Any language other than Korean and Japanese gets the English page.
    return WebPage(language == LanguageCode::ko ? korean : language == LanguageCode::ja ? japanese : english);
}

} // namespace

std::string URLData::GetUrl(NetProtocol netProtocol) {
    // Has to come before the check below, since this command is sent while no server is selected
    // yet.
    if (netProtocol == NetProtocol::GetServerList)
        return ServerListUrl();
    if (!SelectServerData)
        throw std::logic_error(Format("{0} was sent before a server was selected", netProtocol));
    return Format(BaseUrlFormat, SelectServerData->WebServerIp, CategoryOf(netProtocol), netProtocol);
}

std::string URLData::ServerListUrl() {
    return ProductVersion ? Settings::Get().ServerListUrlLive : Settings::Get().ServerListUrlDev;
}

std::string URLData::ServerName() {
    return std::string(ProductVersion ? JsonKey::LiveServer : JsonKey::DevServer);
}

std::string URLData::GetGameVersionText() {
    // Gives "Ver 1.0.36a" on the live channel and "Ver 1.0.36a Dev" otherwise. The parentheses are
    // needed because `+` binds tighter than `?:`.
    return Format("Ver {0}.{1}.{2}{3}", ReleaseVersion, GameVersion, MinorVersion, "a") +
           (ProductVersion ? "" : " Dev");
}

std::string URLData::BaseURL() {
    return Settings::Get().WebServerUrl;
}

std::string URLData::CashWarning() {
    return WebPage("/GetAgree3.php");
}

std::string URLData::GDPRURL() {
    return WebPage("/PrivacyPolicy.html");
}

std::string URLData::getTermLinkURL() {
    return WebPageInLanguage("/agree/GetAgree1.php", "/agree/GetAgree_JA1.html", "/agree/GetAgree_En1.html");
}

std::string URLData::getPrivacyLinkURL() {
    return WebPageInLanguage("/agree/GetAgree2.php", "/agree/GetAgree_JA2.html", "/agree/GetAgree_En2.html");
}

std::string URLData::FanpageURL() {
    return Settings::Get().CommunityUrl;
}

std::string URLData::GetThumbnailUrl(int userID) {
    // The format comes from the server, so it is not passed to `Format`, which could take other
    // braces for its own.
    return ReplaceAll(ThumbnailUrl, Placeholder, std::to_string(userID));
}

std::string URLData::GetImgNoticeUrl(std::string_view imageName) {
    return ReplaceAll(ImgNoticeUrlForm, Placeholder, imageName);
}

void URLData::Reset() {
    ProductVersion = true;
    // From here on `GetUrl` throws for everything but the server list. Whoever still holds the old
    // pointer keeps its data.
    SelectServerData = nullptr;
    ImgNoticeUrlForm = ThumbnailUrl = MarketUrl = "";
}

} // namespace game
