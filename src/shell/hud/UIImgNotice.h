#pragma once

#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "ui/UIBase.h"

namespace game {

/// A scroll view that tells of its drags, for an owner that snaps it to pages.
class PageStrip : public ScrollView {
public:
    Event<> DragBegan;
    Event<> DragEnded;

    /// 0 on the first page, 1 on the last.
    float Value() const { return NormalizedPosition().x; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float) override {}
};

/// The server's running notices, as a strip of pictures that pages by itself. Open it with the path `UIOption::Folder`.
class UIImgNotice : public UISingleton<UIImgNotice> {
public:
    /// The saved setting with the day of the month on which the player does not want to see the notices again.
    static std::string HiddenDayKey();

    void Init() override;
    void Close() override;

private:
    void Update() override;
    void SetPageNotice();
    void InitPage(int pageCount);
    void TurnTo(int page);
    /// The lowest or the highest of the pages that are more than a tenth in view; the first if there is none.
    int GetStepPos(bool ascending) const;
    void EndDrageEvent();
    void ResposeToggleDontShowToday();

    Bound<PageStrip> strip_{this, "Strip"};
    BoundList<Toggle> Lst_TogglePage{this, "TogglePage"};
    Bound<Toggle> NotShowMoreTodayToggle{this, "NotShowMoreTodayToggle"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<CustomButton> BtnBgClose{this, "BtnBgClose"};

    int SIZE = 0;
    /// The strip's value from one page to the next.
    float StepSpacing = 0;
    float TargetPos = 0;
    float startBarValue = 0;
    float passedAutoDragTime = 0;
};

} // namespace game
