#pragma once

#include "net/ServerData.h"

namespace game {

enum class NetProtocol : int;

/// The client's version, and every address it connects to. The fixed addresses come from the settings.
class URLData {
public:
    static constexpr int ReleaseVersion = 1;
    static constexpr int GameVersion = 0;
    static constexpr int MinorVersion = 36;

    /// Throws for any command but the server list while no server is selected.
    static std::string GetUrl(NetProtocol netProtocol);
    static std::string ServerListUrl();
    /// Names the channel in the keys of cached data.
    static std::string ServerName();
    static std::string GetGameVersionText();
    static int VersionNum() { return MinorVersion; }

    static std::string BaseURL();
    static std::string CashWarning();
    static std::string GDPRURL();
    static std::string FanpageURL();
    /// These two follow the language.
    static std::string getTermLinkURL();
    static std::string getPrivacyLinkURL();

    /// These fill the server's address formats. Only `{0}` is replaced: any other brace is part of the address.
    static std::string GetThumbnailUrl(int userID);
    static std::string GetImgNoticeUrl(std::string_view imageName);

    /// Forgets what was learnt while running, as at the start of the program.
    static void Reset();

    /// The live channel, or else the development channel.
    static inline bool ProductVersion = true;
    /// None until the server list has answered.
    static inline std::shared_ptr<ServerData> SelectServerData;
    static inline std::string ImgNoticeUrlForm;
    static inline std::string ThumbnailUrl;
    /// The application's store page.
    static inline std::string MarketUrl;
};

} // namespace game
