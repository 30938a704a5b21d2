/*
 * Lets the player choose one of a ship's upgrades, buys it with gold through the server and
 * announces a lucky result in a second popup. A toggle sets upgradeIndex, RefreshUpgradeDesc works
 * out beforeValue and afterValue for it, and OnClickUpgrade sends the request. ReceiveUpgrade
 * applies the reply, opens the lucky popup if the luck count changed, and calls Open again to
 * fetch the ship anew. That last step also clears the choice and its values, so it has to follow
 * the others.
 */
#include "ships/popups/PopupShipUpgrade.h"

#include "core/Define.h"
#include "core/ResourceManager.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "ships/ShipLukOptionData.h"
#include "ships/ShipManager.h"
#include "ships/screens/UIShip.h"
#include "ui/motion/TransManager.h"
#include "ui/motion/TransType.h"
#include "ui/popups/PopupNormal.h"

#include <cmath>

namespace game {
namespace {

// Indexed by luck level, from the eagle at 0 to Poseidon at 4.
constexpr std::array lukPerIconKeys{"storeup_eagle", "storeup_lion", "storeup_dolphin", "storeup_angel",
                                    "storeup_poseidon"};
// One title for each toggle, in toggle order; at() would throw for a fourth toggle. The lucky
// popup uses the same three texts for speed, load and luck.
constexpr std::array upgradeTitles{10, 35, 36};

std::string ShipText(int idx) {
    return TextData::GetText(TextCategory::Ship, idx);
}

// SetNativeSize follows SetSprite, because it takes the size from the sprite the image has at that
// moment.
void ShowLuckLevel(Image& image, int level) {
    float scale = 1;
    image.SetSprite(LuckLevelSprite(level, scale));
    image.GetNode().SetLocalScale(scale);
    image.SetNativeSize();
}

} // namespace

REGISTER_COMPONENT(PopupShipUpgrade);
REGISTER_COMPONENT(PopupShipUpgradeLuckyBonus);

// Levels 0 to 4 have their own icon at full scale. Any other level, such as 5 or -1, gets the
// shared sprite at half scale; the caller has to apply `scale` itself.
SpritePtr LuckLevelSprite(int level, float& scale) {
    const bool figurehead = level >= 0 && level < std::ssize(lukPerIconKeys);
    scale = figurehead ? 1 : 0.5f;
    return ResourceManager::Instance().GetSprite(AtlasName::UI_New,
                                                 figurehead ? lukPerIconKeys.at(level) : "cashitem_6");
}

void PopupShipUpgrade::Open() {
    PopupBase::Open();
    targetShipIdx = Attached<int>(PopupData.PopupObject);
    targetShipData = ShipManager::Instance().GetShipData(targetShipIdx);
    // Open runs again after an upgrade or a reset, so the handlers are added only the first time;
    // a second set would handle each click twice.
    if (!isInit) {
        isInit = true;
        BtnReset->AddOnPointClick([this] { OnClickReset(); });
        BtnOk->AddOnPointClick([this] { OnClickUpgrade(); });
        BtnCancel->AddOnPointClick([this] { OnClickNo(); });
        for (int i = 0; i < ToggleUpgradeList.Count(); ++i) {
            ToggleUpgradeList[i]->OnValueChanged.Add(this, [this, i](bool isOn) { OnValueChangedUpgrade(isOn, i); });
            TxtUpgradeTitleList[i]->SetText(ShipText(upgradeTitles.at(i)));
        }
    }
    InitToggleUpgrade();
    // A reply may take the ship away, before the popup opens from a list that still shows it or while it is open:
    // there is nothing left to upgrade, and a choice would describe no ship.
    if (!targetShipData)
        return Close();
    RefreshUpgradeInfo();
    RefreshUpgradeDesc();
    UserDataManager& user = UserDataManager::Instance();
    TxtUserGold->SetText(Format(TextData::CommaFormat, user.GetUserGoods(GoodsType::Gold)->Cnt));
    TxtUserDia->SetText(Format(TextData::CommaFormat, user.GetUserGoods(GoodsType::Dia)->Cnt));
}

void PopupShipUpgrade::InitToggleUpgrade() {
    // While nothing is chosen the group has to allow all toggles to be off. OnValueChangedUpgrade
    // withdraws this with the first choice.
    ToggleGroupUpgrade->AllowSwitchOff = true;
    upgradeIndex = -1;
    // Without a notice, since OnValueChangedUpgrade would otherwise play its sound for a toggle
    // that is merely being cleared.
    for (const auto& toggle : ToggleUpgradeList)
        toggle->SetIsOnWithoutNotify(false);
}

// Needs a ship, which Open makes sure of before it calls this.
void PopupShipUpgrade::RefreshUpgradeInfo() {
    const ShipData& ship = *targetShipData;
    int levels = 0;
    for (int i = 0; i < std::ssize(shipUpgradeOptionTypes); ++i) {
        const ShipUpgradeOptionType type = shipUpgradeOptionTypes.at(i);
        levels += ship.GetUpgradeLevel(type);
        TxtUpgradeLevelList[i]->SetText(Format(TextData::LevelFormat, ship.GetUpgradeLevelTotal(type)));
        const int lucky = ship.GetLukCnt(type);
        ObjLukCntList[i]->SetActive(lucky >= 1);
        TxtLukCntList[i]->SetText(Format("+{0}", lucky));
        const int price = ship.GetUpgradePrice(type);
        // A price of 0 hides the whole price row through its parent node.
        TxtUpgradePriceList[i]->GetNode().Parent()->SetActive(price != 0);
        TxtUpgradePriceList[i]->SetText(Format(TextData::CommaFormat, price));
        switch (type) {
        case ShipUpgradeOptionType::Speed:
            TxtUpgradeValueList[i]->SetText(Format("{0:0.00}", ship.SpeedFloat()));
            break;
        case ShipUpgradeOptionType::MaxLoad:
            TxtUpgradeValueList[i]->SetText(Format(TextData::CommaFormat, ship.MaxLoad));
            break;
        default:
            ShowLuckLevel(*ImgLukPer, ship.GetUpgradeLevel(type));
            TxtUpgradeValueList[i]->SetText(Format("{0}%", ship.LukPer));
            break;
        }
    }
    // levels adds up GetUpgradeLevel over the upgrade types, so a ship at level 0 in each of them
    // is offered no reset.
    BtnReset->GetNode().SetActive(levels > 0);
}

// Runs for a toggle that goes off as well as for one that goes on. Only a newly chosen one changes
// the description, and from then on one toggle has to stay on.
void PopupShipUpgrade::OnValueChangedUpgrade(bool isOn, int index) {
    Sound_Script::PlayBeside(*ToggleUpgradeList[index]);
    if (isOn && index != upgradeIndex) {
        ToggleGroupUpgrade->AllowSwitchOff = false;
        upgradeIndex = index;
        RefreshUpgradeDesc();
    }
}

void PopupShipUpgrade::RefreshUpgradeDesc() {
    // Cleared first, so that the early returns leave no values of an earlier choice behind.
    beforeValue = afterValue = 0;
    objUpgradeDesc->SetActive(upgradeIndex >= 0);
    if (upgradeIndex < 0)
        return TxtUpgradeDesc->SetText("");
    const ShipData& ship = *targetShipData;
    const ShipUpgradeOptionType type = Chosen();
    // At the top level there is no next value to compare with, so a fixed text stands in and both
    // values stay 0.
    if (ship.GetUpgradeLevel(type) >= Define::ShipUpgradeLevelMax)
        return TxtUpgradeDesc->SetText(ShipText(82));
    afterValue = ship.GetUpgradeValue(type);
    switch (type) {
    case ShipUpgradeOptionType::Speed:
        beforeValue = ship.SpeedFloat();
        TxtUpgradeDesc->SetText(Format(ShipText(78), beforeValue, afterValue));
        break;
    case ShipUpgradeOptionType::MaxLoad:
        beforeValue = static_cast<float>(ship.MaxLoad);
        TxtUpgradeDesc->SetText(Format(ShipText(79), ToInt(beforeValue), ToInt(afterValue)));
        break;
    default:
        beforeValue = static_cast<float>(ship.LukPer);
        TxtUpgradeDesc->SetText(Format(ShipText(80), ToInt(beforeValue), ToInt(afterValue)));
        break;
    }
}

// Checks the choice, the ship, the level and the gold in this order. Each failure ends the click,
// so a request goes out only when all four hold.
void PopupShipUpgrade::OnClickUpgrade() {
    if (upgradeIndex < 0)
        return PopupNormal::Tell(ShipText(84));
    if (!targetShipData)
        return;
    const ShipUpgradeOptionType type = Chosen();
    if (targetShipData->GetUpgradeLevel(type) >= Define::ShipUpgradeLevelMax)
        return PopupNormal::Tell(ShipText(85));
    const bool affordable = UserDataManager::Instance().CheckUserGoods(
        GoodsType::Gold, targetShipData->GetUpgradePrice(type), true,
        WhileAlive([this](PopupResult result, const std::any&) { CheckUserGoodsResult(result); }));
    if (!affordable)
        return;
    // The type goes along with the request, so that ReceiveUpgrade compares the luck count of the
    // upgrade that was bought.
    NetManager::Instance().ShipUpgrade(static_cast<int>(type), targetShipData->Idx,
                                       KeepAlive([this, type](const Json& reply) { ReceiveUpgrade(reply, type); }));
}

// Takes the answer to the gold shortfall. Yes closes this popup and goes to the goods tab of the
// market; any other answer changes nothing here.
void PopupShipUpgrade::CheckUserGoodsResult(PopupResult result) {
    if (result != PopupResult::Yes)
        return;
    Close();
    UIMarket::GoTo(MarketTab::Goods);
}

void PopupShipUpgrade::ReceiveUpgrade(const Json& reply, ShipUpgradeOptionType type) {
    ShipManager& fleet = ShipManager::Instance();
    // Has to be read before RecvServerData brings in the new state. A luck count that differs
    // afterwards is how a lucky upgrade is recognised.
    const auto before = fleet.GetShipLukOptionData(targetShipIdx, false);
    UserDataManager::Instance().RecvServerData(reply);
    const auto after = fleet.GetShipLukOptionData(targetShipIdx, false);
    // The reply has been applied by now, popup or no popup; only the display below needs it alive.
    if (!IsAlive())
        return;
    if (upgradeIndex >= 0) {
        Node& toggle = ToggleUpgradeList[upgradeIndex]->GetNode();
        // The toggle jumps to 1.15 times its size and springs back to 1.
        toggle.SetLocalScale(1.15f);
        TransAni::Scale(toggle).set(true, Vec3(1), 0.35f, TransType::spring);
    }
    if (before->GetLukCnt(type) != after->GetLukCnt(type)) {
        // Has to be filled before the Open below, which fetches targetShipData again and sets
        // beforeValue back to 0.
        game::PopupData data;
        data.AddHash("shipUpgradeOptionType", type);
        data.AddHash("beforeValue", beforeValue);
        data.AddHash("beforeShipData", targetShipData);
        data.AddHash("afterOptionData", after);
        PopupManager::Instance().Open<PopupShipUpgradeLuckyBonus>(std::move(data));
    }
    Open();
    if (UIShip* screen = UIShip::Instance())
        screen->Refresh();
}

void PopupShipUpgrade::OnClickReset() {
    if (!targetShipData)
        return;
    const std::string question =
        Format("{0}\n{1}",
               Format(ShipText(83), TextData::GetItemTypeText(ItemType::UserGoods, static_cast<int>(GoodsType::Dia)),
                      ResetPrice),
               TextData::GetText(TextCategory::Common, 14));
    PopupNormal::Ask(question, WhileAlive([this](PopupResult result, const std::any&) {
                         if (result != PopupResult::Yes)
                             return;
                         // As in ReceiveUpgrade, the reply is applied before the IsAlive check, so
                         // the player's data is up to date even if the popup has gone.
                         NetManager::Instance().ShipReset(targetShipIdx, KeepAlive([this](const Json& reply) {
                                                              UserDataManager::Instance().RecvServerData(reply);
                                                              if (!IsAlive())
                                                                  return;
                                                              Open();
                                                              if (UIShip* screen = UIShip::Instance())
                                                                  screen->Refresh();
                                                          }));
                     }));
}

// Works out the gain as the difference between the value noted before the request and the ship as
// it is now. If the options or the ship are missing, only the OK button is set up.
void PopupShipUpgradeLuckyBonus::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    const auto type = PopupData.GetHash<ShipUpgradeOptionType>("shipUpgradeOptionType");
    const auto before = PopupData.GetHash<float>("beforeValue");
    const auto beforeShip = PopupData.GetHash<ShipDataPtr>("beforeShipData");
    const auto afterOptions = PopupData.GetHash<ShipLukOptionDataPtr>("afterOptionData");
    if (!afterOptions)
        return;
    const ShipDataPtr ship = ShipManager::Instance().GetShipData(afterOptions->ShipIdx);
    if (!ship)
        return;

