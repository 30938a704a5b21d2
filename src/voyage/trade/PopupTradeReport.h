#pragma once

#include "ships/ShipData.h"
#include "ui/PopupBase.h"
#include "ui/lists/RecycleScrollRect.h"
#include "voyage/trade/UITradeReportListItem.h"

namespace game {

/// The report of a finished voyage: the cargo sold with its prices and profits, the total, the voyage time, what the
/// ship brought back, the trade event, and an ad for a share more gold. The opener's answer applies the voyage's
/// reply; the report applies it before the ad's reward, and only once.
class PopupTradeReport : public PopupBase {
public:
    static constexpr double AdBonusShare = 0.15;

    void Open() override;
    void ClickCloseBtn();
    void TouchRewardBtn();
    bool StampPlaying() const { return stampPlaying; }

    TradeReportType tradeReportType = TradeReportType::Trade;
    int shipIdx = 0;
    ShipDataPtr shipData;
    Json recvData;
    std::vector<ItemDataPtr> reportDataList;
    std::int64_t m_nEvtProfits = 0;
    std::int64_t TradeGold = 0;

private:
    void RefreshReportList();
    void ShowMessage();
    void ShowTradeEvent(std::int64_t proceeds);
    void PlayStamp();
    /// Runs the opener's answer, which applies the voyage, unless it has run already.
    void ApplyVoyage(PopupResult result);

    bool stampPlaying = false;

    Bound<Text> TxtTitle{this, "TxtTitle"};
    Bound<Node> GridCol{this, "GridCol"};
    BoundList<Text> TxtColList{this, "TxtHead"};
    Bound<RecycleScrollRect> ScrollReport{this, "ScrollReport"};
    Bound<Node> ReportWell{this, "ReportWell"};
    Bound<Text> TxtTotalProfitsTitle{this, "TxtTotalProfitsTitle"};
    Bound<Text> TxtTotalProfits{this, "TxtTotalProfits"};
    Bound<Text> TxtReportMsg{this, "TxtReportMsg"};
    Bound<CustomButton> BtnClose{this, "BtnClose"};
    Bound<Node> ImgStamp{this, "ImgStamp"};
    Bound<Text> rewardValeTxt{this, "rewardValeTxt"};
    Bound<CustomButton> BtnRward{this, "BtnRward"};
};

} // namespace game
