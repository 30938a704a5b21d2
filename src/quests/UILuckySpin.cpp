/*
 * Turns a prize wheel whose outcome is fixed before it moves. Init() turns the rate into
 * resultIdx, and SetLuckySpinItem() puts that rate's image at angle 0 with the rest shuffled round
 * it. A first tap starts the wheel and a second asks it to stop; Update() then lets it run to the
 * start of its next turn, and Buttobi() settles it at RestAngle and opens the result popup.
 * Closing that popup closes the wheel.
 */
#include "quests/UILuckySpin.h"

#include "core/SoundManager.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "ui/PopupBase.h"
#include "ui/PopupManager.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {

/// The images stand this far from the wheel's centre, in canvas units.
constexpr float WedgeRadius = 270;
constexpr float SettleSeconds = 1;
// Matched by position with RateArray: rate 5 is at index 2, and its image is RateArray[2], which
// is 20.
constexpr std::array<int, 5> Rates{1, 2, 5, 10, 20};

} // namespace

REGISTER_COMPONENT(UILuckySpin);
REGISTER_COMPONENT(PopupLuckySpinDrawResult);

int UILuckySpin::ResultIdxOf(int rate) {
    const auto found = std::ranges::find(Rates, rate);
    // A rate that is not listed falls back to index 0, the rate 1.
    return found == Rates.end() ? 0 : static_cast<int>(found - Rates.begin());
}

void UILuckySpin::Init() {
    UIBase::Init();
    StartButton->AddOnPointClick([this] { TouchStartBtn(); });
    m_pItemDataList = hashtable.Get<std::vector<ItemData>>("itemList");
    m_nRewardRate = hashtable.Get<int>("rewardRate");
    resultIdx = ResultIdxOf(m_nRewardRate);
    SetLuckySpinItem();
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::icon_tab);
}

void UILuckySpin::SetLuckySpinItem() {
    const int n = m_pLuckySpinItemList.Count();
    if (n < 1)
        return;
    // Whole degrees between neighbouring images.
    const int degrees = 360 / n;
    rotatePerRoulette = static_cast<float>(degrees);
    // RateArray goes up to 23, so the wheel needs at least 24 images for each rate to have its
    // own.
    const std::vector<int> order = getRandomInt(n, 0, n);
    for (int a = 0; a < n; ++a) {
        Node& wedge = m_pLuckySpinItemList[order[a]]->GetNode();
        const Vec3 at = get_anglePos(rotatePerRoulette * static_cast<float>(a), WedgeRadius);
        wedge.SetLocalPosition(at);
        wedge.SetAngle(rotatePerRoulette * static_cast<float>(a));
    }
}

std::vector<int> UILuckySpin::getRandomInt(int length, int min, int max) const {
    std::vector<int> list{RateArray.at(resultIdx)};
    if (length <= 1)
        return list;
    // Repeats are thrown away and drawn again, so this ends only if the range holds enough
    // different numbers besides the first.
    while (std::ssize(list) < length) {
        const int next = base::RandomInt(min, max);
        if (std::ranges::find(list, next) == list.end())
            list.push_back(next);
    }
    return list;
}

Vec3 UILuckySpin::get_anglePos(float angle, float radius) {
    const float radians = angle * std::numbers::pi_v<float> / 180;
    return {radius * std::cos(radians), radius * std::sin(radians), -1};
}

void UILuckySpin::TouchStartBtn() {
    // Once a stop is asked for, further taps do nothing, even after the wheel has come to rest.
    if (isStop)
        return;
    if (!isPlaying) {
        isPlaying = true;
        isStop = false;
        startImg->SetActive(false);
        stopImg->SetActive(true);
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::roulette);
    } else {
        isStop = true;
    }
}

void UILuckySpin::SetWheelAngle(float angle) {
    wheelAngle_ = std::fmod(angle, 360.0f);
    if (wheelAngle_ < 0)
        wheelAngle_ += 360;
    LuckySpinAnimation->SetAngle(wheelAngle_);
}

void UILuckySpin::Update() {
    if (!isPlaying)
        return;
    SetWheelAngle(wheelAngle_ + rouletteSpeed);
    // A speed of 15 brings the wheel into 0 to 15 once a turn. Stopping there leaves Buttobi() a
    // short way forward to 83 rather than a turn back.
    if (isStop && wheelAngle_ <= rouletteSpeed) {
        isPlaying = false;
        StartRoutine(Buttobi());
    }
}

Routine UILuckySpin::Buttobi() {
    bool settled = false;
    Tweens::To(
        *this, [this] { return wheelAngle_; }, [this](float angle) { SetWheelAngle(angle); }, RestAngle, SettleSeconds)
        .OnComplete([&settled] { settled = true; });
    co_await WaitUntil([&settled] { return settled; });
    SoundManager::Instance().Stop(SoundKind::Sfx);

    game::PopupData data;
    if (!m_pItemDataList.empty())
        data.PopupObject = m_pItemDataList.front();
    data.AddHash("RateIdx", resultIdx);
    data.PopupResultDel =
        WhileAlive([this](PopupResult result, const std::any& param) { ResultPopUpResult(result, param); });
    PopupManager::Instance().Open<PopupLuckySpinDrawResult>(std::move(data));
    PopupManager::Instance().HideBackground();
}

void UILuckySpin::ResultPopUpResult(PopupResult /*result*/, const std::any& /*param*/) {
    OnClickCloseUI();
}

bool UILuckySpin::CheckDeviceBack() {
    // The back key does what a tap on the button does, and the base class's own handling is left
    // out.
    TouchStartBtn();
    return false;
}

void PopupLuckySpinDrawResult::Open() {
    PopupPrize::Open();
    const int rate = PopupData.GetHash<int>("RateIdx");
    for (int i = 0; i < ImgRateList.Count(); ++i)
        ImgRateList[i]->SetActive(i == rate);
}

} // namespace game
