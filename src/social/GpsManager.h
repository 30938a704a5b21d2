#pragma once

#include "core/Singleton.h"
#include "core/TextureManager.h"
#include "social/AroundUserData.h"
#include "social/GpsData.h"

#include <deque>
#include <map>

namespace game {

/// The styles of the map picture; the names are those of the request.
NAMED_ENUM(GpsMapType, roadmap, satellite, terrain, hybrid);

/// The location map's model: the device's position, the picture of the map there, the players near it that the server
/// reports, and the start point of the distance reward. X is always the latitude and Y the longitude.
class GpsManager : public Singleton<GpsManager> {
public:
    using MapType = GpsMapType;

    /// Forgets the position and starts polling the device for it again, once a second.
    void Init() override;
    /// The map sections of any reply.
    void RecvServerData(const Json& reply);
    /// Queues a picture of the map at the position that there is when it is fetched. The callback gets no texture
    /// when the picture cannot be had.
    void LoadMapTexture(TextureLoadDel callback);

    /// Kilometres of a latitude and a longitude difference, in that order, by the game's own measure.
    static Vec2 GetGpsKm(float latitudeDiff, float longitudeDiff);
    static float GetGpsDistance(float latitude0, float longitude0, float latitude1, float longitude1);
    /// Axis 0 is the latitude, any other the longitude.
    static float GetDmsDistance(const DmsData& difference, int axis);

    /// The map picture's address at this moment. It holds the key: never log or show it.
    std::string MapUrl() const;
    bool IsPolling() const { return connetGps.IsRunning(); }

    float mapCenterLatitude = 37.498066f;
    float mapCenterLongtitude = 127.03873f;
    int mapZoom = 13;
    int mapWidth = 640;
    int mapHeight = 640;
    MapType mapType = MapType::roadmap;
    int scale = 1;

    const std::vector<AroundUserDataPtr>& AroundUserDataList() const { return aroundUserDataList; }
    const std::shared_ptr<GpsMoveData>& MyGpsMoveData() const { return myGpsMoveData; }
    const std::vector<ItemData>& GpsShopItemList() const { return gpsShopItemList; }
    const std::map<int, GpsShopData>& GpsShopDataDic() const { return gpsShopDataDic; }

protected:
    void Update() override;

private:
    Routine PollPosition();
    Routine Download(TextureCacheData request);

    RoutineHandle connetGps;
    bool isLoading = false;
    std::deque<TextureCacheData> waitQueue;
    std::vector<AroundUserDataPtr> aroundUserDataList;
    std::vector<ItemData> gpsShopItemList;
    std::map<int, GpsShopData> gpsShopDataDic;
    std::shared_ptr<GpsMoveData> myGpsMoveData;
};

} // namespace game
