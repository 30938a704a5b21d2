// What a client asks before it enters the town: addresses, versions, design tables and notices.
#include "base/Format.h"
#include "server/frame/Call.h"
#include "server/frame/Commands.h"
#include "server/web/Addresses.h"

namespace server {
namespace {

using base::Json;

// Bounds the work and the size of one reply, as each table asked for is written out whole.
constexpr std::size_t MaxTablesAtOnce = 64;
/// A client of the test version skips its tutorial gates. No client has this one.
constexpr int NoTestVersion = 0;

/// A language that the tables do not have gives English.
LanguageCode LanguageOf(const PublicCall& call) {
    // The comparison takes zh_tw for the last language of the enumeration. One added after it
    // would give English until this bound moves too.
    const int number = call.Params["LggCd"].Int(0);
    return number <= static_cast<int>(LanguageCode::zh_tw) ? static_cast<LanguageCode>(number) : LanguageCode::en;
}

// Tells the client where to connect and whether the server is closed. It is closed while the time
// is before the end of maintenance, and open from that very moment on. The end is sent either way,
// but the message only while closed.
void GetServerList(PublicCall& call) {
    const bool closed = call.Now < call.Announcements.MaintenanceEnd;
    call.Reply.Set("Data", Json::Map({{"SvIdx", 1},
                                      {"SvStatus", closed ? 1 : 0},
                                      {"SvChkMsg", closed ? call.Announcements.MaintenanceMessage : ""},
                                      {"SvChkTm", TimeText(call.Announcements.MaintenanceEnd)},
                                      {"WebSvIp", call.Request.WebUrl},
                                      {"ChtSvIp", call.Request.ChatAddress},
                                      {"TestVer", NoTestVersion},
                                      {"ServerTime", TimeText(call.Now)}}));
}

void GetVersion(PublicCall& call) {
    const std::string& site = call.Request.WebUrl;
    // The {0} is sent as it stands, a place for the client to fill in. It is not formatted here.
    call.Reply.Set("ThumImgUrl", site + Addresses::Portraits + "{0}.png");
    call.Reply.Set("market_versions",
                   Json::Map({{"MktUrl", site + "/update.html"}, {"Ver", call.Announcements.RequiredVersion}}));
}

void GetServerTime(PublicCall& call) {
    call.SendTime();
}

// Sends each wanted table under its own number, with its texts in the client's language. A single
// number that is not published refuses the whole request, so a reply never lacks a table without
// saying so.
void GetReferenceDB(PublicCall& call) {
    const LanguageCode language = LanguageOf(call);
    for (const Param& wanted : call.Params["DataIdxLst"].List(0, MaxTablesAtOnce)) {
        const Table* table = base::ValueOr(call.Tables.Published, wanted.Int());
        Require(table, Code::NotFound, "DataIdxLst");
        call.Reply.Set(std::to_string(wanted.Int()), table->ForClient(language));
    }
}

// The version times stand under the same numbers that GetReferenceDB takes, so a client can tell
// from them which of its tables are out of date.
void GetReferenceDB_Time(PublicCall& call) {
    for (const auto& [number, table] : call.Tables.Published)
        call.Reply.Edit("info_times").Set(std::to_string(number), TimeText(table->VersionTime));
}

// Lists the notices that have not ended. Those yet to start are included, with their start time,
// so showing them in time is left to the client.
void GetImgNotices(Call& call) {
    const LanguageCode language = LanguageOf(call);
    const Table& table = call.Tables["Notices"];
    const std::string site = call.Request.WebUrl + "/";
    Json notices = Json::List();
    for (const Row& notice : table.Rows) {
        // A notice that ends at this very moment counts as ended.
        if (notice.Time("EndTime") <= call.Now)
            continue;
        const std::string page = notice.Text("Page", language);
        // Clients keep a picture for ever under its address, so the address changes with the table.
        const std::string picture = base::Format("notice_{0}_{1}.png?v={2:yyyyMMddHHmmss}", notice.Text("Picture"),
                                                 language, table.VersionTime);
        // A notice without a page gets an empty link instead of the bare address of the site. The
        // picture is only a name, to be completed with the address pattern sent below as
        // IMG_CDN_Url.
        notices.Append(Json::Map({{"NotiIdx", notice.Int("Idx")},
                                  {"NotiSTime", TimeText(notice.Time("StartTime"))},
                                  {"NotiETime", TimeText(notice.Time("EndTime"))},
                                  {"LinkURL", page.empty() ? page : site + page},
                                  {"ImgName", picture}}));
    }
    call.Reply.Set("Img_notice_mtime", TimeText(table.VersionTime));
    call.Reply.Set("IMG_CDN_Url", site + "{0}");
    call.Reply.Set("img_notices", std::move(notices));
}

} // namespace

Commands InfoCommands() {
    return {
        {Addresses::ServerListCommand, GetServerList},
        {"Info/GetVersion", GetVersion},
        {"Info/GetServerTime", GetServerTime},
        {"Info/GetReferenceDB", GetReferenceDB},
        {"Info/GetReferenceDB_Time", GetReferenceDB_Time},
        {"Info/GetImgNotices", GetImgNotices},
    };
}

} // namespace server
