/*
 * Lists the stored buildings and turns taps into commands for the registry and the server. A
 * tapped entry opens a card whose Yes takes a copy out for placing and whose No asks how many to
 * sell. Each offer for all copies rests on a row pointer, set together with its button: a null row
 * hides the button, which is why the click handlers use the row without a check. Leaving goes
 * through OnClickCloseUI, which also ends what the registry has selected; Close only tidies up the
 * screen's own marks.
 */
#include "town/edit/UIBuildEdit.h"

#include "base/Log.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "town/BuildingManager.h"
#include "town/GridManager.h"
#include "town/InputManager.h"
#include "town/edit/PopupAllSellBuild.h"
#include "town/edit/PopupBuildCommand.h"
#include "town/edit/UIInvenListItem.h"
#include "town/storage/PopupItemCnt.h"
#include "ui/UIManager.h"

namespace game {
namespace {

bool HasOtherCopies(const BuildingBaseData& row) {
    // Only the selected land counts. The copy that was just dealt with is still among them, so 2
    // means that one other is left, and 1 gives no offer.
    return BuildingManager::Instance().GetBuildCnt(row.ItemType, row.Idx, GridManager::Instance().SelectLandKind) > 1;
}

void ShowOffer(const RowPtr<BuildingBaseData>& row, CustomButton& button, Image& picture) {
    button.GetNode().SetActive(row != nullptr);
    if (row)
        picture.SetSprite(row->GetResourceSprite());
}

// True while the selected building is a copy from the storage that is still waiting to be placed.
// Taps on the list are ignored then, and leaving the screen cancels it.
bool IsTakingOut() {
    const Building* selected = BuildingManager::Instance().SelectBuilding;
    return selected && selected->BuildingData->IsStoredCopy();
}

} // namespace

REGISTER_COMPONENT(UIBuildEdit);

void UIBuildEdit::Init() {
    UIBase::Init();
    BtnComplete->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnGround->AddOnPointClick([this] { OnClickGround(); });
    m_AllSellBtn->AddOnPointClick([this] { OnClickAllSellBuild(); });
    m_AllStorageBtn->AddOnPointClick([this] { OnClickAllPutin(); });
    ShowGroundSwitch();
}

void UIBuildEdit::Open() {
    UIBase::Open();
    Refresh();
    Log::Error("UIBuildEdit Open");
    set_PrePutinBuild(nullptr);
}

void UIBuildEdit::Refresh() {
    std::vector<Entry> buildStorageDatas;
    for (const auto& [storageIdx, entry] : UserDataManager::Instance().BuildStorageDic) {
        // Entries without a row are left out, because the list item reads the name and picture
        // from it unchecked.
        if (entry->BaseData)
            buildStorageDatas.push_back(entry);
    }
    TxtEmptyInven->GetNode().SetActive(buildStorageDatas.empty());
    // The callback holds its own copy of the list, so it doesn't depend on the local one, which
    // ends with this method.
    ScrollInven->Show<UIInvenListItem>(
        std::ssize(buildStorageDatas), [buildStorageDatas](UIInvenListItem& row, int index) {
            row.Init(buildStorageDatas.at(index),
                     [](UIInvenListItem& tapped) { OnClickBuildStorageItem(tapped.BuildingData); });
        });
}

void UIBuildEdit::Close() {
    UIBase::Close();
    // The marks are cleared before the HUD is refreshed, so that it no longer counts them as new.
    // There may be no HUD.
    UserDataManager::Instance().Clear_BdStrgNewIcon();
    if (UIHud* hud = UIManager::Instance().Hud)
        hud->RefreshNewMenus();
}

bool UIBuildEdit::CheckDeviceBack() {
    // The back key takes the same way out as the complete button, so a copy still in hand is
    // cancelled here too.
    OnClickCloseUI();
    return false;
}

void UIBuildEdit::OnClickCloseUI() {
    BuildingManager& buildings = BuildingManager::Instance();
    UIManager::Instance().CloseUI();
    InputManager::Instance().OnDragStop();
    // A copy that was never confirmed must be cancelled before the mode is released below.
    if (IsTakingOut())
        buildings.SelectBuilding->SetBuildingModeCmd(BuildCommand::Cancel);
    buildings.EndBuildingMode();
    // The selection is read again, since the calls above may have ended it; null is then passed
    // on.
    buildings.ReleaseBuildingMode(true, buildings.SelectBuilding ? buildings.SelectBuilding->BuildingData : nullptr);
}

void UIBuildEdit::OnClickBuildStorageItem(const Entry& entry) {
    if (IsTakingOut())
        return;
    // The entry is captured by value, which keeps it alive while the card is open. Any result but
    // Yes or No leaves the storage as it is.
    PopupData card(PopupType::Two, "", [entry](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            TakeOut(entry);
        else if (result == PopupResult::No)
            AskHowManyToSell(entry);
    });
    card.AddHash("BuildCommandKind", BuildCommandKind::Storage);
    card.PopupObject = entry;
    card.SetBtnYesText(TextData::GetText(TextCategory::Inven, 4));
    card.SetBtnNoText(TextData::GetText(TextCategory::Common, 65));
    PopupManager::Instance().Open<PopupBuildCommand>(std::move(card));
}

void UIBuildEdit::TakeOut(const Entry& entry) {
    BuildingManager& buildings = BuildingManager::Instance();
    // A building that is still selected has its mode ended first, because taking the entry out
    // makes the new copy the selection.
    if (buildings.SelectBuilding)
        buildings.EndBuildingMode(true, buildings.SelectBuilding->BuildingData);
    buildings.TakeOutOfStorage(entry, true);
}

void UIBuildEdit::AskHowManyToSell(const Entry& entry) {
    // Only the storage index is kept for the request. The storage isn't reduced here; the change
    // arrives with the server's reply.
    PopupData question(PopupType::Two, "", PopupItemCnt::OnCount([storageIdx = entry->StorageIdx](int count) {
                           NetManager::Instance().SellStrgBuild(storageIdx, count, [](const Json& reply) {
                               UserDataManager::Instance().RecvServerData(reply);
                           });
                       }));
    question.AddHash("PopupItemCntType", PopupItemCntType::EditStorageSell);
    question.AddHash("BuildingData", entry);
    PopupManager::Instance().Open<PopupItemCnt>(std::move(question));
}

void UIBuildEdit::set_PrePutinBuild(RowPtr<BuildingBaseData> row) {
    // The row is tested before it is read, and moved only after both checks. A row that fails them
    // withdraws an earlier offer too, since the pointer becomes null.
    const bool offered = row && UserDataManager::Instance().check_StorageSameBuildCnt(row->ItemType, row->Idx, 1) &&
                         HasOtherCopies(*row);
    m_PrePutinBuildingData = offered ? std::move(row) : nullptr;
    ShowOffer(m_PrePutinBuildingData, *m_AllStorageBtn, *m_BuildingImg);
}

void UIBuildEdit::set_AllSellBuild(RowPtr<BuildingBaseData> row) {
    m_SellBuildingData = row && HasOtherCopies(*row) ? std::move(row) : nullptr;
    ShowOffer(m_SellBuildingData, *m_AllSellBtn, *m_SellBuildingImg);
}

void UIBuildEdit::OnClickAllPutin() {
    Log::Error("OnClickAllPutin");
    BuildingManager::Instance().send_AllPutin(m_PrePutinBuildingData->ItemType, m_PrePutinBuildingData->Idx,
                                              RemoveBuildType::PutIn);
}

void UIBuildEdit::OnClickAllSellBuild() {
    // The handler has its own copy of the row, so a Yes sells the kind that was asked about even
    // if the offer changes meanwhile.
    PopupData question(PopupType::Two, "", [row = m_SellBuildingData](PopupResult result, const std::any&) {
        if (result == PopupResult::Yes)
            BuildingManager::Instance().send_AllPutin(row->ItemType, row->Idx, RemoveBuildType::Sell);
    });
    question.PopupObject = m_SellBuildingData;
    PopupManager::Instance().Open<PopupAllSellBuild>(std::move(question));
}

void UIBuildEdit::OnClickGround() {
    m_bShowGround = !m_bShowGround;
    ShowGroundSwitch();
    BuildingManager::Instance().set_ShowGround(m_bShowGround);
}

// Shared by Init and the click, so that the label and the tick follow the flag from the start.
void UIBuildEdit::ShowGroundSwitch() {
    GroundBtnText->SetText(m_bShowGround ? "On" : "Off");
    GroundCheckBtnImg->SetActive(m_bShowGround);
}

} // namespace game
