/*
 * Lets the player choose a count by slider or text field, for a sale or for cargo moved between
 * storage and a ship. Open reads the kind from the popup data and runs one set-up path, which
 * fills the labels, maxCnt and the two text functions. From then on every change goes through
 * SetCount, which limits the count and redraws both controls and both sides. OnClickYes hands the
 * count to the caller, whose callback usually comes from OnCount.
 */
#include "town/storage/PopupItemCnt.h"

#include "core/CalculusManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/StorageTableData.h"
#include "ships/ShipData.h"
#include "ships/ShipManager.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

std::string StorageName() {
    return TextData::GetItemTypeText(ItemType::Etc_Builds, 1);
}

// The total for count units, not the price of one.
int DumpingPrice(std::int64_t buyPrice, int count) {
    return CalculusManager::Instance().GetCalculusValue(CalculusKind::TradeDumpingSellPrice, buyPrice, count);
}

// Brings a 64-bit amount into the range of a count: -5 becomes 0, and 3,000,000,000 becomes
// 2,147,483,647.
int AsCount(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

} // namespace

REGISTER_COMPONENT(PopupItemCnt);

PopupResultDel PopupItemCnt::OnCount(std::function<void(int count)> action) {
    return [action = std::move(action)](PopupResult result, const std::any& count) {
        // The test is for 0 and not for a positive count, because unloading a ship answers with a
        // negative one.
        if (result == PopupResult::Yes && Attached<int>(count) != 0)
            action(Attached<int>(count));
    };
}

void PopupItemCnt::Open() {
    PopupBase::Open();
    BtnYes->AddOnPointClick([this] { OnClickYes(); });
    BtnNo->AddOnPointClick([this] { OnClickNo(); });
    uiTabUserGoods->Init({GoodsType::Dia, GoodsType::Gold});

    popupItemCntType = PopupData.GetHash<PopupItemCntType>("PopupItemCntType");
    m_dumpingInfoTxt->GetNode().SetActive(popupItemCntType == PopupItemCntType::DumpSell);
    // A stored building comes as a building record and not as an ItemData, so this path sets the
    // sending picture and name itself.
    if (popupItemCntType == PopupItemCntType::EditStorageSell) {
        SetUpStoredSale(*PopupData.GetHash<BuildingDataPtr>("BuildingData"));
    } else {
        const auto product = PopupData.GetHash<ItemData>("SelectItemData");
        ImgSendItem->SetSprite(product.GetSprite());
        TxtSendMsg->SetText(product.ItemName());
        if (popupItemCntType == PopupItemCntType::DumpSell)
            SetUpDumping(product);
        else
            SetUpCargo(product, *PopupData.GetHash<std::shared_ptr<ShipData>>("targetShipData"));
    }

    // This must follow the set-up, since SetCount calls sendText_ and recvText_, and an empty
    // std::function throws when called.
    SetCount(0);
    SliderCnt->OnValueChanged.Add(this, [this](float value) { OnValueChangedCount(value); });
    InputFieldCnt->OnValueChanged.Add(this, [this](const std::string& text) { CheckInputFieldCnt(text); });
}

// The part common to both sales. The caller still has to set maxCnt and recvText_.
void PopupItemCnt::SetUpSale() {
    const ItemData gold(GoodsType::Gold, 0);
    BtnYes->Label().SetText(TextData::GetText(TextCategory::Common, 50));
    ImgRecvItem->SetSprite(gold.GetSprite());
    TxtRecvMsg->SetText(gold.ItemName());
    // maxCnt is read through this at each call, so the caller may set it afterwards. With 30 held
    // and 12 chosen it reads "18 / 30".
    sendText_ = [this](int count) { return Format("{0} / {1}", maxCnt - count, maxCnt); };
}

void PopupItemCnt::SetUpDumping(const ItemData& product) {
    SetUpSale();
    maxCnt = AsCount(product.Cnt);
    TxtSendTitle->SetText(StorageName());
    TxtRecvTitle->SetText(TextData::GetText(TextCategory::Storage, 0));
    // The text shows what one unit bought for 100 would fetch.
    m_dumpingInfoTxt->SetText(Format(TextData::GetText(TextCategory::Storage, 1), DumpingPrice(100, 1)));
    const auto row = TableDataManager::Instance().GetItemTableData(product.ProductType(), product.Idx);
    // The price is copied into the function, which outlives both the row pointer and the product
    // reference.
    recvText_ = [buyPrice = row->BuyItem.Cnt](int count) {
        return Format(TextData::CommaFormat, DumpingPrice(buyPrice, count));
    };
}

