#pragma once

#include "base/Log.h"
#include "core/Singleton.h"

namespace engine {
class Overlay;
}

namespace game {

/// What the unlock sequence does on the current screen.
NAMED_ENUM(DebugCheckType, None, PassServerCheck, DebugMode);
NAMED_ENUM(DebugState, None, Menu, DebugLogWindow);

/// The testers' hidden menu, opened by drawing a secret stroke over a 3 x 3 grid of the screen.
class DebugManager : public Singleton<DebugManager> {
public:
    void set_DebugCheckType(DebugCheckType type);
    void set_DebugState(DebugState state);
    DebugState GetDebugState() const { return debugState; }

    /// Puts a message at the top of the log window.
    void Log(std::string_view message);
    const std::string& CollectedLog() const { return myLog; }

private:
    enum class DebugBtnType { FPS, DebugLog, FontSize, OnOffLog, DebugMode, ServerChange, Max };
    struct Inbox;

    void OnCreate() override;
    void Update() override;

    void InputPassword();
    void AcceptPassword();

    void init_DebugWindow();
    void Draw();
    void draw_MenuBtnWindow();
    void draw_DebugLogWindow();
    void make_DebugButton(int slot, const Rect& rect);
    std::string get_BtnName(int slot) const;
    void set_BtnEvent(int slot);
    void SwitchLog(bool on);

    Handle<Overlay> overlay_;
    DebugCheckType m_DebugCheckType = DebugCheckType::None;
    DebugState debugState = DebugState::None;

    /// The cells of the stroke so far, as digits.
    std::string passwrod;

    bool m_bShowFps = false;
    bool m_bOnOffLog = false;
    bool m_bDebugMode = false;
    bool m_bLiveServer = false;
    float deltaTime = 0;

    Vec2 laidOutFor_{0};
    int m_FontSize = 0;
    std::string m_FontSizeText;
    float rectWid = 0, rectHei = 0;
    float buttonWid = 0, buttonHei = 0;
    /// Buttons in a column, and the slot of "Close".
    int divHeiNum = 0;
    int lastBtn = 0;

    std::string myLog;
    std::shared_ptr<Inbox> inbox_;
    base::Log::Subscription subscription_;
};

} // namespace game
