/*
 * Keeps a stack of screen names, and a map from each name to its one live screen. Opening a new
 * screen hides the one on top; closing takes one entry off the stack, destroys the screen if that
 * was its last entry, and reopens whatever is now on top. The HUD and the building panel are
 * loaded once by `Init` and never enter the stack this way.
 */
#include "ui/UIManager.h"

#include "core/Define.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/host/Screen.h"
#include "engine/tween/Tween.h"
#include "shell/hud/UIHud.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/InputManager.h"
#include "town/edit/UIBuildEdit.h"
#include "town/panel/UIBuildingState.h"
#include "ui/UIBase.h"

namespace game {
namespace {

constexpr float FadeSeconds = 1;
constexpr float WideAspect = 9.0f / 16;

template <class Screen>
void OpenResident(Handle<Screen>& screen, Node& parent, std::string_view folder) {
    // A live instance is reused and just opened again.
    if (!screen)
        screen = ResourceManager::Instance().LoadPrefabs<Screen>(PrefabsType::UI, &parent, folder);
    if (screen)
        screen->Open();
}

} // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::OnCreate() {
    RectTrCanvas = &GetNode();
    CanvasScaler = GetNode().Get<Canvas>();
}

void UIManager::Init() {
    Singleton::Init();
    RefreshResolution();
    OpenResident(Hud, *UiRectTr, "Hud");
    OpenResident(BuildingState, *UiRectTr, "Building");
}

void UIManager::Restart() {
    // No refresh is asked for: with the stack empty it would open the HUD, which is destroyed just
    // below.
    CloseAll(false);
    uiScrollPosSaveDic.clear();
    if (Hud)
        Hud->GetNode().Destroy();
    if (BuildingState)
        BuildingState->GetNode().Destroy();
}

void UIManager::OpenUI(std::string_view screenName, Hashtable hashtable, Node* parent) {
    const std::string name(screenName);
    MyDebug::Log("OpenUI:" + name);
    if (Hud && name != TypeName<UIHud>())
        CancelPlacement();
    // A name that is stacked already gets a second entry but no second object. This call's
    // `hashtable` and `parent` go unused then, and the screen keeps the parameters it was first
    // opened with.
    if (UIBase* stacked = GetUIBase(name)) {
        uiStack.push_back(name);
        return stacked->Open();
    }

    const std::string folder = hashtable.Get<std::string>("path");
    Node* node =
        ResourceManager::Instance().LoadPrefabs(PrefabsType::UI, parent ? parent : UiRectTr.Get(), name, folder);
    UIBase* screen = node ? node->Get<UIBase>() : nullptr;
    if (node && !screen) {
        Faults::Report(ResourceManager::TemplatePath(PrefabsType::UI, name, folder), "its root is no screen");
        node->Destroy();
    }
    if (screen) {
        // This has to come before the push below, after which `GetUIBaseNow` would return the new
        // screen instead of the covered one.
        if (UIBase* covered = GetUIBaseNow())
            covered->SetActive(false);
        uiBaseDic[name] = screen;
        uiStack.push_back(name);
        // The screen is registered and has its parameters before it opens, so code that runs
        // inside `Open` can read `hashtable` and finds this screen on top.
        screen->SetBaseData(name, std::move(hashtable));
        Guard(name, [&] { screen->Open(); });
    }
    RefreshInfo();
}

void UIManager::CancelPlacement() {
    BuildingManager& buildings = BuildingManager::Instance();
    if (buildings.SelectBuilding && buildings.BuilderTemplate.BuilderState != BuilderState::None &&
        Main::Instance().State == MainState::Build)
        buildings.SelectBuilding->SetBuildingModeCmd(BuildCommand::Cancel);
}

void UIManager::OpenUI() {
    if (UIBase* top = GetUIBaseNow()) {
        Guard(top->Name, [&] { top->Open(); });
        RefreshInfo();
    }
}

void UIManager::CloseUI() {
    if (!uiStack.empty()) {
        const std::string name = uiStack.back();
        uiStack.pop_back();
        UIBase* screen = GetUIBase(name);
        // From [A, B, A], closing leaves [A, B]: A still has an entry, so it is just hidden, and B
        // reopens. Closing again leaves [A]: B has none left, so it is erased and closed, and A
        // reopens. From [A, A], the one object is hidden and then shown again by `OpenUI`.
        if (std::ranges::count(uiStack, name) == 0) {
            uiBaseDic.erase(name);
            if (screen)
                Guard(name, [&] { screen->Close(); });
        } else if (screen) {
            screen->SetActive(false);
        }
        OpenUI();
    }
    RefreshInfo();
}

void UIManager::CloseAll(bool bRefresh) {
    uiStack.clear();
    // The map is emptied before the first `Close`, so a screen that opens or closes others on its
    // way out can't change the map being walked.
    for (const auto& entry : std::exchange(uiBaseDic, {})) {
        if (UIBase* screen = entry.second)
            Guard(entry.first, [&] { screen->Close(); });
    }
    if (bRefresh)
        RefreshInfo();
}

UIBase* UIManager::GetUIBase(std::string_view name) const {
    return ValueOr(uiBaseDic, std::string(name));
}

UIBase* UIManager::GetUIBaseNow() const {
    return uiStack.empty() ? nullptr : GetUIBase(uiStack.back());
}

UIBase* UIManager::ScreenOverTown() const {
    UIBase* screen = GetUIBaseNow();
    return screen && screen->Name != TypeName<UIBuildEdit>() ? screen : nullptr;
}

void UIManager::RefreshInfo() {
    InputManager::Instance().RefreshInputEnable();
    if (uiStack.empty() && Hud)
        Hud->Open();
}

void UIManager::SetScrollPos(std::string_view uiName, Vec2 scrollPos) {
    uiScrollPosSaveDic[std::string(uiName)] = scrollPos;
}

Vec2 UIManager::GetScrollPos(std::string_view uiName) const {
    return ValueOr(uiScrollPosSaveDic, std::string(uiName), Vec2(0));
}

void UIManager::SetFade() {
    // An earlier fade is finished before black is set, so that it doesn't go on tinting the image
    // alongside the new one.
    Tweens::Complete(*m_darkImg);
    m_darkImg->Color = Color::Black();
    Tweens::Tint(*m_darkImg, Define::FadeColor, FadeSeconds);
}

void UIManager::OnOrientationChange(DeviceOrientation) {
    if (Hud)
        Hud->OnResized();
    // Walks a copy, since an `OnResized` override may open or close screens and so change the map.
    // The handle is tested because a screen may be gone by its turn.
    for (const auto& [name, screen] : OrderedMap<std::string, Handle<UIBase>>(uiBaseDic)) {
        if (screen)
            screen->OnResized();
    }
}

void UIManager::RefreshResolution() {
    const Vec2 screen = Screen::Get().Size();
    // Height over width: 1080 / 1920 is 0.5625, exactly the limit, and gives 1; 1080 / 1440 is
    // 0.75 and gives 0.
    CanvasScaler->Match = screen.y / screen.x <= WideAspect ? 1.0f : 0.0f;
}

} // namespace game
