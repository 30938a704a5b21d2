// What the building panel's buttons do. A start, a finish and a doubling show at once, ahead of the server's word. When
// one fails it is undone, unless another reply has rewritten the record meanwhile.

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/ADKind.h"
#include "data/UserDataManager.h"
#include "data/rows/BuildingTableData.h"
#include "data/rows/ImmediateCompleteTableData.h"
#include "market/ADManager.h"
#include "net/NetManager.h"
#include "town/BuildingManager.h"
#include "town/panel/UIBuildingState.h"
#include "ui/LoadingManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupTime.h"

namespace game {

void UIBuildingState::OnClickCommand(BtnCommand command) {
    // The building can go while the panel is open, and the handlers below reach it through
    // Record(), which needs it.
    if (!TargetBuilding)
        return;
    switch (command) {
    case Impossible:
        return OnClickImpossibleBuy();
    case Possible:
        return OnClickBuyNeedItem();
    case ImmediateComplete:
        return OnClickImmediateProduction();
    case DoubleProduction:
        return OnClickDoubleProduction();
    case FreeExtend:
        return OnClickFreeExtend();
    case PayExtend:
        return OnClickPayExtend();
    case SpecialSkill:
        return BuildingManager::Instance().DecoSpecialSkill(Record());
    default:
        return;
    }
}

NetReceiveDel UIBuildingState::RecvBuildTmStart() {
    return KeepAlive([this](const Json& reply) {
        // The reply is stored even when the panel is gone; only the redraw needs the panel.
        // TargetBuilding is read when the reply arrives, so the panel redraws what it shows by
        // then, and closes if that is nothing.
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            SetBuilding(TargetBuilding);
    });
}

void UIBuildingState::UndoOnFailure(const NetCommand& command, std::function<void()> undo) {
    // The building is noted at the time of sending. `undo` runs whatever the panel shows by then,
    // since it mends the record; the redraw happens only if the panel is still open on that same
    // building.
    command.OnFailure(KeepAlive([this, building = TargetBuilding, undo = std::move(undo)] {
        undo();
        if (IsAlive() && IsActive() && building && building == TargetBuilding)
            SetTimeKind(Record()->TimeKind, Record()->KindEndTime);
    }));
}

void UIBuildingState::OnClickImpossibleBuy() {
    // Explains the check that OfferStart last stored in production_, and opens no popup when that
    // finds no obstacle.
    if (const std::string obstacle = production_.Explain(*Record()->BaseData.As<BuildingTableData>());
        !obstacle.empty())
        PopupManager::Instance().Open<PopupTime>(PopupData(obstacle));
}

void UIBuildingState::OnClickBuyNeedItem() {
    // Only a waiting record can be started, and the gold is compared with the price worked out at
    // the last draw.
    if (!TargetBuilding || Record()->TimeKind != TimeKind::Wait ||
        !UserDataManager::Instance().CheckUserGoods(GoodsType::Gold, production_.goldPrice))
        return;
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::pay);
    const BuildingDataPtr record = Record();
    // A copy by value, made before UpdateLocalTimeKind changes the record, since the undo needs
    // the old kind and times.
    const BuildingData before = *record;
    record->UpdateLocalTimeKind();
    SetBuilding(TargetBuilding);
    TargetBuilding->UpdateActiveState();

    UndoOnFailure(NetManager::Instance().BuildTmStart({record}, RecvBuildTmStart()),
                  [record, before, started = record->KindStartTime] {
                      // The start time marks the local start. If that was 12:00:00 and a reply has
                      // since written 12:00:01, the times belong to the server and stay as they
                      // are.
                      if (record->KindStartTime != started)
                          return;
                      record->TimeKind = before.TimeKind;
                      record->KindStartTime = before.KindStartTime;
                      record->KindEndTime = before.KindEndTime;
                  });
}

void UIBuildingState::OnClickImmediateProduction() {
    const auto row = targetImmediateCompleteTableData;
    // There is no row once the time is complete, so nothing is left to buy.
    if (!row || !UserDataManager::Instance().CheckUserGoods(row->BuyItem.Goods(), row->BuyItem.Cnt))
        return;
    const BuildingDataPtr record = Record();
    // The old end must be read before the record is completed, and `shortened` after it; the undo
    // compares one and restores the other.
    const DateTime end = record->KindEndTime;
    record->ImmediateCompleteProduction();
    SetBuilding(TargetBuilding);

    UndoOnFailure(
        NetManager::Instance().SetCmpItem(static_cast<int>(record->ItemType), record->Idx, RecvBuildTmStart()),
        [record, end, shortened = record->KindEndTime] {
            if (record->KindEndTime == shortened)
                record->KindEndTime = end;
        });
}

void UIBuildingState::OnClickDoubleProduction() {
    constexpr auto Double = ProductionMethodKind::DoubleProduction;
    const BuildingDataPtr record = Record();
    const int price = record->BaseData.As<BuildingTableData>()->DoublePrice;
    // A run that is already doubled is turned away here as well, though OfferBoosts does not offer
    // it the button.
    if (record->HasProductionMethod(Double) || !UserDataManager::Instance().CheckUserGoods(GoodsType::LuckyCoin, price))
        return;
    const ProductionMethodKind method = record->ProductionMethodKind;
    record->UpdateProductionMethod(Double);
    SetBuilding(TargetBuilding);

    UndoOnFailure(NetManager::Instance().SetBdPdtMthd(*record, static_cast<int>(Double), RecvBuildTmStart()),
                  [record, method] {
                      // If the method is no longer the doubled one, something else has set it
                      // since, and the old method must not replace it.
                      if (record->ProductionMethodKind == Double)
                          record->UpdateProductionMethod(method);
                  });
}

void UIBuildingState::OnClickFreeExtend() {
    // A skill can be extended only after its time has run out, which is also when ShowSkill offers
    // the two extensions.
    if (!Record()->TimeKindComplete())
        return;
    const bool starts = Record()->DecoKind() == DecoKind::AutomaticProduction;
    const ADKind kind = starts ? ADKind::GorvalumpExtendTime : ADKind::GorvalingExtendTIme;
    // The callback captures copies and not the panel, so it can run after the panel has closed or
    // moved to another building. RecvBuildTmStart checks for itself whether the panel is alive.
    ADManager::Instance().ShowRV([kind, onReply = RecvBuildTmStart()] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().ShowADRwd(kind, ADManager::Instance().bShowAdReal, onReply);
    });
}

void UIBuildingState::OnClickPayExtend() {
    // Town input does not lock this panel, and a second tap would pay for a second extension.
    CustomButton& button = *BtnCommands[PayExtend];
    if (!Record()->TimeKindComplete() || !button.Interactable())
        return;
    button.SetInteractable(false);
    // The button is captured by reference and the reply may come after it is gone, so the
    // unlocking is tied to its life.
    auto unlock = button.WhileAlive([&button] { button.SetInteractable(true); });
    const auto onReply = [unlock, redraw = RecvBuildTmStart()](const Json& reply) mutable {
        unlock();
        redraw(reply);
    };
    // Nothing was shown ahead of the reply, so there is nothing to undo. A failure must still
    // unlock the button, or it would stay dead.
    NetManager::Instance().BuildTmCpt({Record()}, onReply).OnFailure(unlock);
}

} // namespace game
