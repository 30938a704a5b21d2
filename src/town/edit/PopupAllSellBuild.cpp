/*
 * Fills the question about selling all copies from the attached row. The copies are counted and
 * priced once, while the popup opens, so the number and the total shown are those of that moment.
 * The popup sells nothing itself; that is left to whoever receives the Yes.
 */
#include "town/edit/PopupAllSellBuild.h"

#include "base/Strings.h"
#include "core/TextData.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"

namespace game {

REGISTER_COMPONENT(PopupAllSellBuild);

void PopupAllSellBuild::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { Close(); });
    SetUpAnswers(*BtnOk, *BtnYes, *BtnNo);
    TxtTitle->SetText(PopupData.Title);

    const auto row = Attached<RowPtr<BuildingBaseData>>(PopupData.PopupObject);
    const std::int64_t copies = std::ssize(BuildingManager::Instance().get_BuildList(row->ItemType, row->Idx));
    const int land = static_cast<int>(GridManager::Instance().SelectLandKind);
    const std::string question =
        Format(TextData::GetText(TextCategory::Inven, 12), TextData::GetItemTypeText(row->ItemType, row->Idx), copies,
               TextData::GetItemTypeText(ItemType::Lands, land));
    const ItemData proceeds(GoodsType::Gold, row->SellPriceOf(copies));
    // The text may hold a line break as a backslash followed by the letter n, which becomes a real
    // line break here.
    TxtMsgList[0]->SetText(ReplaceAll(question, "\\n", "\n"));
    TxtMsgList[1]->SetText(TextData::GetText(TextCategory::Trade, 57));
    TxtMsgList[2]->SetText(
        Format("{0} : {1} {2}", TextData::GetText(TextCategory::Ship, 38), proceeds.Cnt, proceeds.ItemName()));
}

} // namespace game
