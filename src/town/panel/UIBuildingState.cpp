// What the building panel shows. Its buttons' actions are in BuildingCommands.cpp.

#include "town/panel/UIBuildingState.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

constexpr float FadeSeconds = 0.1f;
constexpr float PictureSize = 200;

std::string CommonText(int idx) {
    return TextData::GetText(TextCategory::Common, idx);
}

std::string MarketText(int idx) {
    return TextData::GetText(TextCategory::Market, idx);
}

std::string Times(std::int64_t count, bool isShort = false) {
    const std::string text = Format("x{0}", count);
    return isShort ? TextData::GetColorText(TextData::ColorCodes[1], text) : text;
}

std::string WithDuration(std::string_view caption, TimeSpan duration) {
    return Format(TextData::Formats[10], caption, TimeManager::GetTimeText(duration, true));
}

// A value of 12.34 is written as "12.3 %".
std::string Percentage(std::string_view caption, float percent) {
    return Format(TextData::Formats[6], caption, Format("{0:0.0} %", percent));
}

} // namespace

REGISTER_COMPONENT(UIBuildingState);

void UIBuildingState::Open() {
    UISingleton::Open();
    // Opened but hidden; it shows once SetBuilding has a building for it.
    SetActive(false);
}

void UIBuildingState::Init() {
    UISingleton::Init();
    BtnClose->AddOnPointClick([this] { SetBuilding(nullptr); });
    // The values of BtnCommand double as indexes into the buttons. Each handler keeps its own copy
    // of the number.
    for (int command = 0; command < Max; ++command)
        BtnCommands[command]->AddOnPointClick([=, this] { OnClickCommand(static_cast<BtnCommand>(command)); });
    const int freeMinutes = TableDataManager::Instance().GetConstValue(ConstValueKind::SpecialDecoFreeExtendTime);
    TxtCommands[FreeExtend]->SetText(WithDuration(MarketText(99), TimeSpan::FromMinutes(freeMinutes)));
}

const BuildingDataPtr& UIBuildingState::Record() const {
    // Needs a living TargetBuilding, so callers test that first.
    return TargetBuilding->BuildingData;
}

void UIBuildingState::SetBuilding(Building* target) {
    TargetBuilding = target;
    // The null test must stay first, because Record() goes through the target. Records of other
    // item types close the panel too.
    if (!target || (Record()->ItemType != ItemType::Builds && Record()->ItemType != ItemType::Decos)) {
        isUpdate = false;
        return SetActive(false);
    }
    // This may still leave the panel hidden, depending on the time kind. FollowTimer calls it
    // directly and so redraws without the sound below.
    SetTimeKind(Record()->TimeKind, Record()->KindEndTime);
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::common_pop);
}

void UIBuildingState::PlayFadeEffect(bool isOn) {
    IsFadeOn = isOn;
    // Input is blocked as soon as a fade-in begins, and let through as soon as a fade-out begins,
    // not when it ends.
    fadeGroup_->BlocksRaycasts = isOn;
    // Two fades at once would both write the alpha, so the old one is stopped first.
    fade_.Stop();
    fade_ = StartRoutine(Fade(isOn ? 1 : 0));
}

Routine UIBuildingState::Fade(float alpha) {
    // Starting from the present alpha lets a fade turn round halfway without a jump.
    const float from = fadeGroup_->Alpha;
    for (float elapsed = 0; elapsed < FadeSeconds; elapsed += Time::UnscaledDelta) {
        fadeGroup_->Alpha = Lerp(from, alpha, elapsed / FadeSeconds);
        co_await NextFrame();
    }
    // The loop ends short of the full share: with frames of 0.04 s the last step is at 0.8, so the
    // final value is set here.
    fadeGroup_->Alpha = alpha;
}

void UIBuildingState::SetTimeKind(TimeKind timeKind, DateTime kindEndTime) {
    timer_.Show(timeKind, kindEndTime);
    const bool isIdle = timeKind == TimeKind::Wait;
    SetActive(isIdle || timeKind == TimeKind::InProgress);
    if (!IsActive())
        return;

    const RowPtr<BuildingBaseData>& row = Record()->BaseData;
    TxtBuildingName->SetText(row->GetItemTypeName());
    ImgBuilding->SetSprite(row->GetMarketIcon());
    ImgBuilding->SetNativeSize();
    Util::ResizeImage(*ImgBuilding, PictureSize, PictureSize);

    // Empty for a decoration. SetBuilding lets only the two item types in, which is why the other
    // branch below can take the row as a decoration's.
    const auto producer = row.As<BuildingTableData>();
    isUpdate = !isIdle;
    ObjBuildingInfo->SetActive(static_cast<bool>(producer));
    ObjDecoInfo->SetActive(!producer);
    ObjProductionTime->SetActive(producer && isIdle);
    // All buttons go off first; the methods called below turn on those they offer.
    for (CustomButton* button : BtnCommands)
        button->GetNode().SetActive(false);
    if (producer)
        ShowProduction(*producer, isIdle);
    else
        RefreshDecoInfo(*row.As<DecoTableData>());
    // Must follow RefreshDecoInfo, because ShowSkill can turn isUpdate on for a record that is
    // idle.
    ObjWorkingTime->SetActive(isUpdate);
    RefreshImmediateCompletePrice();
}

