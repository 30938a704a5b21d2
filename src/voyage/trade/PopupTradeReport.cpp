/*
 * Reports the end of a ship's voyage: the goods, the proceeds, any event on the way and an offer
 * of extra gold for an ad. Open reads what the opener attached, draws the list and starts the
 * stamp, and for a trade goes on to fill in the texts. The voyage's result is applied through the
 * opener's callback, either when the ad has been watched or when the report is closed, and
 * ApplyVoyage sees to it that this happens once.
 */
#include "voyage/trade/PopupTradeReport.h"

#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/ADKind.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/player/UserRecords.h"
#include "data/rows/AdInfoData.h"
#include "data/rows/PortTableData.h"
#include "engine/tween/Tween.h"
#include "market/ADManager.h"
#include "net/NetManager.h"
#include "shell/hud/PopupReview.h"
#include "ships/ShipManager.h"
#include "story/StoryManager.h"
#include "ui/LoadingManager.h"
#include "ui/PopupManager.h"
#include "voyage/TradeManager.h"

#include <charconv>
#include <cmath>

namespace game {
namespace {
constexpr int ReviewLevel = 10;
// ClickCloseBtn sets this bit when it opens the review popup, and does not open it again while the
// bit is set.
constexpr int ReviewTutoBit = 17;
constexpr float StampDelay = 0.25f;
constexpr float StampSeconds = 0.3f;
constexpr float StampFrom = 2.6f;

// A key that does not begin with a number, or whose number overflows, gives 0, because from_chars
// then leaves the value alone. Text after the digits is ignored: "12a" gives 12.
int KeyIndex(const std::string& key) {
    int value = 0;
    std::from_chars(key.data(), key.data() + key.size(), value);
    return value;
}

// The line break comes first, so that a line can be added straight to the end of a message.
std::string Line(std::string_view title, std::string_view text) {
    return "\n" + Format("{0} : {1}", title, text);
}

} // namespace

REGISTER_COMPONENT(PopupTradeReport);

void PopupTradeReport::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { ClickCloseBtn(); });
    BtnRward->AddOnPointClick([this] { TouchRewardBtn(); });

    tradeReportType = Attached<TradeReportType>(PopupData.PopupObject, TradeReportType::Trade);
    shipIdx = PopupData.GetHash<int>("shipIdx");
    reportDataList = PopupData.GetHash<std::vector<ItemDataPtr>>("reportItemData");
    recvData = PopupData.GetHash<Json>("recvData");
    shipData = ShipManager::Instance().GetShipData(shipIdx);

    // The entries are picked by the numeric value of the report type, so they have to follow the
    // order of the enum, and a new type needs an entry of its own.
    static constexpr int ColumnCount[] = {5, 4};
    for (int i = 0; i < TxtColList.Count(); ++i)
        TxtColList[i]->GetNode().SetActive(i < ColumnCount[static_cast<int>(tradeReportType)]);
    RefreshReportList();
    PlayStamp();
    // A report of another type, or for a ship that is not found, ends with the list and the stamp.
    // What follows relies on shipData being set.
    if (tradeReportType != TradeReportType::Trade || !shipData)
        return;

    TxtTitle->SetText(Format("{0} {1}", TextData::GetItemTypeText(ItemType::Ports, shipData->TradePortIdx),
                             TextData::GetText(TextCategory::Trade, 22)));
    static constexpr std::pair<TextCategory, int> Heads[] = {{TextCategory::Trade, 23},
                                                             {TextCategory::Trade, 24},
                                                             {TextCategory::Trade, 25},
                                                             {TextCategory::Market, 33},
                                                             {TextCategory::Trade, 26}};
    for (int i = 0; i < TxtColList.Count() && i < std::ssize(Heads); ++i)
        TxtColList[i]->SetText(TextData::GetText(Heads[i].first, Heads[i].second));

    const std::int64_t proceeds =
        TradeManager::Instance().GetTradeProceed(reportDataList, shipData->TradePortIdx, shipData->QuotedPer);
    // This is the figure without an event; ShowTradeEvent replaces it if the event brought or cost
    // gold.
    m_nEvtProfits = proceeds;
    TxtTotalProfitsTitle->SetText(TextData::GetText(TextCategory::Trade, 27));
    TxtTotalProfits->SetText(Format(TextData::CommaFormat, proceeds));
    // ShowMessage sets the whole text and ShowTradeEvent adds to it, so the event's line would be
    // lost the other way round.
    ShowMessage();
    ShowTradeEvent(proceeds);

    const auto ad = TableDataManager::Instance().GetAdInfoData(ADKind::TradeGold);
    const auto seen = UserDataManager::Instance().GetUserAdData(ADKind::TradeGold);
    rewardValeTxt->SetText(Format("+{0}%", ad ? ad->RewardValue : 0));
    // A player without a record has seen no ads. With a daily limit of 3 the button shows after
    // two views and is gone after the third.
    BtnRward->GetNode().SetActive(ad && (seen ? seen->ShowCnt : 0) < ad->DailyCnt);
    if (const Json* gold = recvData.Find(JsonKey::TradeGold))
        TradeGold = JsonDecode::To<int>(*gold);
}

