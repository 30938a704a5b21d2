/*
 * Fills the confirmation popups for packages and tells which packages skip ads. The shared `Open`
 * wires the buttons, and each kind of popup calls it first and then sets its own title and
 * message. The daily kind builds its message from the reward and term tables, while the ad kind
 * uses fixed wording.
 */
#include "market/PopupPackageConfirm.h"

#include "core/MyDebug.h"
#include "core/ResourceManager.h"
#include "data/TableDataManager.h"
#include "data/rows/ShopTableData.h"
#include "market/ShopTexts.h"

namespace game {
namespace {

using namespace shop_texts;

constexpr int AtOnceText = 115;
constexpr int EveryDayText = 116;
constexpr int TodayText = 129;
constexpr int AdSkipTitleText = 119;

std::string Named(const ItemData& item) {
    return Format(TextData::Formats[1], item.ItemName(), Format(TextData::CommaFormat, item.Cnt));
}

} // namespace

bool IsAdSkipPackage(const ShopTableData& row) {
    const auto reward = TableDataManager::Instance().GetShopRewardTableData(row.Idx);
    // The type is tested along with the index, because `Idx` is a `GoodsType` only for user goods.
    // A package without a reward row counts as not skipping ads.
    return reward && std::ranges::any_of(reward->RewardItems, [](const ItemData& item) {
               return item.ItemType == ItemType::UserGoods && item.Idx == static_cast<int>(GoodsType::AdSkip);
           });
}

REGISTER_COMPONENT(PopupDailyPackage);
REGISTER_COMPONENT(PopupAdSkip);

void PopupPackageConfirm::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { Close(); });
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    BtnOk->Label().SetText(PopupData.BtnOkText());
}

void PopupDailyPackage::Open() {
    PopupPackageConfirm::Open();
    const auto row = Attached<RowPtr<ShopTableData>>(PopupData.PopupObject);
    // Without a row there is nothing to offer, so the popup answers No while it is still opening.
    if (!row) {
        MyDebug::LogError("Not Found ShopTable");
        return SendPopupResult(PopupResult::No);
    }
    TxtTitle->SetText(PackageName(row->Idx));
    m_ShopItemImg->SetSprite(
        ResourceManager::Instance().GetSprite(AtlasName::ItemShop, Format("ItemShop_{0}", row->Idx)));

    std::vector<std::string> lines;
    if (const auto reward = TableDataManager::Instance().GetShopRewardTableData(row->Idx)) {
        for (const ItemData& item : reward->RewardItems) {
            // Rewards with a count of zero or less get no line.
            if (item.Cnt > 0)
                lines.push_back(Market(AtOnceText, Named(item)));
        }
    }
    // The term item is listed twice, once for today and once for every day; a package without one
    // shows only its immediate rewards.
    if (const auto daily = TableDataManager::Instance().get_TermItem(row->Idx)) {
        lines.push_back(Market(TodayText, Named(*daily)));
        lines.push_back(Market(EveryDayText, Named(*daily)));
    }
    std::string message;
    for (const std::string& line : lines)
        message += (message.empty() ? "" : "\n") + line;
    TxtMsg->SetText(message);
}

void PopupAdSkip::Open() {
    PopupPackageConfirm::Open();
    TxtTitle->SetText(Market(AdSkipTitleText));
    TxtMsg->SetText(Format(TextData::Formats[11], Market(121), Market(122)));
}

} // namespace game
