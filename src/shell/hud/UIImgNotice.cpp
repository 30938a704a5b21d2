/*
 * Builds pages for the running notices, then moves the strip in two ways: by the player's drag and
 * by a timer. Both end in TurnTo, which only sets TargetPos and the page toggles; Update then
 * glides the strip there over the next frames. A drag suspends Update, and its end picks a page by
 * comparing the strip with startBarValue. The tick box saves the day of the month under a key that
 * contains the user's id.
 */
#include "shell/hud/UIImgNotice.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/NoticeData.h"
#include "engine/prefs/Preferences.h"
#include "shell/hud/UINoticeListItem.h"
#include "town/InputManager.h"

namespace game {
namespace {

constexpr float AutoDragTime = 5;
/// In pages.
constexpr float PageReach = 0.9f;
/// The share of the remaining way that the strip covers in a frame.
constexpr float Glide = 0.1f;

} // namespace

REGISTER_COMPONENT(PageStrip);
REGISTER_COMPONENT(UIImgNotice);

void PageStrip::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    DragBegan.Invoke();
}

void PageStrip::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Ends the scroll view's own momentum, which would otherwise pull against the glide in Update.
    StopMovement();
    DragEnded.Invoke();
}

std::string UIImgNotice::HiddenDayKey() {
    return Format(Define::OpenNoticeDay, UserDataManager::Instance().UserID);
}

void UIImgNotice::Init() {
    UIBase::Init();
    BtnBgClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    strip_->Elastic = false;
    strip_->DragBegan.Add(this, [this] { startBarValue = strip_->Value(); });
    strip_->DragEnded.Add(this, [this] { EndDrageEvent(); });
    // Restores the saved tick before the listener below is attached, so that restoring cannot run
    // the handler and write today's day.
    SetPageNotice();
    NotShowMoreTodayToggle->OnValueChanged.Add(this, [this](bool) { ResposeToggleDontShowToday(); });
}

void UIImgNotice::Close() {
    UIBase::Close();
    InputManager::Instance().RefreshInputEnable();
}

void UIImgNotice::SetPageNotice() {
    Node& pages = strip_->Content();
    for (const auto& notice : TableDataManager::Instance().GetNoticeDataList()) {
        if (!notice->IsRunning())
            continue;
        if (auto* page = ResourceManager::Instance().LoadPrefabs<UINoticeListItem>(PrefabsType::ListItem, &pages))
            page->Set_Config(*notice);
    }
    InitPage(pages.ChildCount());
    NotShowMoreTodayToggle->SetIsOn(Preferences::Get().GetInt(HiddenDayKey()) != 0);
}

void UIImgNotice::InitPage(int pageCount) {
    SIZE = pageCount;
    // With 5 pages the step is 0.25. A single page gets 0, which avoids a division by zero.
    StepSpacing = SIZE > 1 ? 1 / static_cast<float>(SIZE - 1) : 0;
    for (int i = 0; i < Lst_TogglePage.Count(); ++i)
        Lst_TogglePage[i]->GetNode().SetActive(i < SIZE);
    TurnTo(0);
}

void UIImgNotice::TurnTo(int page) {
    passedAutoDragTime = 0;
    TargetPos = StepSpacing * static_cast<float>(page);
    for (int i = 0; i < Lst_TogglePage.Count(); ++i)
        Lst_TogglePage[i]->SetIsOn(i == page);
}

int UIImgNotice::GetStepPos(bool ascending) const {
    for (int i = 0; i < SIZE; ++i) {
        const int page = ascending ? i : SIZE - 1 - i;
        // With 5 pages the reach is 0.225. At 0.30 the lowest match is page 1 (0.05 away) and the
        // highest is page 2 (0.20 away), so a short drag forward from page 1 already turns the
        // page. The reach is less than a step, so a strip at rest matches only its own page.
        if (std::abs(strip_->Value() - StepSpacing * static_cast<float>(page)) < PageReach * StepSpacing)
            return page;
    }
    return 0;
}

void UIImgNotice::EndDrageEvent() {
    TurnTo(GetStepPos(strip_->Value() <= startBarValue));
}

void UIImgNotice::Update() {
    if (strip_->IsDragging() || SIZE < 2)
        return;
    passedAutoDragTime += Time::Delta;
    // Wraps from the last page to the first. The check of SIZE above also keeps the remainder from
    // dividing by zero when there are no pages.
    if (passedAutoDragTime >= AutoDragTime)
        TurnTo((GetStepPos(true) + 1) % SIZE);
    strip_->SetHorizontalNormalizedPosition(Lerp(strip_->Value(), TargetPos, Glide));
}

void UIImgNotice::ResposeToggleDontShowToday() {
    Preferences& preferences = Preferences::Get();
    if (NotShowMoreTodayToggle->IsOn()) {
        preferences.SetInt(HiddenDayKey(), TimeManager::Now().Day());
        preferences.Flush();
    } else {
        preferences.DeleteKey(HiddenDayKey());
    }
}

} // namespace game