void PopupTradeReport::RefreshReportList() {
    ScrollReport->Show<UITradeReportListItem>(
        std::ssize(reportDataList),
        [this](UITradeReportListItem& row, int i) {
            // The rows need the ship's data, so they are left unfilled when there is none.
            if (shipData)
                row.Init(tradeReportType, *shipData, *reportDataList.at(i));
        },
        "Trade");
    Util::FitWellToList(*ReportWell, *ScrollReport);
}

// Builds the message from the voyage's length and the goods in the reply. Needs shipData, which
// Open has tested.
void PopupTradeReport::ShowMessage() {
    const ShipData& ship = *shipData;
    // The seconds are rounded to whole milliseconds before they become a time span: 12.3456
    // becomes 12.346.
    const TimeSpan voyage =
        ship.KindStartTime.AddSeconds(std::round(ship.KindSecTime * 1000) / 1000) - ship.KindStartTime;
    std::string message =
        Format("{0} : {1}", TextData::GetText(TextCategory::Trade, 28), TimeManager::GetTimeText(voyage, false));

    const auto port = TableDataManager::Instance().GetPortTableData(ship.TradePortIdx);
    std::int64_t specialty = 0;
    std::vector<std::pair<int, std::int64_t>> others;
    // The reply maps a ship's index, written as a text key, to that ship's slots, and each slot to
    // a record with a product and a count. Slots of other ships are passed over.
    if (const Json* items = recvData.Find(JsonKey::user_ship_items); items && items->IsMap()) {
        for (const auto& [key, slots] : items->Members()) {
            if (KeyIndex(key) != ship.Idx || !slots.IsMap())
                continue;
            for (const auto& [slot, record] : slots.Members()) {
                const int idx = JsonDecode::To<int>(JsonKey::ItIdx, record);
                const std::int64_t count = JsonDecode::To<std::int64_t>(JsonKey::ItNum, record);
                if (idx < 1)
                    continue;
                // The port's specialty is added up over the slots into one line, while other
                // products get a line per slot: 30 and 20 of the specialty read as 50, but 30 and
                // 20 of another product stay two lines.
                if (port && idx == port->SpecialtiesIdx)
                    specialty += count;
                else
                    others.emplace_back(idx, count);
            }
        }
    }
    const std::string broughtFormat = TextData::GetText(TextCategory::Trade, 32);
    // A count is added to specialty where port has been tested, so a count of 1 or more means that
    // port is set.
    if (specialty >= 1)
        message +=
            Line(TextData::GetText(TextCategory::Common, 11),
                 Format(broughtFormat, TextData::GetItemTypeText(ItemType::Products, port->SpecialtiesIdx), specialty));
    for (const auto& [idx, count] : others)
        message += Line(TextData::GetText(TextCategory::Trade, 74),
                        Format(broughtFormat, TextData::GetItemTypeText(ItemType::Products, idx), count));
    TxtReportMsg->SetText(message);
}

