/*
 * Moves the application through its states and holds the calls that touch many managers at once.
 * `SetState` changes the music, settles what leaving a battle brings, stores the new state and
 * runs `EnterState`, which for `Init` goes straight on to `Title`. `InitTown` prepares the
 * managers before it enters `Town`, and build mode switches between `Town` and `Build`.
 * `ApplicationRestart` releases the player's data and enters `Init` again. The order of the
 * `MainState` values matters: pausing and icon scaling are skipped for states below `Town`.
 */
#include "core/Main.h"

#include "core/DebugManager.h"
#include "core/EnvironmentManager.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TextureManager.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/prefs/Preferences.h"
#include "market/ADManager.h"
#include "market/InAppManager.h"
#include "net/NetManager.h"
#include "net/SocketManager.h"
#include "platform/Device.h"
#include "quests/QuestManager.h"
#include "shell/NativeBinding.h"
#include "shell/NotificationManager.h"
#include "shell/TitleManager.h"
#include "shell/hud/UIHud.h"
#include "shell/title/UITitle.h"
#include "ships/ShipManager.h"
#include "social/FriendManager.h"
#include "social/RankingManager.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "town/InputManager.h"
#include "town/LandKind.h"
#include "town/WorldUIManager.h"
#include "town/edit/UIBuildEdit.h"
#include "town/panel/UIBuildingState.h"
#include "ui/LoadingManager.h"
#include "ui/PopupBase.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "voyage/BattleManager.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/UITradeMap.h"

