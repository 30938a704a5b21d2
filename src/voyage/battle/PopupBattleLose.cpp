/*
 * Offers a paid revival, a revival after an ad, or the exit once a battle is lost. Open wires the
 * buttons and derives the price from the revivals already used. The ad button joins the paid path
 * at OnClickYes, but only after the server has answered the reward request.
 */
#include "voyage/battle/PopupBattleLose.h"

#include "core/Define.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "market/ADManager.h"
#include "market/UITabUserGoods.h"
#include "net/NetManager.h"
#include "ui/LoadingManager.h"
#include "voyage/BattleManager.h"

#include <algorithm>

namespace game {
namespace {
constexpr std::int64_t ShownPriceMax = 100;
} // namespace

REGISTER_COMPONENT(PopupBattleLose);

void PopupBattleLose::Open() {
    PopupBase::Open();
    BtnRevival->AddOnPointClick([this] { OnClickYes(); });
    BtnExit->AddOnPointClick([this] { OnClickNo(); });
    BtnRevivalAD->AddOnPointClick([this] { TouchRevivalADBtn(); });
    const int revivals = BattleManager::Instance().UserRevivalCnt;
    // The ad is offered only while no revival has been used.
    BtnRevivalAD->GetNode().SetActive(revivals == 0);
    TxtMsg0->SetText(TextData::GetText(TextCategory::Trade, 39));
    TxtMsg1->SetText(TextData::GetText(TextCategory::Trade, 40));
    TxtRevival->SetText(TextData::GetText(TextCategory::Trade, 41));
    TxtExit->SetText(TextData::GetText(TextCategory::Trade, 42));
    // Each revival used adds the base price once more. With a base of 10, two revivals show 30,
    // and twelve show 100 instead of 130. std::clamp requires the base not to exceed
    // ShownPriceMax.
    const std::int64_t price = std::int64_t{Define::BattleRevivalPrice} * (revivals + 1);
    TxtPrice->SetText(std::to_string(std::clamp<std::int64_t>(price, Define::BattleRevivalPrice, ShownPriceMax)));
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::error_pop);
    UITabUserGoods->Init({GoodsType::Gold, GoodsType::Dia, GoodsType::LuckyCoin});
}

void PopupBattleLose::TouchRevivalADBtn() {
    ADManager::Instance().ShowRV(WhileAlive([this] {
        LoadingManager::Instance().SetLoading(false);
        NetManager::Instance().ShowADRwd(ADKind::ShipRevival, ADManager::Instance().bShowAdReal,
                                         KeepAlive([this](const Json& reply) {
                                             // The reward and the ad mark are applied even if the
                                             // popup has gone by now; only OnClickYes needs it
                                             // alive. The mark is set first so that it is already
                                             // in place when the revival is handled.
                                             UserDataManager::Instance().RecvServerData(reply);
                                             BattleManager::Instance().isShowAd = true;
                                             if (IsAlive())
                                                 OnClickYes();
                                         }));
    }));
}

} // namespace game
