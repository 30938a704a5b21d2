#pragma once

#include "data/ItemData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Routine.h"
#include "quests/PopupPrize.h"
#include "ui/PopupBase.h"
#include "ui/PopupResult.h"
#include "ui/UIBase.h"

namespace game {

/// The roulette of a lucky spin. The server has decided the rate already; the wheel is laid out so that it always
/// comes to rest on it. Open it with the path `UILuckyDraw::Folder`, the gains as "itemList" and the rate as
/// "rewardRate".
class UILuckySpin : public UISingleton<UILuckySpin> {
public:
    void Init() override;
    bool CheckDeviceBack() override;

    void SetLuckySpinItem();
    /// The wheel's images in their order round it: the won one first, the others shuffled.
    std::vector<int> getRandomInt(int length, int min, int max) const;
    static Vec3 get_anglePos(float angle, float radius);
    void TouchStartBtn();
    void ResultPopUpResult(PopupResult result, const std::any& param);

    /// The wheel's turn, 0 to 360 degrees.
    float WheelAngle() const { return wheelAngle_; }
    static int ResultIdxOf(int rate);

    static constexpr std::array<int, 5> RateArray{0, 13, 20, 22, 23};
    static constexpr float RestAngle = 83;
    float rouletteSpeed = 15;
    int m_nRewardRate = 0;
    std::vector<ItemData> m_pItemDataList;
    int resultIdx = 0;
    bool isPlaying = false;
    bool isStop = false;
    float rotatePerRoulette = 0;

private:
    void Update() override;
    Routine Buttobi();
    void SetWheelAngle(float angle);

    float wheelAngle_ = 0;
    Bound<Node> LuckySpinAnimation{this, "LuckySpinAnimation"};
    BoundList<Image> m_pLuckySpinItemList{this, "Wedge"};
    Bound<CustomButton> StartButton{this, "StartButton"};
    Bound<Node> startImg{this, "startImg"};
    Bound<Node> stopImg{this, "stopImg"};
};

/// The prize of a lucky spin, with the badge of its rate. Attach the `ItemData` and set "RateIdx".
class PopupLuckySpinDrawResult : public PopupPrize {
public:
    void Open() override;

private:
    BoundList<Node> ImgRateList{this, "ImgRate"};
};

} // namespace game
