#pragma once

#include "engine/scene/Scene.h"
#include "ui/CustomButton.h"
#include "ui/Hashtable.h"
#include "ui/PopupResult.h"

namespace game {

/// The base of every full screen. `UIManager` makes it from the template of its class's name, and destroys it when it
/// leaves the stack. A node named "SafeArea" is fitted to the device's safe area; with `unsafeAreaY`, down to the edge.
class UIBase : public Component {
public:
    std::string Name;
    /// What the screen was opened with.
    Hashtable hashtable;

    bool IsActive() const { return GetNode().ActiveSelf(); }

    virtual void SetBaseData(std::string_view name, Hashtable parameters);
    /// Runs again each time the screen is uncovered; the first time, it calls `Init`.
    virtual void Open();
    virtual void Init() { isInit = true; }
    virtual void Refresh() {}
    virtual void Close() { GetNode().Destroy(); }
    /// True lets the back key close the screen.
    virtual bool CheckDeviceBack();
    /// Closes whichever screen is on top.
    virtual void OnClickCloseUI();
    virtual void SetActive(bool active) { GetNode().SetActive(active); }
    virtual void Show() { GetNode().SetActive(true); }
    virtual void Hide() { GetNode().SetActive(false); }

    void OnResized() override { reset_SafeArea(); }
    void reset_SafeArea();
    void Configure(const Attributes& attributes) override;

    /// The answer to the quit question.
    static void PopUpResult(PopupResult result, const std::any& param);

protected:
    bool isInit = false;

private:
    Bound<Node> safeAreaRectTr{this, "SafeArea", Binding::Optional};
    bool unsafeAreaY = false;
};

/// A screen that other code reaches directly.
template <class T>
class UISingleton : public UIBase {
public:
    /// Null when no such screen is open; it is never created here.
    static T* Instance() { return _instance; }
    static void SetInstance(T* instance) { _instance = instance; }

protected:
    /// An override calls this too.
    void OnCreate() override {
        if (!_instance)
            _instance = static_cast<T*>(this);
    }

private:
    static inline Handle<T> _instance;
};

/// Anchors the node to the device's safe area, or down to the screen's bottom edge.
void FitToSafeArea(Node& node, bool reachBottom);

/// While a story plays the back key may only ask whether to quit: this asks, and answers false. Otherwise true.
bool AllowBackOutsideStory();

} // namespace game
