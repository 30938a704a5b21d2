/*
 * Polls the device for its position, fetches map pictures of that position and stores the map
 * sections of server replies. Init starts the polling routine, which keeps writing the map centre.
 * LoadMapTexture only queues a request; Update starts the download of one queued request at a
 * time, and the address is built from the centre as it stands at that moment. The distance
 * functions are static and use none of this state: they split degrees into parts and weigh each
 * part with fixed factors.
 */
#include "social/GpsManager.h"

#include "base/WebAddress.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "core/Settings.h"
#include "core/TimeManager.h"
#include "engine/http/Http.h"
#include "platform/Location.h"
#include "ui/UIManager.h"

#include <cmath>

namespace game {
namespace {

constexpr float PollSeconds = 1;
/// Each map picture is asked for once and then up to three more times.
constexpr int MoreAttempts = 3;
constexpr float DownloadTimeoutSeconds = 30;

/// The game's kilometres of a degree, a minute and a second. Those of the latitude are the smaller, as they always
/// were, so that rewards are paid as they always have been.
struct Factors {
    float Degree, Min, Sec;
};
// A minute is exactly a sixtieth of a degree here, but a second is rounded: sixty latitude seconds
// make 1.5 km, against 1.48 for a minute.
constexpr Factors LatitudeFactors{88.8f, 1.48f, 0.025f};
constexpr Factors LongitudeFactors{111.0f, 1.85f, 0.031f};

/// A setting's text as one value of a query.
std::string QueryValue(std::string_view text) {
    std::string value;
    for (const char c : text) {
        // Letters, digits and the four marks pass as they are, and any other byte becomes a
        // percent sign and two hex digits, so '/' gives %2F. The casts to unsigned char matter for
        // bytes above 127: a negative value is not a valid argument for isalnum and would not
        // format as two digits.
        if (std::isalnum(static_cast<unsigned char>(c)) || std::string_view("-._~").find(c) != std::string_view::npos)
            value += c;
        else
            value += Format("%{0:X2}", static_cast<int>(static_cast<unsigned char>(c)));
    }
    return value;
}

// The result keeps the sign of the parts. One degree and 30 minutes of latitude give 88.8 + 44.4 =
// 133.2.
float Kilometres(const DmsData& dms, const Factors& factors) {
    return static_cast<float>(dms.Degree) * factors.Degree + static_cast<float>(dms.Min) * factors.Min +
           dms.Sec * factors.Sec;
}

} // namespace

AroundUserData::AroundUserData(const Json& record)
    : UserID(JsonDecode::To<int>(JsonKey::UserID, record)), XPos(JsonDecode::To<float>(JsonKey::XPos, record)),
      YPos(JsonDecode::To<float>(JsonKey::YPos, record)), Nickname(JsonDecode::To<std::string>(JsonKey::NkNm, record)),
      UserLevel(JsonDecode::To<int>(JsonKey::UserLv, record)), IconIdx(JsonDecode::To<int>(JsonKey::IconIdx, record)),
      PeerageIdx(JsonDecode::To<int>(JsonKey::RkIdx, record)),
      IconChangeCnt(JsonDecode::To<int>(JsonKey::IcChgCnt, record)) {}

GpsMoveData::GpsMoveData(const Json& record)
    : RewardResetTime(JsonDecode::ToTime(JsonKey::RwdRstTm, record)),
      RewardCnt(JsonDecode::To<int>(JsonKey::RwdCnt, record)), XPos(JsonDecode::To<float>(JsonKey::XPos, record)),
      YPos(JsonDecode::To<float>(JsonKey::YPos, record)) {}

DmsData::DmsData(float value) {
    // The casts cut towards zero, which is what gives each part the sign of the value: -2.125
    // becomes -2 degrees, then -7.5 minutes, so -7 minutes and -30 seconds.
    Degree = static_cast<int>(value);
    const float minutes = (value - static_cast<float>(Degree)) * 60.0f;
    Min = static_cast<int>(minutes);
    Sec = (minutes - static_cast<float>(Min)) * 60.0f;
}

void GpsManager::Init() {
    Singleton::Init();
    // Without a canvas the picture keeps the size it had before.
    if (const Node* canvas = UIManager::Instance().RectTrCanvas.Get()) {
        mapWidth = ToInt(canvas->Size().x);
        mapHeight = ToInt(canvas->Size().y);
    }
    mapCenterLatitude = 0;
    mapCenterLongtitude = 0;
    // The former poll is stopped first, so that a second Init does not leave two of them writing
    // the centre.
    connetGps.Stop();
    connetGps = StartRoutine(PollPosition());
}

Routine GpsManager::PollPosition() {
    auto& location = platform::Location::Get();
    // Asked once per Init: if the player has location turned off, the centre stays at 0, 0 until
    // Init runs again.
    if (!location.isEnabledByUser())
        co_return;
    location.Start();
    // The loop has no end of its own; Init stops it through connetGps. While the service is not
    // running, the last position stays.
    for (;;) {
        co_await WaitSeconds(PollSeconds);
        if (location.status() == platform::LocationServiceStatus::Running) {
            const platform::LocationData fix = location.lastData();
            mapCenterLatitude = fix.latitude;
            mapCenterLongtitude = fix.longitude;
        }
    }
}

void GpsManager::RecvServerData(const Json& reply) {
    if (const Json* around = reply.Find(JsonKey::AroundUser)) {
        aroundUserDataList.clear();
        for (const auto& [key, record] : around->Members())
            aroundUserDataList.push_back(std::make_shared<AroundUserData>(record));
    }
    // The list is replaced whole and its order matters: index 0 is the item sold, index 1 the item
    // wanted.
    if (const Json* items = reply.Find(JsonKey::gps_shop_items)) {
        const auto item = [items](std::string_view idx, std::string_view count) {
            return ItemData(ItemType::Products, JsonDecode::To<int>(idx, *items), JsonDecode::To<int>(count, *items));
        };
        gpsShopItemList = {item(JsonKey::SellItIdx, JsonKey::SellItNum),
                           item(JsonKey::WantedItIdx, JsonKey::WantedItNum)};
    }
    if (const Json* shops = reply.Find(JsonKey::user_shop_gps)) {
        for (const auto& [key, record] : shops->Members()) {
            // Shops are merged by key, unlike the players around: a shop that the reply leaves out
            // keeps its earlier entry.
            GpsShopData& shop = gpsShopDataDic[JsonDecode::To<int>(Json(key))];
            shop.GpsShopIdx = JsonDecode::To<int>(JsonKey::GpsSpIdx, record);
            shop.TransactionDic[GpsShopItemKind::Sell] = JsonDecode::To<int>(JsonKey::SellItIdx, record);
            shop.TransactionDic[GpsShopItemKind::Wanted] = JsonDecode::To<int>(JsonKey::WantedItIdx, record);
        }
    }
    if (const Json* move = reply.Find(JsonKey::user_move_gps))
        myGpsMoveData = std::make_shared<GpsMoveData>(*move);
}

void GpsManager::LoadMapTexture(TextureLoadDel callback) {
    waitQueue.push_back({"", std::move(callback), nullptr});
}

std::string GpsManager::MapUrl() const {
    const Settings& settings = Settings::Get();
    return Format("{0}/maps/api/staticmap?center={1},{2}&zoom={3}&size={4}x{5}&scale={6}&maptype={7}&key={8}",
                  settings.StaticMapUrl, mapCenterLatitude, mapCenterLongtitude, mapZoom, mapWidth, mapHeight, scale,
                  EnumName(mapType), QueryValue(settings.StaticMapKey));
}

void GpsManager::Update() {
    if (isLoading || waitQueue.empty())
        return;
    TextureCacheData request = std::move(waitQueue.front());
    waitQueue.pop_front();
    // Set before the routine starts, because Download clears it; a download that ended at once
    // would otherwise leave it set, and the queue would stand still.
    isLoading = true;
    StartRoutine(Download(std::move(request)));
}

// The request is taken by value so that it lives in the coroutine while the download is awaited.
Routine GpsManager::Download(TextureCacheData request) {
    // Built once, so each further attempt asks for the same place even if the device has moved
    // meanwhile.
    const std::string url = MapUrl();
    std::optional<Bitmap> picture;
    // Only a web address is fetched, whatever the settings name.
    for (int attempts = 1 + MoreAttempts; attempts > 0 && !picture && IsWebAddress(url); --attempts) {
        const auto download = Http::Get().Send({.Url = url, .TimeoutSeconds = DownloadTimeoutSeconds});
        co_await download->Finished();
        // A reply whose body does not decode as a picture counts as a failed attempt too, and is
        // tried again.
        if (!download->Failed())
            picture = Bitmap::Decode(download->Body);
        if (!picture)
            MyDebug::LogError(Format("The map picture did not come: status {0}", download->Status));
    }
    if (picture)
        request.texture = std::make_shared<Texture>(std::move(*picture));
    // Cleared before the callback runs, so that the next request does not depend on what the
    // callback does.
    isLoading = false;
    if (request.del)
        Guard("the map picture", [&] { request.del(request.url, request.texture); });
}

// X holds the latitude part and Y the longitude part, both signed; they are not combined into one
// distance.
Vec2 GpsManager::GetGpsKm(float latitudeDiff, float longitudeDiff) {
    return {Kilometres(DmsData(latitudeDiff), LatitudeFactors), Kilometres(DmsData(longitudeDiff), LongitudeFactors)};
}

float GpsManager::GetDmsDistance(const DmsData& difference, int axis) {
    return Kilometres(difference, axis == 0 ? LatitudeFactors : LongitudeFactors);
}

// Subtracts part by part, so the parts may differ in sign. Latitudes 37.5 and 38.25 are 37° 30'
// and 38° 15', which leaves -1 degree and +15 minutes: -88.8 + 22.2 = -66.6. Squaring removes the
// sign, so on equal longitudes the distance is 66.6 km.
float GpsManager::GetGpsDistance(float latitude0, float longitude0, float latitude1, float longitude1) {
    const DmsData x0(latitude0), y0(longitude0), x1(latitude1), y1(longitude1);
    const float x = GetDmsDistance({x0.Degree - x1.Degree, x0.Min - x1.Min, x0.Sec - x1.Sec}, 0);
    const float y = GetDmsDistance({y0.Degree - y1.Degree, y0.Min - y1.Min, y0.Sec - y1.Sec}, 1);
    return std::sqrt(x * x + y * y);
}

} // namespace game
