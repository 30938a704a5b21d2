/*
 * Puts a made-up fleet and its cargo into UserDataManager by handing parsed JSON to
 * RecvServerData. ShowHarbour gives goods, ships, upgrades, names and storage in one reply, whose
 * start times are filled in just before it is parsed. ShowCargo then adds loads under ship numbers
 * that ShowHarbour has introduced.
 */
#include "tests/screens/ShownHarbour.h"

#include "core/TimeManager.h"
#include "data/UserDataManager.h"

namespace game {

void ShowHarbour() {
    const DateTime now = TimeManager::Now();
    const auto at = [&](double hours) { return now.AddSeconds(hours * 3600).ToString(); };
    // The times stay as marks because they depend on the moment of the call. Ship 2 began an hour
    // ago with a TmSec of 7200, so 3600 seconds are left; ship 3 still has its whole 3600 ahead.
    std::string reply =
        R"({"user_goods": {"8": {"ItIdx": 8, "ItNum": 5}, "16": {"ItIdx": 16, "ItNum": 4}},
            "user_ships": {
              "1": {"SpIdx": 1, "SpTbIdx": 8, "SpLukIdx": 25, "TmKnd": 0, "ChkSTm": "@NOW@", "TmSec": 0, "Drblt": 70,
                    "Speed": 1010, "MaxLd": 84, "RePairPer": 5, "LukPer": 20},
              "2": {"SpIdx": 2, "SpTbIdx": 4, "TmKnd": 2, "ChkSTm": "@HOUR_AGO@", "TmSec": 7200, "TdPtIdx": 3,
                    "QtdPer": 100, "Drblt": 140, "Speed": 720, "MaxLd": 30},
              "3": {"SpIdx": 3, "SpTbIdx": 6, "TmKnd": 1, "ChkSTm": "@NOW@", "TmSec": 3600, "Drblt": 160, "Speed": 840,
                    "MaxLd": 45}},
            "user_ship_upgrades": {
              "1": {"SpIdx": 1, "SpOpPer1": 5, "SpOpPer2": 20, "SpOpPer3": 5, "SpUpLukCnt1": 21, "SpUpLukCnt2": 10,
                    "SpUpLukCnt3": 31}},
            "user_ship_names": {"1": {"SpNm": "Swift Gull"}},
            "user_ship_storages": {
              "1": {"SpIdx": 1, "SpTbIdx": 2, "SpLukIdx": 12, "Drblt": 110, "Speed": 630, "MaxLd": 22, "LukPer": 10,
                    "SpOpPer1": 5, "SpUpLukCnt1": 10},
              "2": {"SpIdx": 2, "SpTbIdx": 9, "Drblt": 200, "Speed": 900, "MaxLd": 95}}})";
    for (const auto& [mark, time] : {std::pair{"@NOW@", now.ToString()}, {"@HOUR_AGO@", at(-1)}}) {
        // The search restarts from the front after each replacement, which ends only because the
        // time put in does not contain the mark. @NOW@ stands in the text twice.
        for (auto found = reply.find(mark); found != std::string::npos; found = reply.find(mark))
            reply.replace(found, std::string_view(mark).size(), time);
    }
    UserDataManager::Instance().RecvServerData(Json::Parse(reply).value());
}

void ShowCargo() {
    // Ship 1 gets 12 + 8 + 5 = 25 pieces and ship 2 gets 20 + 6 = 26, below their MaxLd of 84 and
    // 30 in ShowHarbour.
    UserDataManager::Instance().RecvServerData(Json::Parse(R"({"user_ship_items": {
        "1": {"1": {"ItIdx": 1101, "ItNum": 12}, "2": {"ItIdx": 2101, "ItNum": 8}, "3": {"ItIdx": 3101, "ItNum": 5}},
        "2": {"1": {"ItIdx": 2102, "ItNum": 20}, "2": {"ItIdx": 3102, "ItNum": 6}}}})")
                                                   .value());
}

} // namespace game
