/*
 * Shows the days of one attendance event and claims today's reward from the server as it opens.
 * Open() takes the event's index, paints what is already stored, then sends the claim; the reply
 * is stored before RefreshAttendanceList() paints again from the stored data. The ad button sends
 * a second claim, after which the screen open at that moment, if there is one, is repainted.
 */
#include "quests/UIEvAttendanceCheck.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/AttendanceRewardTableData.h"
#include "market/ADManager.h"
#include "net/NetManager.h"
#include "quests/QuestManager.h"
#include "quests/UIRewardListItem.h"
#include "ui/LoadingManager.h"
#include "ui/motion/TransManager.h"
#include "ui/motion/TransType.h"

namespace game {
namespace {

constexpr Vec3 CharacterStart{-400, 0, 0};
constexpr Vec3 CharacterEnd{-60, 0, 0};
/// From the middle of today's cell, in canvas units: on the lower half of its stamp, clear of the days beside it.
constexpr Vec3 AdButtonOnStamp{0, -72, 0};
// Counted from 0, so this is the seventh reward row; a shorter event passes 0 for its badges.
constexpr int BadgeRow = 6;
constexpr double LongEventDays = 100;

} // namespace

REGISTER_COMPONENT(UIEvAttendanceCheck);

EvAttendDataPtr UIEvAttendanceCheck::EvtAtdData() const {
    return QuestManager::Instance().get_EvtAtendData(EvtAtdIdx);
}

void UIEvAttendanceCheck::Init() {
    UIAttendanceBase::Init();
    BtnAdRwd->AddOnPointClick([this] { OnClickAdReward(); });
    TxtAdRwd->SetText("2X " + TextData::GetText(TextCategory::Common, 95));
}

void UIEvAttendanceCheck::Open() {
    UIBase::Open();
    // The exchange hands back the old flag, so a second Open() ends here and sends no second
    // claim.
    if (std::exchange(bInit, true))
        return;
    bRewardGet = false;
    EvtAtdIdx = hashtable.Get<int>("EvtAtdIdx");
    const auto& tables = TableDataManager::Instance();
    TxtTitle->SetText(tables.get_TextData(ServerTextCategory::EvAttendTitle, EvtAtdIdx));
    if (const auto event = tables.get_EvAttendTableData(EvtAtdIdx)) {
        CharImg->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Char, Format("pc_{0}", event->charIndex)));
        CharImg->GetNode().SetLocalPosition(CharacterStart);
        TransAni::position(CharImg->GetNode()).set(true, CharacterEnd, 0.5f);
        if (!event->BgColor.empty()) {
            // A colour that does not parse leaves the template's.
            if (const auto colour = Color::Parse("#" + event->BgColor))
                m_ColorChangeBack->Color = *colour;
        }
    }
    RefreshAttendanceList();
    if (const EvAttendDataPtr data = EvtAtdData())
        data->ClaimSent = true;
    NetManager::Instance()
        .EventAttendRwd(EvtAtdIdx, false, KeepAlive([this](const Json& reply) {
                            UserDataManager::Instance().RecvServerData(reply);
                            // The reply is stored even if the screen has gone; members are touched
                            // only past this test.
                            if (!IsAlive())
                                return;
                            RefreshAttendanceList();
                            bRewardGet = true;
                        }))
        .OnFailure(WhileAlive([this] { bRefused = true; }));
}

void UIEvAttendanceCheck::RefreshAttendanceList() {
    const EvAttendDataPtr data = EvtAtdData();
    const auto& tables = TableDataManager::Instance();
    const auto event = tables.get_EvAttendTableData(EvtAtdIdx);
    if (!data || !event)
        return;
    const auto rows = tables.GetEvAttendRwdTable(EvtAtdIdx);
    const int cells = ObjAttendanceList.Count();
    for (int i = 0; i < std::min<int>(cells, std::ssize(rows)); ++i) {
        const ItemData& reward = rows[i]->rewardItemData;
        ImgAttendanceList[i]->SetSprite(reward.GetSprite());
        TxtAttendanceList[i]->SetText(TextData::AppendFormat(TextData::Formats[36], reward.ItemName(), reward.Cnt));
    }
    // evAttendDay counts from 1: on day 3 this passes 3 once the normal reward is taken, and 2
    // before.
    StampDays(data->Chk_Rwdbit(EvAttendRwdType::Normal) ? data->evAttendDay : data->evAttendDay - 1);

    const int today = data->evAttendDay - 1;
    // Days past the last cell share it: day 9 on 7 cells gives today 8 and cell 6. With no cells
    // this is -1, which the tests below reject.
    const int todayCell = std::min(today, cells - 1);
    if (today >= 0 && todayCell >= 0) {
        Node& stamp = *ObjAttendanceList[todayCell];
        stamp.SetLocalScale(2);
        TransAni::Scale(stamp).set(true, Vec3(1), 1.0f, TransType::easeOutBack);
    }
    if (today >= 0 && today < std::ssize(rows))
        ImgReward->SetSprite(rows[today]->rewardItemData.GetSprite());

    const TimeSpan remaining = event->endTime - TimeManager::Now();
    TxtTimeLeft->SetText(TimeManager::GetTimeText(remaining, false));
    // The countdown's grandparent is shown only below 2400 hours: 99 days left shows it, 100 days
    // hides it.
    if (Node* group = TxtTimeLeft->GetNode().Parent() ? TxtTimeLeft->GetNode().Parent()->Parent() : nullptr)
        group->SetActive(remaining.TotalHours() < LongEventDays * 24);

    // Past the last row the doubling is offered without a flag: with 7 rows, day 8 gives today 7.
    // Up to there the row's own rwdFlg decides.
    const bool doubling = today >= std::ssize(rows) || (today >= 0 && rows[today]->rwdFlg);
    const bool adShown = !data->Chk_Rwdbit(EvAttendRwdType::AdReward) && doubling;
    BtnAdRwd->GetNode().SetActive(adShown);
    // On the first day today is 0 and the button stays where it is. Later the cell's position is
    // copied first, and the offset is then added in the button's local units.
    if (adShown && today >= 1 && todayCell >= 0) {
        Node& button = BtnAdRwd->GetNode();
        button.SetPosition(ObjAttendanceList[todayCell]->Position());
        button.SetLocalPosition(button.LocalPosition() + AdButtonOnStamp);
    }

    ShowShipLuckBadges(TxtList, std::ssize(rows) > BadgeRow ? rows[BadgeRow]->shipLuckIdx : 0);
}

void UIEvAttendanceCheck::OnClickAdReward() {
    // The ad was watched: the doubling is claimed even if the screen has gone meanwhile.
    ADManager::Instance().ShowRV([idx = EvtAtdIdx] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().EventAttendRwd(idx, true, [](const Json& reply) {
            UserDataManager::Instance().RecvServerData(reply);
            // Looked up when the reply comes, since the screen that showed the ad may be gone by
            // then.
            if (UIEvAttendanceCheck* screen = Instance())
                screen->RefreshAttendanceList();
        });
    });
}

} // namespace game
