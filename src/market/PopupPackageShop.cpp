/*
 * Shows the current timed package, sells it and closes when its time or its limit runs out. `Open`
 * reads the offer's index from the user data, so a server reply must be applied there before the
 * popup is opened again for the next offer. `Update` drives the countdown, and `RecvPurchase`
 * refreshes the count after a sale. The ways in which the offer ends meet in `CloseOnce`, whose
 * flag `bOff` also stops `Update`.
 */
#include "market/PopupPackageShop.h"

#include "core/ResourceManager.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ShopTableData.h"
#include "engine/scene/Time.h"
#include "market/InAppManager.h"
#include "market/ShopPurchase.h"
#include "market/ShopTexts.h"
#include "net/NetManager.h"
#include "net/URLData.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

using namespace shop_texts;

constexpr int OnceText = 106;

/// The single-precision number in its plain decimal form.
std::string SalePrice(double price, int salePer) {
    // `salePer` is a percentage of the price: 1000 at 150 gives 1500. The narrowing to float drops
    // the stray digits that the multiplication by 0.01 can leave in a double.
    return Format("{0}", static_cast<float>(price * salePer * 0.01));
}

} // namespace

REGISTER_COMPONENT(PopupPackageShop);

bool PopupPackageShop::IsTestBuild() {
    // False as long as no server has been selected.
    return URLData::SelectServerData && URLData::SelectServerData->TestVer == URLData::MinorVersion;
}

void PopupPackageShop::OnCreate() {
    PopupBase::OnCreate();
    m_buyBtn->AddOnPointClick([this] { OnClickBuy(); });
    m_shipInfoBtn->AddOnPointClick([this] {
        if (m_pShopTableData)
            OpenShipInfo(m_pShopTableData);
    });
    m_closeBtn->AddOnPointClick([this] { OnClickYes(); });
    m_NextBtn->AddOnPointClick([this] { OnClickNext(); });
    InAppManager::Instance().CheckConsumePayment();
}

// Also runs again on the open popup from `OnClickNext`, so whatever the last offer changed must be
// set back: `bOff`, the ship button and the visibility of each slot.
void PopupPackageShop::Open() {
    PopupBase::Open();
    bOff = false;
    m_shipInfoBtn->GetNode().SetActive(false);
    const UserDataManager& player = UserDataManager::Instance();
    m_pShopTableData = TableDataManager::Instance().GetShopTableData(static_cast<int>(ShopType::RndPopPackage),
                                                                     player.PopupPackageShopIdx);
    // An index that names no offer closes the popup rather than being read.
    if (!m_pShopTableData) {
        m_NextBtn->GetNode().SetActive(IsTestBuild());
        return CloseOnce();
    }
    const ShopTableData& shop = *m_pShopTableData;
    if (const auto reward = TableDataManager::Instance().GetShopRewardTableData(shop.Idx)) {
        const auto& items = reward->RewardItems;
        m_productImg->SetSprite(
            ResourceManager::Instance().GetSprite(AtlasName::ItemShop, Format("ItemShop_{0}", reward->Idx)));
        // The name slots set the count: with 5 slots and 3 rewards, the first three are filled and
        // the other two hidden, while rewards beyond the last slot are not shown. The icon list
        // may be shorter, hence its own bounds checks.
        for (int i = 0; i < m_itemNameText.Count(); ++i) {
            const bool shown = i < std::ssize(items);
            m_itemNameText[i]->GetNode().SetActive(shown);
            if (i < m_pItemListItems.Count())
                m_pItemListItems[i]->SetActive(shown);
            if (!shown)
                continue;
            m_itemNameText[i]->SetText(RewardLine(items[i]));
            if (i < m_pItemListItems.Count())
                m_pItemListItems[i]->Init(items[i]);
            if (items[i].ItemType == ItemType::Ships)
                m_shipInfoBtn->GetNode().SetActive(true);
        }
        RefreshRemainTime();
        ShowGrade(*m_gradeImg, *m_gradeText, shop.ShipLukIdx);
        RefreshLimitCnt();
        if (shop.InStore()) {
            m_priceIcon->GetNode().SetActive(false);
            m_priceText->SetText(shop.ProductPriceString());
            m_priceSaleText->SetText(SalePrice(shop.ProductPrice(), shop.SalePer));
        } else {
            m_priceIcon->SetSprite(shop.NeedItem.GetSprite());
            m_priceIcon->GetNode().SetActive(true);
            m_priceText->SetText(Format(TextData::CommaFormat, shop.NeedItem.Cnt));
            m_priceSaleText->SetText(SalePrice(static_cast<double>(shop.NeedItem.Cnt), shop.SalePer));
        }
        m_productNameText->SetText(PackageName(shop.Idx));
    }
    m_NextBtn->GetNode().SetActive(IsTestBuild());
}

