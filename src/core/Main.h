#pragma once

#include "core/DeviceOrientation.h"
#include "core/LanguageCode.h"
#include "core/MainState.h"
#include "core/Singleton.h"
#include "data/rows/RowPtr.h"

namespace game {

class BuildingBaseData;

/// The application's root: its state machine, the back key, and the one road back to a clean client.
class Main : public Singleton<Main> {
public:
    /// Changes the music and runs the state's entry actions; nothing happens for the current state.
    void SetState(MainState state);
    /// Takes the saved language, or else the system's, and loads its texts.
    void InitLanguage();
    /// Whether players can choose the language.
    static bool check_OpenLanguageCode(game::LanguageCode code);
    /// Enters the town, once the player's state has arrived.
    void InitTown();

    /// Starts placing a new building of that row or, without one, moving and storing placed buildings.
    void SetBuildMode(const RowPtr<BuildingBaseData>& row = {});
    void EndBuildMode();

    /// Blocks all input and shows the loading indicator while a store payment runs.
    void set_InAppLock(bool lock);
    /// Switches all touches on the interface on or off.
    void set_EventSystemEnable(bool enabled);

    /// Forgets the player and runs the title sequence again.
    void ApplicationRestart();
    void ApplicationQuit();

    /// Resizes the icons over buildings and ships for a camera zoom.
    void reset_IconScale(float zoom);
    Vec3 resetIconScale() const { return m_vResetIconScale; }

    /// Polls the device's orientation for as long as it runs.
    Routine CheckForChange();
    void OnOrientationChange(DeviceOrientation changed);

    MainState State = MainState::None;
    game::LanguageCode LanguageCode = LanguageCode::ko;
    /// Lets a tester start while the server is in maintenance.
    bool passServerCheck = false;
    /// The image notices were shown since this login.
    bool CheckNoticePopOpen = false;
    /// While a restart closes everything: what is closed then applies nothing.
    bool isRestarting = false;
    /// The package shop opened by itself in this run.
    bool CheckPopupPackageOpen = false;
    /// The parent of the managers that are created on first use.
    Bound<Node> ManagersTrasnform{this, "Managers", Binding::Optional};

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnPause(bool paused) override;

    void EnterState();
    void RouteBackKey();

    DeviceOrientation orientation = DeviceOrientation::Unknown;
    Vec3 m_vResetIconScale{1};
};

} // namespace game
