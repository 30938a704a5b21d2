#pragma once

#include "data/rows/RowFwd.h"
#include "engine/canvas/CanvasGroup.h"
#include "town/overlays/TimerWatch.h"
#include "town/panel/ProductionCheck.h"
#include "ui/UIBase.h"

namespace game {

class Building;
class NetCommand;

/// The panel of a tapped building or decoration: what it makes and needs, its timer, and its commands with their
/// prices. It lives as long as the town, and is only shown and hidden.
class UIBuildingState : public UISingleton<UIBuildingState> {
public:
    enum BtnCommand {
        None = -1,
        Impossible,
        Possible,
        ImmediateComplete,
        DoubleProduction,
        FreeExtend,
        PayExtend,
        SpecialSkill,
        Max
    };

    void Open() override;
    void Init() override;
    /// Shows a production building or a decoration; anything else, or null, hides the panel.
    void SetBuilding(Building* target);
    /// Faded out, it stays in place but can be neither seen nor touched.
    void PlayFadeEffect(bool isOn);
    /// Starts a run, buying the inputs that the player lacks.
    void OnClickBuyNeedItem();

    Handle<Building> TargetBuilding;
    bool IsFadeOn = true;

private:
    void LateUpdate() override;
    Routine Fade(float alpha);
    const BuildingDataPtr& Record() const;

    void SetTimeKind(TimeKind timeKind, DateTime kindEndTime);
    void ShowProduction(const BuildingTableData& row, bool isIdle);
    void OfferStart(const BuildingTableData& row);
    void OfferBoosts(const BuildingTableData& row);
    void RefreshDecoInfo(const DecoTableData& row);
    void ShowStars(const DecoTableData& row);
    void ShowPathBonus(const DecoTableData& row);
    void ShowSkill(const DecoTableData& row);
    void OfferExtension(const DecoTableData& row);
    void Offer(BtnCommand command);
    /// "Free" in place of the count when `isFree`.
    void ShowPrice(BtnCommand command, const ItemData& price, bool isFree = false);
    void FollowTimer();
    void UpdateState();
    void RefreshImmediateCompletePrice();

    void OnClickCommand(BtnCommand command);
    void OnClickImpossibleBuy();
    void OnClickImmediateProduction();
    void OnClickDoubleProduction();
    void OnClickFreeExtend();
    void OnClickPayExtend();
    /// The callback of every command: it applies the reply and redraws.
    std::function<void(const Json&)> RecvBuildTmStart();
    /// Takes a local change back when its command fails.
    void UndoOnFailure(const NetCommand& command, std::function<void()> undo);

    Bound<Image> ImgBuilding{this, "ImgBuilding"};
    Bound<Text> TxtBuildingName{this, "TxtBuildingName"};
    Bound<CustomButton> BtnClose{this, "BtnClosePanel"};

    Bound<Node> ObjBuildingInfo{this, "ObjBuildingInfo"};
    Bound<Text> TxtExp{this, "TxtExp"};
    Bound<Image> ImgProduciton{this, "ImgProduciton"};
    Bound<Text> TxtProduction{this, "TxtProduction"};
    /// The first is the cost in stars, the others are the needed products.
    BoundList<Node> ObjNeedItems{this, "ObjNeedItem"};
    BoundList<Image> ImgNeedItems{this, "ImgNeedItem"};
    BoundList<Text> TxtNeedItems{this, "TxtNeedItem"};

    Bound<Node> ObjDecoInfo{this, "ObjDecoInfo"};
    Bound<Text> TxtDecoMsg{this, "TxtDecoMsg"};
    Bound<Node> ObjDecoProduction{this, "ObjDecoProduction"};
    Bound<Text> TxtDevExp{this, "TxtDecoStars"};
    Bound<Node> ObjDecoDesc{this, "ObjDecoDesc"};
    BoundList<Text> TxtDecoDescs{this, "TxtDecoDesc"};

    Bound<Node> ObjProductionTime{this, "ObjProductionTime"};
    Bound<Text> TxtProductionTime{this, "TxtProductionTime"};
    Bound<Node> ObjWorkingTime{this, "ObjWorkingTime"};
    Bound<Image> ImgWorkingTime{this, "ImgWorkingTime"};
    Bound<Text> TxtWorkingTime{this, "TxtWorkingTime"};

    /// By `BtnCommand`.
    BoundList<CustomButton> BtnCommands{this, "BtnCommand"};
    BoundList<Image> ImgCommands{this, "ImgCommand"};
    BoundList<Image> ImgCommandPrices{this, "ImgCommandPrice"};
    BoundList<Text> TxtCommands{this, "TxtCommand"};
    BoundList<Text> TxtCommandPrices{this, "TxtCommandPrice"};
    Bound<CanvasGroup> fadeGroup_{this, "SafeArea"};
    RoutineHandle fade_;

    TimerWatch timer_;
    /// It follows a running timer.
    bool isUpdate = false;
    ProductionCheck production_;
    /// The price of finishing at once, and the whole minutes that were left when it was chosen.
    RowPtr<ImmediateCompleteTableData> targetImmediateCompleteTableData;
    int saveRemainMin = 0;
};

} // namespace game
