/*
 * Gives screens their shared life cycle: parameters go in through `SetBaseData`, then `Open`
 * activates the node, runs `Init` if that is still due, and fits the safe area. While a story
 * plays the back key leads to a question instead, whose answer comes back to `PopUpResult`.
 */
#include "ui/UIBase.h"

#include "core/Main.h"
#include "core/TextData.h"
#include "engine/host/Screen.h"
#include "engine/scene/Attributes.h"
#include "story/StoryManager.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

void UIBase::Configure(const Attributes& attributes) {
    unsafeAreaY = attributes.GetBool("unsafeAreaY");
}

void UIBase::SetBaseData(std::string_view name, Hashtable parameters) {
    Name = name;
    GetNode().Name = name;
    hashtable = std::move(parameters);
}

void UIBase::Open() {
    SetActive(true);
    // An `Init` override that leaves `isInit` false is run again by the next `Open`.
    if (!isInit) {
        Init();
        reset_SafeArea();
    }
    GetNode().SetLocalScale(1);
}

bool UIBase::CheckDeviceBack() {
    return AllowBackOutsideStory();
}

void UIBase::OnClickCloseUI() {
    UIManager::Instance().CloseUI();
}

void UIBase::reset_SafeArea() {
    if (safeAreaRectTr)
        FitToSafeArea(*safeAreaRectTr, unsafeAreaY);
}

void UIBase::PopUpResult(PopupResult result, const std::any&) {
    if (result == PopupResult::Yes)
        Main::Instance().ApplicationQuit();
}

void FitToSafeArea(Node& node, bool reachBottom) {
    const Rect safe = Screen::Get().SafeArea();
    const Vec2 screen = Screen::Get().Size();
    // Anchors are fractions of the screen: an area from (0, 100) to (1000, 1900) on 1000 by 2000
    // gives (0, 0.05) and (1, 0.95). An empty area leaves them alone.
    if (!safe.IsEmpty())
        node.SetAnchors(Vec2(safe.X, reachBottom ? 0 : safe.Y) / screen, safe.Max() / screen);
}

bool AllowBackOutsideStory() {
    if (!StoryManager::instance().isPlay())
        return true;
    PopupNormal::Ask(TextData::GetText(TextCategory::Popup, 5), UIBase::PopUpResult);
    return false;
}

} // namespace game