namespace game {
namespace {

constexpr int FramesPerSecond = 30;
constexpr float checkOrientationDelay = 0.5f;
/// Icons have their own size at the first zoom, and grow by that size with each further step.
constexpr float NaturalIconZoom = 180;
constexpr float ZoomPerIconSize = 250;

/// A window has no sensor, so its shape stands for the way it is held.
DeviceOrientation CurrentOrientation() {
    // `Unknown` is a value that `CheckForChange` passes over, so the last orientation stays in
    // force until the window is in front again.
    const Screen& screen = Screen::Get();
    if (screen.InBackground)
        return DeviceOrientation::Unknown;
    // A square window counts as landscape: 1280 x 720 and 800 x 800 give `LandscapeLeft`, 720 x
    // 1280 gives `Portrait`.
    return screen.Width >= screen.Height ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

void ShowTownInterface(bool show) {
    if (UIHud* hud = UIManager::Instance().Hud)
        hud->SetActive(show);
    WorldUIManager::Instance().GetNode().SetActive(show);
}

/// The loading indicator and the start button are the interface's: its page is read in while the title plays, at the
/// size at which the title's canvas draws it, so that the first of them does not stop a frame for it.
void BringInInterface() {
    const UITitle* title = UITitle::Instance();
    const Canvas* canvas = title ? title->GetNode().GetInParents<Canvas>() : nullptr;
    // Without a title, or a canvas above it, the scale stays empty and `BringIn` sets no drawn
    // size for the pages.
    ResourceManager::BringIn(AtlasName::UI_New, canvas ? std::optional(canvas->ScaleFactor()) : std::nullopt);
}

// During a story the popups get the key only while the quit question is on top; with another popup
// on top, or none, it goes to the HUD.
void RouteBackKeyInStory(UIHud& hud) {
    PopupManager& popups = PopupManager::Instance();
    const PopupBase* top = popups.GetLastPopupBase();
    if (top && top->PopupID == PopupUI::AppQuit)
        popups.CheckDeviceBackKey();
    else
        hud.CheckDeviceBack();
}

void ReleasePlayerState() {
    UserDataManager& user = UserDataManager::Instance();
    // The user mode is put back, and the land refreshed for it, before the first store is
    // released.
    if (!user.UserMode) {
        user.SetUserMode(true, nullptr);
        GridManager::Instance().RefreshLandKind(LandKind::Tessara);
    }
    user.Release();
    TradeManager::Instance().Release();
    ShipManager::Instance().Release();
    RankingManager::Instance().Release();
    QuestManager::Instance().Release();
    FriendManager::Instance().Release();
    BattleManager::Instance().Release();
    BuildingManager::Instance().Release();
}

} // namespace

REGISTER_COMPONENT(Main);

void Main::OnCreate() {
    Screen& screen = Screen::Get();
    screen.KeepAwake = true;
    screen.TargetFrameRate = FramesPerSecond;
    screen.VerticalSync = false;
    GetNode().KeepAcrossScenes = true;
}

void Main::OnStart() {
    // Has to come before the state change, because `SetState(MainState::Init)` goes on to open the
    // title within the same call.
    NativeBinding::initUIBinding(true);
    SetState(MainState::Init);
}

void Main::Update() {
    if (Input::Get().BackPressed())
        RouteBackKey();
}

void Main::OnPause(bool paused) {
    // Below `Town` no player is logged in, so there is nobody to schedule notifications for and no
    // session to resume.
    if (State < MainState::Town)
        return;
    if (paused) {
        NotificationManager::Instance().addLocalTimeNoti();
    } else {
        NotificationManager::Instance().clearNoti();
        NetManager::Instance().DeviceResume(
            [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
    }
}

void Main::SetState(MainState state) {
    if (state == State)
        return;
    SoundManager::Instance().PlayBgm(state);
    // `State` still holds the old value here, which is how the end of a battle is recognised,
    // whatever state comes next.
    if (State == MainState::Battle) {
        QuestManager::Instance().SendQuestReward();
        QuestManager::Instance().RefreshNewQuest();
    }
    // Stored before `EnterState`, which switches on it and may call `SetState` again. For `Init`
    // the nested change to `Title` runs to its end first, and the outer call then does its two
    // refreshes with the state already moved on.
    State = state;
    EnterState();
    GridManager::Instance().RefreshGridRender();
    BuildingManager::Instance().UpdateActiveState();
}

void Main::EnterState() {
    BuildingManager& buildings = BuildingManager::Instance();
    switch (State) {
    case MainState::Init:
        DebugManager::Instance().set_DebugCheckType(DebugCheckType::None);
        // The texts are loaded first, so that the title, opened by the state change below, finds
        // them in the player's language.
        InitLanguage();
        LoadingManager::Instance().Init();
        SetState(MainState::Title);
        break;
    case MainState::Title:
        DebugManager::Instance().set_DebugCheckType(DebugCheckType::PassServerCheck);
        UIManager::Instance().OpenUI<UITitle>(UIManager::Hash("path", UITitle::Folder));
        // Follows `OpenUI`, since the scale is taken from the canvas of the title that was just
        // opened.
        BringInInterface();
        TitleManager::Instance().Init();
        break;
    case MainState::Town:
        DebugManager::Instance().set_DebugCheckType(DebugCheckType::None);
        ShowTownInterface(true);
        CameraManager::Instance().SetCameraMode(State);
        buildings.UpdateActiveState();
        buildings.set_ShowGround(false);
        buildings.SetActiveFriendHelp(true);
        // Takes effect because `State` is already `Town`. Calls made before that were ignored, so
        // the current zoom is applied here.
        reset_IconScale(InputManager::Instance().CamZoom());
        break;
    case MainState::Build:
        // The interface and the camera mode stay as the town left them; entering `Town` again
        // brings friend help back.
        buildings.SetActiveFriendHelp(false);
        break;
    case MainState::Battle:
        ShowTownInterface(false);
        CameraManager::Instance().SetCameraMode(State);
        BattleManager::Instance().SetState(BattleState::Init);
        break;
    default:
        break;
    }
}

void Main::InitLanguage() {
    Preferences& preferences = Preferences::Get();
    const auto wanted = preferences.HasKey(JsonKey::LanguageCode)
                            ? static_cast<game::LanguageCode>(preferences.GetInt(JsonKey::LanguageCode, -1))
                            : LanguageOfLocale(platform::Device::Get().Locale());
    // Both sources pass the same check, as a saved number can be out of range and a locale can
    // name a language that is not open: "de_DE" gives `de`, which is refused, and the game starts
    // in `en`.
    LanguageCode = check_OpenLanguageCode(wanted) ? wanted : LanguageCode::en;
    // Written back even when it came from the locale, so the system's language decides only as
    // long as nothing is saved.
    preferences.SetInt(JsonKey::LanguageCode, static_cast<int>(LanguageCode));
    TextData::Init(LanguageCode);
}

bool Main::check_OpenLanguageCode(game::LanguageCode code) {
    // Compares positions in the enum: a value inserted before `zh_tw` would become open to
    // players, and one moved behind it would be closed.
    return code >= LanguageCode::ko && code <= LanguageCode::zh_tw;
}

void Main::InitTown() {
    WorldUIManager::Instance().Init();
    InputManager::Instance().Init();
    GridManager::Instance().Init();
    CameraManager::Instance().Init();
    BuildingManager::Instance().Init();
    ShipManager::Instance().Init();
    UIManager::Instance().CloseAll(true);
    UIManager::Instance().Init();
    EnvironmentManager::Instance().Init();
    InAppManager::Instance().CheckConsumePayment();
    NotificationManager::Instance().Init();
    ADManager::Instance().Init();
    // Entering `Town` uses the camera, the buildings, the input's zoom and the world interface, so
    // their `Init` calls have to stay above this line.
    SetState(MainState::Town);
    // Nothing of the title is drawn in the town: its page (1.5 MiB at 1280 x 720) is read again if the title comes
    // back.
    ResourceManager::PutAway("Title");
    UITradeMap::BringInChart();
    BattleManager::Instance().chk_BattleShipData();
    ADManager::Instance().LoadAdMobRV();
}

void Main::SetBuildMode(const RowPtr<BuildingBaseData>& row) {
    BuildingManager& buildings = BuildingManager::Instance();
    if (!row) {
        UIManager& ui = UIManager::Instance();
        ui.Hud->PlayFadeEffect(false);
        ui.BuildingState->PlayFadeEffect(false);
        ui.OpenUI<UIBuildEdit>(UIManager::Hash("path", UIBuildEdit::Folder));
    } else if (!buildings.CheckCreateBuilding(row)) {
        // A refused building leaves before the template, the edit mode or the state is touched, so
        // the town simply goes on.
        return;
    }
    buildings.BuilderTemplate.SetBuildingData(nullptr, BuilderState::None);
    buildings.StartEditMode(row ? BuilderState::Create : BuilderState::Editor);
    SetState(MainState::Build);
}

void Main::EndBuildMode() {
    InputManager::Instance().SetInputEnable(true);
    WorldUIManager::Instance().SetActiveUIBuildingEdit(false, nullptr);
    const UIManager& ui = UIManager::Instance();
    // The HUD and the building panel are faded out only when build mode starts without a row, so
    // each is asked first and faded in only if it is out.
    if (!ui.Hud->IsFadeOn)
        ui.Hud->PlayFadeEffect(true);
    if (!ui.BuildingState->IsFadeOn)
        ui.BuildingState->PlayFadeEffect(true);
    BuildingManager::Instance().RefreshDecoCourseCheck();
    // Runs the town's whole entry again, which also shows the interface and rescales the icons.
    SetState(MainState::Town);
}

void Main::RouteBackKey() {
    UIManager& ui = UIManager::Instance();
    // One press has one receiver, tried in this order: a running story, a popup, the current
    // screen, the open building panel, the HUD. A story keeps the key even when there is no HUD to
    // pass it to.
    if (StoryManager::instance().isPlay()) {
        if (ui.Hud)
            RouteBackKeyInStory(*ui.Hud);
        return;
    }
    if (PopupManager::Instance().CheckDeviceBackKey())
        return;
    if (UIBase* screen = ui.GetUIBaseNow()) {
        // The screen decides: true lets it be closed here, false means that the press ends with it
        // and it stays open.
        if (screen->CheckDeviceBack())
            ui.CloseUI();
    } else if (ui.BuildingState && ui.BuildingState->IsActive()) {
        ui.BuildingState->SetBuilding(nullptr);
    } else if (ui.Hud) {
        ui.Hud->CheckDeviceBack();
    }
}

void Main::set_InAppLock(bool lock) {
    MyDebug::Log(Format("set_InAppLock:{0}", lock));
    set_EventSystemEnable(!lock);
    InputManager::Instance().SetInputEnable(!lock);
    LoadingManager::Instance().SetLoading(lock);
}

void Main::set_EventSystemEnable(bool enabled) {
    if (EventSystem* eventSystem = EventSystem::Current())
        eventSystem->Lock(!enabled);
}

void Main::ApplicationRestart() {
    // The order counts: the connections and routines that could still deliver something are cut
    // first, then the interface is closed, then the player's data is released, and only then does
    // the title sequence start.
    SocketManager::Instance().Disconnect();
    // A late reply must not put the old player's state into the emptied stores.
    NetManager::Instance().DropCallbacks();
    StopAllRoutines();
    StoryManager::instance().StopStory();
    // Set only around the closing of the popups, which read it to tell a restart from an ordinary
    // close.
    isRestarting = true;
    PopupManager::Instance().CloseAll();
    isRestarting = false;
    UIManager::Instance().Restart();
    LoadingManager::Instance().SetLoading(false);
    InAppManager::Instance().LogOut();
    SoundManager::Instance().Restart();
    NotificationManager::Instance().Init();
    ReleasePlayerState();
    TextureManager::Instance().Release();
    // The next login may show the notices again. `CheckPopupPackageOpen` is left alone, because it
    // counts for the whole run and not for a login.
    CheckNoticePopOpen = false;
    // Has to be last, as it opens the title within this call. `Init` moves on to `Title` by
    // itself, so the state is a later one by now and the call is not dropped as a repeat.
    SetState(MainState::Init);
}

void Main::ApplicationQuit() {
    // Only leaves a request, so the code that called this still runs to its end.
    Screen::Get().QuitRequested = true;
}

void Main::reset_IconScale(float zoom) {
    if (State < MainState::Town)
        return;
    // A zoom of 180 gives 0 / 250 + 1 = 1, a zoom of 430 gives 250 / 250 + 1 = 2, and a zoom below
    // 180 gives less than 1.
    m_vResetIconScale = Vec3((zoom - NaturalIconZoom) / ZoomPerIconSize + 1);
    BuildingManager::Instance().set_NotiIconScale(m_vResetIconScale);
    ShipManager::Instance().set_NotiIconScale(m_vResetIconScale);
    WorldUIManager::Instance().set_IconScale(m_vResetIconScale);
}

Routine Main::CheckForChange() {
    // The first reading is only the starting point and is not reported.
    orientation = CurrentOrientation();
    while (IsAlive()) {
        const DeviceOrientation current = CurrentOrientation();
        // Both ends are excluded, which relies on the enum's order. `orientation` keeps the last
        // accepted value, so Portrait, Unknown, Portrait reports nothing, while Portrait, Unknown,
        // LandscapeLeft reports one change.
        const bool isUpright = current > DeviceOrientation::Unknown && current < DeviceOrientation::FaceUp;
        if (isUpright && current != orientation) {
            orientation = current;
            OnOrientationChange(current);
        }
        co_await WaitSeconds(checkOrientationDelay);
    }
}

void Main::OnOrientationChange(DeviceOrientation changed) {
    UIManager::Instance().OnOrientationChange(changed);
}

} // namespace game
