#pragma once

#include "base/Json.h"
#include "story/StoryKind.h"

#include <string>
#include <vector>

namespace game {

/// One step of a story given by a test, with the columns that the steps read most.
struct StoryStep {
    STORYKIND kind = STORYKIND::NONE;
    /// Columns 1 to 3: the function, button index or portrait; its first argument or side; its second or a flag.
    int a = 0, b = 0, c = 0;
    std::string text;
    /// The step's own delay before the next one.
    float delay = 0;
    /// The time of a pause, a fade or a move.
    float seconds = 0;
};

/// The baked asset of a story made of those steps.
inline std::string BakedStory(const std::vector<StoryStep>& steps) {
    using base::Json;
    Json asset = Json::Map({{"startPoint", 1}, {"ItemNextKey", 0}, {"SubLstCount", static_cast<int>(steps.size())}});
    const auto column = [&](std::string_view name, auto value) {
        Json list = Json::List();
        for (const StoryStep& step : steps)
            list.Append(value(step));
        asset.Set(name, list);
    };
    column("IntLst_0", [](const StoryStep& s) { return Json(static_cast<int>(s.kind)); });
    column("IntLst_1", [](const StoryStep& s) { return Json(s.a); });
    column("IntLst_2", [](const StoryStep& s) { return Json(s.b); });
    column("IntLst_3", [](const StoryStep& s) { return Json(s.c); });
    column("IntLst_4", [](const StoryStep&) { return Json(0); });
    column("IntLst_5", [](const StoryStep&) { return Json(0); });
    column("TextData", [](const StoryStep& s) { return Json(s.text); });
    for (const char* name : {"VecData_0", "VecData_1", "VecData_2"})
        column(name, [](const StoryStep&) { return Json::List({0, 0, 0}); });
    column("floatLst_0", [](const StoryStep& s) { return Json(static_cast<double>(s.seconds)); });
    column("NextDelayTimer", [](const StoryStep& s) { return Json(static_cast<double>(s.delay)); });
    return asset.Dump();
}

} // namespace game