// Adds the event's line to the message. An event that concerns gold also changes the profit, and a
// reply without an event, or with one the table does not know, changes nothing.
void PopupTradeReport::ShowTradeEvent(std::int64_t proceeds) {
    const Json* index = recvData.Find(JsonKey::TrdEvtIdx);
    if (!index)
        return;
    const auto event = TableDataManager::Instance().GetTradeEventTableData(JsonDecode::To<int>(*index));
    if (!event)
        return;
    const auto value = static_cast<std::int64_t>(JsonDecode::To<int>(JsonKey::TrdEvResult, recvData));
    TxtReportMsg->SetText(TxtReportMsg->GetText() + "\n" +
                          Format(TextData::GetItemTypeText(ItemType::TradeEvent, event->Idx), value));
    if (event->TradeEventKind != TradeEventKind::RewardGold)
        return;
    // The value is added with its own sign: proceeds of 1000 and a value of -200 make 800.
    m_nEvtProfits = proceeds + value;
    const bool good = event->TradeEventType == TradeEventType::Positive;
    // The total keeps showing the bare proceeds with the event's gold in brackets behind it. A
    // plus is written for a good event, while a loss shows the minus of its own number, as in
    // "(-200)".
    TxtTotalProfits->SetText(TxtTotalProfits->GetText() + Format(good ? "(+{0})" : "({0})", value));
    if (event->TradeEventType == TradeEventType::Negative)
        TxtTotalProfits->Color = Color{1, 0, 0, 1};
}

// The stamp stays hidden during the delay, then appears at 2.6 times its size and shrinks to 1.
// The whole takes 0.25 plus 0.3 seconds, and until it completes stampPlaying makes ClickCloseBtn
// ignore clicks.
void PopupTradeReport::PlayStamp() {
    Node& stamp = *ImgStamp;
    stampPlaying = true;
    stamp.SetLocalScale(StampFrom);
    stamp.SetActive(false);
    Tweens::Scale(stamp, 1, StampSeconds)
        .SetDelay(StampDelay)
        .SetEase(ease::InQuad)
        .OnStart(WhileAlive([this] { ImgStamp->SetActive(true); }))
        .OnComplete(WhileAlive([this] {
            stampPlaying = false;
            SoundManager::Instance().Play(SoundKind::Sfx, SoundName::stamp);
        }));
}

void PopupTradeReport::ApplyVoyage(PopupResult result) {
    PopupData.OnUnanswered = nullptr;
    // The callback is taken out before it is called, so a second call finds none. A player who
    // watches the ad and then closes the report applies the voyage once.
    if (const auto apply = std::exchange(PopupData.PopupResultDel, nullptr))
        apply(result, {});
}

void PopupTradeReport::TouchRewardBtn() {
    ADManager::Instance().ShowRV(WhileAlive([this] {
        LoadingManager::Instance().SetLoading(false);
        // The voyage counts before the ad's gold does, so that closing the report cannot put the old gold back.
        ApplyVoyage(PopupResult::Yes);
        // The reply is stored even if the report has been closed meanwhile; the button and the
        // total are touched only while it still stands.
        NetManager::Instance().ShowADRwd(
            ADKind::TradeGold, ADManager::Instance().bShowAdReal, KeepAlive([this](const Json& reply) {
                UserDataManager::Instance().RecvServerData(reply);
                if (!IsAlive())
                    return;
                BtnRward->GetNode().SetActive(false);
                // The bonus is worked out from the gold in the voyage's reply and rounded down:
                // with a share of 0.5, 1001 would give 500. It is for display, as the player's
                // gold comes with the reply.
                const auto bonus = static_cast<std::int64_t>(std::floor(static_cast<double>(TradeGold) * AdBonusShare));
                TxtTotalProfits->SetText(TxtTotalProfits->GetText() +
                                         TextData::GetColorText(TextData::ColorCodes[6], Format("+{0:#,##0}", bonus)));
            }));
    }));
}

void PopupTradeReport::ClickCloseBtn() {
    if (stampPlaying)
        return;
    ApplyVoyage(PopupResult::Yes);
    // ApplyVoyage has emptied the callback by now, so this does not apply the voyage a second
    // time.
    SendPopupResult(PopupResult::Yes, {});
    UserDataManager& user = UserDataManager::Instance();
    // The review popup is for players of level 10 and above who have not been shown it before.
    if (user.GetUserGoods(GoodsType::UserLevel)->Cnt < ReviewLevel ||
        StoryManager::instance().Chk_BoolTutoBit(ReviewTutoBit))
        return;
    // The type is written with its namespace because the popup's member of the same name hides it
    // here.
    PopupManager::Instance().Open<PopupReview>(game::PopupData(PopupType::Two, ""));
    // The bit is sent as soon as the popup opens, whatever the player answers there. The handler
    // captures nothing, so it does not matter that the report may be gone when the reply comes.
    NetManager::Instance().SetTutoBit(ReviewTutoBit,
                                      [](const Json& reply) { UserDataManager::Instance().RecvServerData(reply); });
}

} // namespace game
