#pragma once

#include "core/Game.h"
#include "story/StoryKind.h"

#include <array>
#include <cstdint>

namespace game {

/// One step of a story: a table row whose columns mean different things to different kinds.
struct StorySubData {
    float NextDelayTimer = 0;
    /// Carried with the step, never read.
    float CoercionNextTimer = 0;
    /// Names the step's line in the text tables of the languages.
    std::uint32_t ItemKey = 0;
    std::array<int, 6> IntLst{};
    std::array<Vec3, 3> vecData{Vec3(0), Vec3(0), Vec3(0)};
    std::array<float, 3> floatLst{};
    /// Carried with the step, never read.
    Color color = Color::Black();
    std::string Text;

    STORYKIND kind() const { return static_cast<STORYKIND>(IntLst[0]); }
    STORY_FUNC CallFuncIdx() const { return static_cast<STORY_FUNC>(IntLst[1]); }
    /// The same column as a plain number: a zoom, a map scale, a button index or a portrait.
    int IntBtnIdx() const { return IntLst[1]; }
    int BtnIdx() const { return IntLst[1]; }
    int MonIdx() const { return IntLst[1]; }
    int CallFuncdata_1() const { return IntLst[2]; }
    /// 0 puts the speaker on the left, anything else on the right.
    int MonCussor() const { return IntLst[2]; }
    int CallFuncdata_2() const { return IntLst[3]; }
    bool Active() const { return IntLst[3] != 0; }
    bool BtnLongTouch() const { return IntLst[4] != 0; }
    Vec3 pos() const { return vecData[0]; }
    Vec3 angle() const { return vecData[1]; }
    Vec3 scale() const { return vecData[2]; }
    float delayTtime() const { return floatLst[0]; }
    bool IsFunction(STORY_FUNC function) const {
        return kind() == STORYKIND::FUNCTION_CALL && CallFuncIdx() == function;
    }
};

/// A loaded story: its steps in order, and a header that travels with them.
struct StoryGroupData {
    /// The last text key handed out.
    std::uint32_t ItemNextKey = 0;
    int startPoint = 0;
    std::string StrStartPoint;
    std::vector<int> StartSubDataLst;
    std::vector<StorySubData> StoryLst;

    /// Gives the step a text key when it has none, and appends it (`idx` below 0) or inserts it at `idx`.
    void add_data(int idx, StorySubData sub);
    /// The first key above the last one handed out that no step uses; never 0.
    std::uint32_t get_ItemNextKey();
};

} // namespace game