void UIBuildingState::Offer(BtnCommand command) {
    BtnCommands[command]->GetNode().SetActive(true);
}

// The icon goes by the count, the wording by `isFree`. A run that lacks an input priced at 0
// therefore shows the figure 0 without an icon, and is not called free.
void UIBuildingState::ShowPrice(BtnCommand command, const ItemData& price, bool isFree) {
    ImgCommandPrices[command]->SetSprite(price.GetSprite());
    ImgCommandPrices[command]->GetNode().SetActive(price.Cnt > 0);
    // The gold of a start is written in plain digits; every other price is marked in thousands.
    const std::string_view figure = command == Possible ? "{0}" : TextData::CommaFormat;
    TxtCommandPrices[command]->SetText(isFree ? CommonText(17) : Format(figure, price.Cnt));
}

void UIBuildingState::ShowProduction(const BuildingTableData& row, bool isIdle) {
    ImgProduciton->SetSprite(row.ProductItem.GetSprite());
    TxtProduction->SetText(Times(row.GetUserProductCnt(*Record())));
    TxtExp->SetText(Times(row.ProductExp));
    // Comes before the input slots, because OfferStart renews production_, which the first slot
    // reads for its colour.
    if (isIdle)
        OfferStart(row);
    else
        OfferBoosts(row);

    ObjNeedItems[0]->SetActive(row.NeedDevPoint.Cnt != 0);
    TxtNeedItems[0]->SetText(Times(row.NeedDevPoint.Cnt, isIdle && production_.Has(ProductionState::NotEnoughDevExp)));
    for (int slot = 1; slot < ObjNeedItems.Count(); ++slot) {
        // Slot 0 holds the DevExp need, so slot 1 shows input 0, slot 2 input 1, and so on.
        const ItemData& input = row.NeedProductItemList.at(slot - 1);
        ObjNeedItems[slot]->SetActive(input.Idx > 0);
        if (input.Idx <= 0)
            continue;
        // Shortage is marked only before a start; during a run the amounts keep their plain
        // colour.
        const bool isShort = isIdle && !UserDataManager::Instance().CheckUserItem(input.Idx, input.Cnt, false);
        ImgNeedItems[slot]->SetSprite(input.GetSprite());
        TxtNeedItems[slot]->SetText(Times(input.Cnt, isShort));
    }
}

void UIBuildingState::OfferStart(const BuildingTableData& row) {
    // Kept in the member because the two start buttons use it later: one for its gold price, the
    // other for its explanation.
    production_ = ProductionCheck(row);
    TxtProductionTime->SetText(TimeManager::GetTimeText2(row.GetUserProductTime()));
    // Only a run that lacks nothing is free.
    ShowPrice(Possible, {GoodsType::Gold, production_.goldPrice}, !production_.isShort);
    // A shortage that gold can cover still counts as possible: three missing pieces at 30 offer a
    // start for 90.
    Offer(production_.impossibleBuy() ? Impossible : Possible);
}

void UIBuildingState::OfferBoosts(const BuildingTableData& row) {
    Offer(ImmediateComplete);
    ShowPrice(DoubleProduction, {GoodsType::LuckyCoin, row.DoublePrice});
    if (!Record()->HasProductionMethod(ProductionMethodKind::DoubleProduction))
        Offer(DoubleProduction);
}

void UIBuildingState::RefreshDecoInfo(const DecoTableData& row) {
    const bool earnsStars = row.DecoKind == DecoKind::None || row.DecoKind == DecoKind::DevPointProduction;
    ObjDecoProduction->SetActive(earnsStars);
    ObjDecoDesc->SetActive(Record()->IsPathTile());
    // A decoration that fits none of the cases below would otherwise keep the message of the one
    // shown before.
    TxtDecoMsg->SetText("");
    if (earnsStars)
        ShowStars(row);
    else if (Record()->IsPathTile())
        ShowPathBonus(row);
    else if (Record()->HasSpecialSkill())
        ShowSkill(row);
}

