/*
 * Fills one card that serves two uses, chosen by the "BuildCommandKind" key. Open takes the row
 * from the stored entry or straight from the attached object, then shows the group of buttons that
 * fits. After the name, picture and size, the row's type decides between the decoration part and
 * the production part. The kind and the row are kept in members because the later steps, and the
 * price buttons when pressed, read them.
 */
#include "town/edit/PopupBuildCommand.h"

#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/rows/BuildingTableData.h"
#include "engine/resources/Resources.h"
#include "town/BuildingManager.h"

namespace game {
namespace {

std::string Times(std::int64_t count) {
    return Format("x{0}", count);
}

std::string CommonText(int idx) {
    return TextData::GetText(TextCategory::Common, idx);
}

} // namespace

REGISTER_COMPONENT(PopupBuildCommand);

void PopupBuildCommand::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { Close(); });
    buildCommandKind = PopupData.GetHash<BuildCommandKind>("BuildCommandKind");
    const bool isStored = buildCommandKind == BuildCommandKind::Storage;
    // A stored entry must be attached as exactly a BuildingDataPtr, or any_cast throws.
    buildingBaseData = isStored ? std::any_cast<BuildingDataPtr>(PopupData.PopupObject)->BaseData
                                : Attached<RowPtr<BuildingBaseData>>(PopupData.PopupObject);
    objPriceButtonInfo->SetActive(!isStored);
    objStorageButtonInfo->SetActive(isStored);
    if (isStored)
        SetUpAnswers(*BtnYes, *BtnNo);
    else
        ShowPrices();

    TxtBuildingName->SetText(buildingBaseData->GetItemTypeName());
    ImgBuilding->SetSprite(buildingBaseData->GetMarketIcon());
    TxtSize->SetText(Format("{0}x{1}", buildingBaseData->Width, buildingBaseData->Height));
    // Null for a row that is no decoration. Such a row is then used as a BuildingTableData without
    // a check, so those two types are the ones this card can show.
    const auto deco = buildingBaseData.As<DecoTableData>();
    objDecoInfo->SetActive(deco != nullptr);
    objProductionInfo->SetActive(!deco);
    if (deco)
        ShowDecoration(*deco);
    else
        ShowProduction(*buildingBaseData.As<BuildingTableData>());
}

void PopupBuildCommand::ShowPrices() {
    // The first button takes the second price.
    const std::vector<ItemData>& prices = buildingBaseData->BuyItemList;
    for (int button = 0; button < BtnPriceList.Count(); ++button) {
        // With two buttons, button 0 shows prices[1] and button 1 shows prices[0]. The row needs
        // at least as many prices as there are buttons, or at() throws.
        const ItemData& price = prices.at(BtnPriceList.Count() - 1 - button);
        ImgPriceList[button]->SetSprite(price.GetSprite());
        TxtPriceList[button]->SetText(Format(TextData::CommaFormat, price.Cnt));
        BtnPriceList[button]->AddOnPointClick([this, goods = price.Idx] { OnClickBuy(goods); });
    }
}

void PopupBuildCommand::OnClickBuy(int itemIdx) {
    SendPopupResult(PopupResult::Yes, BuildPurchase{itemIdx, buildingBaseData});
}

void PopupBuildCommand::ShowDecoration(const DecoTableData& row) {
    const int placed = BuildingManager::Instance().GetBuildCnt(ItemType::Decos, row.Idx);
    // A BuildCnt below 1 gives a fixed text in place of the numbers; with 2 placed and a BuildCnt
    // of 5 the card reads "2/5".
    TxtBuildingCnt->SetText(row.BuildCnt < 1 ? CommonText(76) : Format("{0}/{1}", placed, row.BuildCnt));
    ObjProductionTime->SetActive(row.DecoKind == DecoKind::DevPointProduction);
    switch (row.DecoKind) {
    case DecoKind::AutomaticProduction:
    case DecoKind::AutomaticHarvesting:
        TxtProductionCnt->SetText(CommonText(74));
        TxtDecoMsg->SetText(
            TextData::GetText(TextCategory::Market, row.DecoKind == DecoKind::AutomaticProduction ? 51 : 73));
        break;
    case DecoKind::DevPointProduction:
        TxtProductionCnt->SetText(Times(ToInt(row.DecoValue)));
        TxtDecoMsg->SetText(CommonText(74));
        TxtProductionTime->SetText(TimeManager::GetTimeText(row.ProductTime));
        break;
    case DecoKind::DevPointProductionUp:
        TxtProductionCnt->SetText(Format("{0} : {1}", CommonText(73), CommonText(74)));
        // The value is formatted first, with one decimal, so 2 enters the sentence as "2.0".
        TxtDecoMsg->SetText(Format(TextData::GetText(TextCategory::Market, 72), Format("{0:0.0}", row.DecoValue)));
        break;
    default:
        break;
    }
}

void PopupBuildCommand::ShowProduction(const BuildingTableData& row) {
    const BuildingManager& buildings = BuildingManager::Instance();
    // The two cards count with different methods, so the same row can show another number, and
    // another IsMax, depending on where the card was opened.
    const int count = buildCommandKind == BuildCommandKind::Storage
                          ? buildings.GetBuildCnt(ItemType::Builds, row.Idx)
                          : buildings.GetBuildCntAll(ItemType::Builds, row.Idx);
    // Reaching the limit is enough: 3 of 3 is already the maximum and turns the count coral. A
    // decoration's card doesn't set this flag.
    IsMax = count >= row.GetBuildCntMax();
    TxtBuildingCnt->SetText(Format("{0}/{1}", count, row.GetBuildCntMax()));
    TxtBuildingCnt->Color = Resources::Get().GetColor(IsMax ? "coral" : "ink");
    TxtProductionTime->SetText(TimeManager::GetTimeText(row.GetUserProductTime()));
    TxtNeedDevPoint->SetText(Times(row.NeedDevPoint.Cnt));
    TxtExp->SetText(Times(row.ProductExp));
    ImgProduction->SetSprite(row.ProductItem.GetSprite());
    TxtProduction->SetText(Times(row.GetUserProductCnt()));
    for (int slot = 0; slot < objNeedItems.Count(); ++slot) {
        // The row needs an entry for each slot on the card, as at() throws past the end. An entry
        // with an index of 0 or less marks an unused slot, which is hidden and not filled.
        const ItemData& need = row.NeedProductItemList.at(slot);
        objNeedItems[slot]->SetActive(need.Idx > 0);
        if (need.Idx > 0) {
            ImgNeedItems[slot]->SetSprite(need.GetSprite());
            TxtNeedItems[slot]->SetText(Times(need.Cnt));
        }
    }
}

} // namespace game