    TxtMsg->SetText(Format(ShipText(86), 2));
    // The repair reduction gained: from 3 to 5 it shows 2. With no earlier ship to compare with,
    // the whole present value counts as the gain.
    TxtSubMsg->SetText(Format(ShipText(87), ship->RepairPer - (beforeShip ? beforeShip->RepairPer : 0)));
    const auto icon = [this](std::string_view name) {
        ImgUpgrade->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::UI_New, name));
        ImgUpgrade->GetNode().SetLocalScale(1);
    };
    switch (type) {
    case ShipUpgradeOptionType::Speed: {
        TxtUpgrade->SetText(ShipText(10));
        icon("storeup_speed");
        // The gain is shown as two equal halves: from 2.00 to 2.30 the text reads "2.00 → 2.30"
        // with "+0.15x2".
        const float gain = ship->SpeedFloat() - before;
        TxtChangeValue->SetText(
            Format("{0:0.00} → {1:0.00}<color=#0066FF>[ +{2:0.00}x2 ]</color>", before, before + gain, gain * 0.5f));
        break;
    }
    case ShipUpgradeOptionType::MaxLoad: {
        TxtUpgrade->SetText(ShipText(35));
        icon("storeup_warehouse");
        // The load is a whole number carried as a float. From 100 to 120 the gain is 20, shown as
        // "+10.00x2".
        const float gain = std::floor(static_cast<float>(ship->MaxLoad) - before);
        TxtChangeValue->SetText(Format("{0} → {1}<color=#0066FF>[ +{2:0.00}x2 ]</color>", ToInt(before),
                                       ToInt(before + gain), gain * 0.5f));
        break;
    }
    case ShipUpgradeOptionType::LukPer: {
        ShowLuckLevel(*ImgUpgrade, afterOptions->GetUpgradeLevel(ShipUpgradeOptionType::LukPer));
        TxtUpgrade->SetText(ShipText(36));
        const float gain = static_cast<float>(ship->LukPer) - before;
        TxtChangeValue->SetText(
            Format("{0}% → {1}%<color=#0066FF>[ +{2}%x2 ]</color>", ToInt(before), ToInt(before + gain), ToInt(gain)));
        break;
    }
    default:
        TxtChangeValue->SetText("");
        break;
    }
    // Sizes the image to the sprite chosen in the switch, so it has to come after it.
    ImgUpgrade->SetNativeSize();
}

} // namespace game