void PopupItemCnt::SetUpStoredSale(const BuildingData& entry) {
    SetUpSale();
    maxCnt = entry.StorageCnt;
    ImgSendItem->SetSprite(entry.BaseData->GetResourceSprite());
    TxtSendTitle->SetText(TextData::GetText(TextCategory::Ship, 108));
    TxtSendMsg->SetText(entry.BaseData->GetItemTypeName());
    TxtRecvTitle->SetText(TextData::GetText(TextCategory::Common, 50));
    recvText_ = [row = entry.BaseData](int count) { return Format(TextData::CommaFormat, row->SellPriceOf(count)); };
}

void PopupItemCnt::SetUpCargo(const ItemData& product, const ShipData& ship) {
    // Only the two cargo kinds get here, so anything but MoveShip means unloading into storage.
    const bool isLoading = popupItemCntType == PopupItemCntType::MoveShip;
    BtnYes->Label().SetText(TextData::GetText(TextCategory::Common, 51));
    ImgRecvItem->SetSprite(product.GetSprite());
    TxtRecvMsg->SetText(product.ItemName());
    ImgRecvPrice->SetActive(false);
    TxtSendTitle->SetText(isLoading ? StorageName() : ship.GetPrefixShipName(true, true));
    TxtRecvTitle->SetText(isLoading ? ship.GetPrefixShipName(true, true) : StorageName());

    const auto storage = TableDataManager::Instance().GetStorageTableData(BuildingManager::Instance().UserStorageLevel);
    const std::int64_t recvCurCnt =
        isLoading ? ShipManager::Instance().GetShipItemCnt(ship.Idx) : UserDataManager::Instance().GetUserItemCnt();
    const int recvMaxCnt = isLoading ? ship.MaxLoad : storage->StorageValue;
    // This can be negative when the receiving side is overfull; AsCount then makes the limit 0.
    // With 38 of 50 places taken and 20 units at hand, the space is 12 and so is maxCnt.
    const std::int64_t recvSpaceCnt = SaturatingSub(recvMaxCnt, recvCurCnt);
    maxCnt = AsCount(std::min(product.Cnt, recvSpaceCnt));
    // With no space left the slider is locked and loses its handle, as no count but 0 is possible.
    SliderCnt->SetInteractable(recvSpaceCnt > 0);
    sliderHandle->SetActive(recvSpaceCnt > 0);
    sendText_ = [held = product.Cnt](int count) { return Format(TextData::CommaFormat, SaturatingSub(held, count)); };
    recvText_ = [=](int count) { return Format("{0} / {1}", SaturatingAdd(recvCurCnt, count), recvMaxCnt); };
}

void PopupItemCnt::OnValueChangedCount(float value) {
    // The slider gives a fraction of maxCnt: 0.26 of 10 is 2.6, which rounds to 3. The product is
    // taken in double because a float can't hold every whole number above 16,777,216.
    SetCount(RoundToInt(static_cast<double>(maxCnt) * value));
}

void PopupItemCnt::CheckInputFieldCnt(std::string_view text) {
    // Text that isn't a number counts as 0, and SetCount then writes the accepted number back into
    // the field.
    SetCount(ParseInt64(text).value_or(0));
}

void PopupItemCnt::SetCount(std::int64_t count) {
    curCnt = std::min(AsCount(count), AsCount(maxCnt));
    // Both controls are set without notifying, or each would call back into SetCount. An empty
    // maxCnt puts the slider at 0 instead of dividing by zero.
    InputFieldCnt->SetTextWithoutNotify(std::to_string(curCnt));
    SliderCnt->SetValueWithoutNotify(maxCnt > 0 ? static_cast<float>(curCnt) / static_cast<float>(maxCnt) : 0);
    TxtSendCnt->SetText(sendText_(curCnt));
    TxtRecvCnt->SetText(recvText_(curCnt));
}

void PopupItemCnt::OnClickYes() {
    // The sign carries the direction: 5 units taken off a ship are sent as -5.
    SendPopupResult(PopupResult::Yes, popupItemCntType == PopupItemCntType::MoveStorage ? -curCnt : curCnt);
}

} // namespace game