void PopupPackageShop::RefreshRemainTime() {
    // Despite its name, `PopupPackageRemainTime` is the moment at which the offer ends, not a
    // duration.
    const TimeSpan left = UserDataManager::Instance().PopupPackageRemainTime - TimeManager::Now();
    m_reaminTimeText->SetText(TimeLeftLine(left));
}

void PopupPackageShop::RefreshLimitCnt() {
    if (!m_pShopTableData)
        return;
    m_limitCntText->SetText(LimitLine(OnceText, UserDataManager::Instance().GetUserShopLimitCnt(m_pShopTableData->Idx),
                                      m_pShopTableData->LimitCnt));
}

void PopupPackageShop::Update() {
    if (!m_pShopTableData || bOff)
        return;
    RefreshRemainTime();
    runTime += Time::Delta;
    if (runTime < 1)
        return;
    // Subtracting keeps the fraction, so the expiry check holds its pace of once a second: 1.02
    // goes on as 0.02. The countdown text is renewed on every call.
    runTime -= 1;
    if (TimeManager::Now() > UserDataManager::Instance().PopupPackageRemainTime)
        CloseOnce();
}

void PopupPackageShop::OnClickBuy() {
    // At the limit the click does nothing; with a limit of 1, one purchase is enough.
    if (!m_pShopTableData ||
        UserDataManager::Instance().GetUserShopLimitCnt(m_pShopTableData->Idx) >= m_pShopTableData->LimitCnt)
        return;
    BuyShopPackage(*m_pShopTableData, KeepAlive([this](const Json& reply) { RecvPurchase(reply); }));
}

void PopupPackageShop::RecvPurchase(const Json& reply) {
    PopupNormal::Tell(Market(ThanksText));
    // Applied before the check for a live popup, because the player must get the goods even if the
    // popup has gone. `RefreshLimitCnt` and the limit test below also read the count from the user
    // data.
    UserDataManager::Instance().RecvServerData(reply);
    if (!IsAlive())
        return;
    RefreshLimitCnt();
    // A test build asks for the next offer after each purchase and closes when it arrives, even
    // below the limit.
    if (IsTestBuild()) {
        NetManager::Instance().NextPopShop(KeepAlive([this](const Json& next) {
            UserDataManager::Instance().RecvServerData(next);
            if (IsAlive())
                CloseOnce();
        }));
    }
    if (UserDataManager::Instance().GetUserShopLimitCnt(m_pShopTableData->Idx) >= m_pShopTableData->LimitCnt)
        CloseOnce();
}

void PopupPackageShop::OnClickNext() {
    NetManager::Instance().NextPopShop(KeepAlive([this](const Json& reply) {
        // Must come before `Open`, which looks up the offer by the index in the user data.
        UserDataManager::Instance().RecvServerData(reply);
        if (IsAlive())
            Open();
    }));
}

void PopupPackageShop::CloseOnce() {
    // The flag is raised before the result is sent, so a second call returns at once; `Open`
    // lowers it for the next offer.
    if (std::exchange(bOff, true))
        return;
    SendPopupResult(PopupResult::Yes);
}

} // namespace game
