/*
 * Drives the busy image with one endless rotation tween whose start also makes the image visible.
 * Each call first hides the indicator and kills the old tween, so calls do not stack and a single
 * false ends it.
 */
#include "ui/LoadingManager.h"

#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float PatientSeconds = 1.5f;
constexpr float TurnSeconds = 12;
constexpr std::array PatientCommands{NetProtocol::MakeBuild, NetProtocol::BuildTmStart, NetProtocol::BuildTmCpt,
                                     NetProtocol::SetBdPdtMthd, NetProtocol::ShipSetItem};

} // namespace

REGISTER_COMPONENT(LoadingManager);

void LoadingManager::SetLoading(bool active, NetProtocol netProtocol) {
    ObjLoading->SetActive(false);
    Tweens::Kill(*ImgLoading);
    if (!active)
        return;
    ImgLoading->SetActive(false);
    ImgLoading->SetAngle(0);
    Tweens::Rotate(*ImgLoading, {0, 0, -360}, TurnSeconds)
        .SetEase(ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Incremental)
        .SetDelay(std::ranges::count(PatientCommands, netProtocol) > 0 ? PatientSeconds : 0)
        .OnStart([this] {
            ObjLoading->SetActive(true);
            ImgLoading->SetActive(true);
        });
}

} // namespace game
