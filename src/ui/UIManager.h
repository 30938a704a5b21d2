#pragma once

#include "core/DeviceOrientation.h"
#include "core/Singleton.h"
#include "engine/canvas/Image.h"
#include "ui/Hashtable.h"

#include <map>

namespace engine {
class Canvas;
} // namespace engine

namespace game {

class UIBase;
class UIBuildingState;
class UIHud;

/// The stack of full screens, and the two that stand outside it: the HUD and the building panel.
class UIManager : public Singleton<UIManager> {
public:
    /// The canvas root, and its layers for screens, the story's widgets and the quit question.
    Handle<Node> RectTrCanvas;
    Bound<Node> UiRectTr{this, "Screens"};
    Bound<Node> m_TutoUiRectTr{this, "StoryWidgets"};
    Bound<Node> m_AppQuitTr{this, "QuitQuestion"};
    /// Both are empty until the town starts, and again after a restart.
    Handle<UIHud> Hud;
    Handle<UIBuildingState> BuildingState;

    /// Builds a screen's parameters from keys and values in turn. "path" names the folder of its template.
    static Hashtable Hash() { return {}; }
    template <class Value, class... Rest>
    static Hashtable Hash(std::string_view key, Value value, Rest... rest) {
        Hashtable table = Hash(std::move(rest)...);
        table.Set(key, std::move(value));
        return table;
    }

    /// Opens the screen on top of the others. One that is on the stack already is pushed once more and reopened.
    template <class T>
    void OpenUI(Hashtable hashtable = {}, Node* parent = nullptr) {
        OpenUI(TypeName<T>(), std::move(hashtable), parent);
    }
    void OpenUI(std::string_view screenName, Hashtable hashtable, Node* parent = nullptr);
    /// Opens the top screen again.
    void OpenUI();
    void CloseUI();
    void CloseAll(bool bRefresh);

    UIBase* GetUIBase(std::string_view name) const;
    UIBase* GetUIBaseNow() const;
    /// The top screen, unless it is the placement's, which leaves the town and the HUD in view and in reach.
    UIBase* ScreenOverTown() const;
    int get_UIStackCount() const { return static_cast<int>(uiStack.size()); }
    /// Switches the town's input to suit the stack, and shows the HUD when the stack is empty.
    void RefreshInfo();

    void SetScrollPos(std::string_view uiName, Vec2 scrollPos);
    Vec2 GetScrollPos(std::string_view uiName) const;
    void ClearScrollPos() { uiScrollPosSaveDic.clear(); }

    /// Fades in from black.
    void SetFade();
    void OnOrientationChange(DeviceOrientation orientation);
    void RefreshResolution();

    void Init() override;
    void Restart();

    /// Puts back the building that is being placed or moved in build mode, if there is one.
    static void CancelPlacement();

private:
    void OnCreate() override;
    void Update() override { RefreshResolution(); }

    OrderedMap<std::string, Handle<UIBase>> uiBaseDic;
    std::map<std::string, Vec2> uiScrollPosSaveDic;
    std::vector<std::string> uiStack;
    Handle<Canvas> CanvasScaler;
    Bound<Image> m_darkImg{this, "Fade"};
};

} // namespace game
