/*
 * Runs a hidden menu that is drawn over the game, with a log window and a frame-time display.
 * Update reads the stroke, moves waiting messages into the log and decides whether the overlay is
 * on; the overlay then calls Draw, which shows what debugState selects. Buttons are handled while
 * they are drawn, so a click changes debugState or a switch in the middle of Draw. Log lines from
 * other threads pass through the inbox, and myLog is changed only when Update empties it or Log is
 * called.
 */
#include "core/DebugManager.h"

#include "base/Unicode.h"
#include "core/Main.h"
#include "core/MyDebug.h"
#include "core/Settings.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/overlay/Overlay.h"
#include "net/URLData.h"

#include <mutex>

namespace game {
namespace {

constexpr int GridSide = 3;
constexpr std::size_t MinSequenceLength = 3;
constexpr std::size_t MaxSequenceLength = 12;

constexpr float Margin = 20;
constexpr float Gap = 10;
constexpr int btnWidNum = 3;
/// What the screen's size is divided by.
constexpr int btnHeiNum = 7;
constexpr int FontDivisor = 25;
constexpr float ScrollBarDivisor = 20;
constexpr int m_MaxInputTextCount = 4;
constexpr Color guiColor{0, 1, 0, 1};

constexpr float FrameTimeSmoothing = 0.1f;
constexpr int LongestLog = 5000;
constexpr int LogLengthAfterCut = 4000;

/// From 1 at the bottom left to 9 at the top right.
int GetTouchIndex(Vec2 position) {
    // Integer division can leave a remainder strip at the far edge: on a width of 1000 a third is
    // 333, so 999 gives 3 and is clamped to 2. The max keeps a tiny screen from dividing by zero.
    const auto third = [](float coordinate, int size) {
        return std::clamp(ToInt(coordinate) / std::max(size / GridSide, 1), 0, GridSide - 1);
    };
    return third(position.x, Screen::Get().Width) + GridSide * third(position.y, Screen::Get().Height) + 1;
}

} // namespace

/// Any thread may log; the messages wait here for the main thread.
struct DebugManager::Inbox {
    void Add(std::string_view message) {
        const std::scoped_lock lock(Mutex);
        Messages.emplace_back(message);
    }
    std::vector<std::string> Take() {
        const std::scoped_lock lock(Mutex);
        // Empties the list in one step under the lock, so the caller works through the messages
        // without holding up threads that log.
        return std::exchange(Messages, {});
    }

    std::mutex Mutex;
    std::vector<std::string> Messages;
};

void DebugManager::OnCreate() {
    inbox_ = std::make_shared<Inbox>();
    overlay_ = &GetNode().Add<Overlay>();
    overlay_->SetEnabled(false);
    overlay_->Drawing.Add(this, [this] { Draw(); });
}

// Cells drawn before the change are dropped, so they cannot count towards what the sequence does
// under the new type.
void DebugManager::set_DebugCheckType(DebugCheckType type) {
    m_DebugCheckType = type;
    if (type == DebugCheckType::DebugMode)
        m_bLiveServer = URLData::ProductVersion;
    passwrod.clear();
}

void DebugManager::set_DebugState(DebugState state) {
    debugState = state;
    base::Log::Warning(Format("set_DebugState:{0}", state));
}

void DebugManager::Log(std::string_view message) {
    myLog = Format("{0}\n{1}", message, myLog);
    // Lengths count UTF-16 units, while resize needs the byte size of the kept prefix. The newest
    // text is in front, so the cut drops the oldest. Cutting to 4000 rather than 5000 leaves room,
    // so that not every further message needs a cut.
    if (Utf16Length(myLog) > LongestLog)
        myLog.resize(Utf16Prefix(myLog, LogLengthAfterCut).size());
}

void DebugManager::Update() {
    InputPassword();
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021.
    if (m_bShowFps)
        deltaTime += (Time::Delta - deltaTime) * FrameTimeSmoothing;
    for (const std::string& message : inbox_->Take())
        Log(message);
    overlay_->SetEnabled(m_bShowFps || debugState != DebugState::None);
}

void DebugManager::InputPassword() {
    // With m_bDebugMode on, strokes are read even where the check type is None.
    if (m_DebugCheckType == DebugCheckType::None && !m_bDebugMode)
        return;
    const std::vector<Touch>& touches = Input::Get().Touches();
    if (touches.empty() || !touches.front().IsDown()) {
        // The stroke is judged when the finger lifts, and the exchange empties it so that it
        // counts once. Idle frames come here too, with an empty stroke that the length check
        // rejects.
        const std::string stroke = std::exchange(passwrod, {});
        if (stroke.size() >= MinSequenceLength && stroke == Settings::Get().DebugUnlockSequence)
            AcceptPassword();
        return;
    }
    // One digit too many is kept, so that a stroke that goes on past the sequence does not match.
    const auto cell = static_cast<char>('0' + GetTouchIndex(touches.front().Position));
    // A finger that rests in a cell adds its digit once, so 1, 1, 2, 2, 3 is kept as "123". A
    // sequence with the same digit twice in a row can therefore not be drawn.
    if (!passwrod.ends_with(cell) && passwrod.size() <= MaxSequenceLength)
        passwrod += cell;
}

void DebugManager::AcceptPassword() {
    if (m_DebugCheckType == DebugCheckType::PassServerCheck) {
        Main::Instance().passServerCheck = true;
        MyDebug::LogError("Pass Server Check");
    } else {
        set_DebugState(DebugState::Menu);
    }
}

// A screen of 680 by 350 gives buttons of 200 by 50, five to a column, and lastBtn 14. At least
// one button per column is kept because the menu divides by divHeiNum. A new layout also resets a
// font size that was typed in.
void DebugManager::init_DebugWindow() {
    const Screen& screen = Screen::Get();
    laidOutFor_ = screen.Size();
    rectWid = laidOutFor_.x - 2 * Margin;
    rectHei = laidOutFor_.y - 2 * Margin;
    buttonWid = (rectWid - Gap * (btnWidNum + 1)) / btnWidNum;
    buttonHei = std::floor(laidOutFor_.y / btnHeiNum);
    divHeiNum = std::max(1, ToInt((rectHei - Gap) / (Gap + buttonHei)));
    lastBtn = btnWidNum * divHeiNum - 1;
    m_FontSize = screen.Height / FontDivisor;
    m_FontSizeText = std::to_string(m_FontSize);
}

void DebugManager::Draw() {
    const Screen& screen = Screen::Get();
    // laidOutFor_ starts at zero, so the first drawing computes the layout before anything below
    // uses it.
    if (laidOutFor_ != screen.Size())
        init_DebugWindow();

    if (debugState != DebugState::None) {
        overlay_->CaptureTouches();
        overlay_->SetStyle(guiColor, m_FontSize);
        debugState == DebugState::Menu ? draw_MenuBtnWindow() : draw_DebugLogWindow();
    }
    // Switching the display on sets deltaTime to 0, so nothing is shown, and nothing divided by
    // zero, until Update has measured a frame.
    if (m_bShowFps && deltaTime > 0) {
        const int fontSize = screen.Height / FontDivisor;
        overlay_->SetStyle(Color::White(), fontSize);
        overlay_->Label({0, 0, laidOutFor_.x, static_cast<float>(fontSize)},
                        Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, Time::Scale / deltaTime));
    }
}