void UIBuildingState::ShowStars(const DecoTableData& row) {
    const float bonus = BuildingManager::Instance().DevExpUpValue;
    const std::string stars = Times(ToInt(row.DecoValue));
    TxtDecoMsg->SetText(MarketText(130));
    // The bonus is a percentage, shown beside the base: a DecoValue of 20 at a bonus of 50 gives
    // 20 and 10.
    TxtDevExp->SetText(bonus == 0 ? stars
                                  : Format(TextData::Formats[25], stars, ToInt(row.DecoValue * (bonus * 0.01))));
    Offer(ImmediateComplete);
}

void UIBuildingState::ShowPathBonus(const DecoTableData& row) {
    const BuildingManager& buildings = BuildingManager::Instance();
    TxtDecoMsg->SetText(Format(MarketText(72), Format("{0:0.0}", row.DecoValue)));
    TxtDecoDescs[0]->SetText(Percentage(CommonText(34), buildings.GetDecoSkillValue(row.Idx)));
    // The first line is looked up for this row; this one, in brackets, is the same overall bonus
    // that ShowStars applies.
    TxtDecoDescs[1]->SetText(Format("({0})", Percentage(CommonText(35), buildings.DevExpUpValue)));
}

void UIBuildingState::ShowSkill(const DecoTableData& row) {
    const bool starts = row.DecoKind == DecoKind::AutomaticProduction;
    TxtDecoMsg->SetText(MarketText(starts ? 51 : 73));
    if (Record()->TimeKindComplete())
        return OfferExtension(row);
    // The skill's time runs down even while the record is idle, so the updates that SetTimeKind
    // left off are turned on. UpdateState then fills the bar at once, without waiting for a tick.
    isUpdate = true;
    TxtCommands[SpecialSkill]->SetText(MarketText(starts ? 49 : 50));
    ImgCommands[SpecialSkill]->SetSprite(
        ResourceManager::Instance().GetSprite(AtlasName::UI_New, starts ? "icon_produce" : "icon_harvest"));
    Offer(SpecialSkill);
    UpdateState();
}

void UIBuildingState::OfferExtension(const DecoTableData& row) {
    Offer(FreeExtend);
    // Without a price only the free extension is offered; with several, the first one counts.
    if (row.BuyItemList.empty())
        return;
    const ItemData& price = row.BuyItemList.front();
    TxtCommands[PayExtend]->SetText(WithDuration(Format(MarketText(100), price.ItemName()), row.ProductTime));
    ShowPrice(PayExtend, price);
    Offer(PayExtend);
}

void UIBuildingState::LateUpdate() {
    // Its building may go from under it, as when the land is switched.
    if (!TargetBuilding)
        SetActive(false);
    else if (isUpdate)
        FollowTimer();
}

void UIBuildingState::FollowTimer() {
    if (timer_.Differs(*Record()))
        SetTimeKind(Record()->TimeKind, Record()->KindEndTime);
    // SetTimeKind may just have turned updates off, so the flag is tested again.
    if (isUpdate && timer_.Tick())
        UpdateState();
}

void UIBuildingState::UpdateState() {
    const BuildingData& record = *Record();
    const TimeSpan remaining = record.KindEndTime - TimeManager::Now();
    const double totalSec = (record.KindEndTime - record.KindStartTime).TotalSeconds();
    // A run of 100 s with 25 s left fills 0.75. A span of zero counts as full, which also avoids
    // dividing by zero, and the clamp covers an end that has passed.
    ImgWorkingTime->FillAmount =
        totalSec > 0 ? Clamp01(static_cast<float>(1 - remaining.TotalSeconds() / totalSec)) : 1;
    TxtWorkingTime->SetText(TimeManager::GetTimeText2(remaining));
    // The price is looked up again only when the whole number of minutes has changed, not at each
    // tick.
    if (ToInt(remaining.TotalMinutes()) != saveRemainMin)
        RefreshImmediateCompletePrice();
    // Hides the panel but keeps TargetBuilding, so code that runs later must ask IsActive as well,
    // as UndoOnFailure does.
    if (record.TimeKindComplete())
        SetActive(false);
}

void UIBuildingState::RefreshImmediateCompletePrice() {
    // Emptied first, so that a completed record leaves no row behind and
    // OnClickImmediateProduction has nothing to sell.
    targetImmediateCompleteTableData = {};
    if (!Record()->TimeKindComplete()) {
        const double minutes = (Record()->KindEndTime - TimeManager::Now()).TotalMinutes();
        targetImmediateCompleteTableData = TableDataManager::Instance().GetImmediateCompleteTableData(minutes);
        // Saved together with the row, since UpdateState compares against it to tell when the row
        // is out of date.
        saveRemainMin = ToInt(minutes);
    }
    const auto& row = targetImmediateCompleteTableData;
    // Without a row the price is 0, so ShowPrice hides the icon and writes the bare figure.
    ShowPrice(ImmediateComplete, row ? row->BuyItem : ItemData(GoodsType::Dia, 0));
}

} // namespace game