void DebugManager::draw_MenuBtnWindow() {
    overlay_->Box({Margin, Margin, rectWid, rectHei});
    for (int slot = 0; slot <= lastBtn; ++slot) {
        // Slots fill a column from top to bottom before the next one: with five to a column, slot
        // 7 is column 1, row 2. Both operations must stay in integers.
        const Vec2 cell(slot / divHeiNum, slot % divHeiNum);
        const Vec2 corner = Margin + Gap + cell * Vec2(buttonWid + Gap, buttonHei + Gap);
        make_DebugButton(slot, {corner.x, corner.y, buttonWid, buttonHei});
    }
}

void DebugManager::draw_DebugLogWindow() {
    const Rect area{Margin, Margin, rectWid, rectHei - buttonHei};
    overlay_->Box(area);
    overlay_->ScrollText(area, myLog, laidOutFor_.x / ScrollBarDivisor);
    if (overlay_->Button({area.Max().x - buttonWid, area.Max().y, buttonWid, buttonHei}, "Back"))
        set_DebugState(DebugState::Menu);
}

void DebugManager::make_DebugButton(int slot, const Rect& rect) {
    const std::string caption = get_BtnName(slot);
    if (caption.empty())
        return;
    if (slot == lastBtn || static_cast<DebugBtnType>(slot) != DebugBtnType::FontSize) {
        if (overlay_->Button(rect, caption))
            set_BtnEvent(slot);
        return;
    }
    const float half = rect.Width / 2;
    overlay_->Box({rect.X, rect.Y, half, rect.Height}, caption);
    if (overlay_->TextField({rect.X + half, rect.Y, half, rect.Height}, m_FontSizeText, m_MaxInputTextCount))
        m_FontSize = ParseInt(m_FontSizeText).value_or(0);
}

std::string DebugManager::get_BtnName(int slot) const {
    // "Close" is tested before the types because the numbers can coincide: with two buttons to a
    // column lastBtn is 5, which is also ServerChange.
    if (slot == lastBtn)
        return "Close";
    switch (static_cast<DebugBtnType>(slot)) {
    case DebugBtnType::FPS:
        return Format("FPS:{0}", m_bShowFps);
    case DebugBtnType::DebugLog:
        return "DebugLog";
    case DebugBtnType::FontSize:
        return "FontSize";
    case DebugBtnType::OnOffLog:
        return Format("Log:{0}", m_bOnOffLog);
    case DebugBtnType::DebugMode:
        return Format("DebugMode:{0}", m_bDebugMode);
    case DebugBtnType::ServerChange:
        return Format("IsLive:{0}", m_bLiveServer);
    default:
        return {};
    }
}

void DebugManager::set_BtnEvent(int slot) {
    if (slot == lastBtn)
        return set_DebugState(DebugState::None);
    switch (static_cast<DebugBtnType>(slot)) {
    case DebugBtnType::FPS:
        deltaTime = 0;
        m_bShowFps = !m_bShowFps;
        break;
    case DebugBtnType::DebugLog:
        set_DebugState(DebugState::DebugLogWindow);
        break;
    case DebugBtnType::OnOffLog:
        SwitchLog(!m_bOnOffLog);
        break;
    case DebugBtnType::DebugMode:
        m_bDebugMode = !m_bDebugMode;
        break;
    case DebugBtnType::ServerChange:
        m_bLiveServer = !m_bLiveServer;
        // The channel must be set before the restart, since Define::FileDownPath chooses the
        // download folder by it.
        URLData::ProductVersion = m_bLiveServer;
        set_DebugState(DebugState::None);
        Main::Instance().ApplicationRestart();
        break;
    default:
        break;
    }
}

void DebugManager::SwitchLog(bool on) {
    m_bOnOffLog = on;
    base::Log::SetEnabled(on);
    MyDebug::debugging = on;
    // Ending the old subscription first keeps a message from being collected twice. The callback
    // holds its own share of the inbox and does not touch this object, so it can run on any
    // thread.
    subscription_.reset();
    if (on)
        subscription_ = base::Log::Subscribe([inbox = inbox_](LogLevel, std::string_view text) { inbox->Add(text); });
}

} // namespace game
