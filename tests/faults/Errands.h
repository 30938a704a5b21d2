#pragma once

#include <string_view>

namespace game {

/// A piece of play that starts and ends in the open town, and changes the player's state with one command.
struct Errand {
    std::string_view Command;
    /// Commands of `tessara-drive`, separated by semicolons.
    std::string_view Steps;
};

/// A journey through `RichTown` with every kind of purchase and sale. No outcome depends on the time or on chance.
inline constexpr Errand Errands[] = {
    {"Build/BuildTmCpt", "tap build_2001"},
    {"Build/BuildTmStart", "tap build_2002; tap BtnClosePanel"},
    {"Build/SetBdPdtMthd", "tap build_2002; tap BtnCommand3; tap BtnClosePanel"},
    {"Build/MakeBuild",
     "tap BtnMenu; tap BtnMarket; tap TabDecos; tap \"Geranium Pot\"; tap BtnBuild; tap BtnCancel; tap BtnMenu"},
    {"Build/MakeBuild",
     "tap BtnInvestIp; tap TabBuildings; tap UIMarketBuildingListItem0; tap BtnPrice1; tap BtnBuild"},
    {"Build/BdTreeUp", "tap BtnInvestIp; tap tree_1002; tap BtnUpgrade; until BtnUpgrade; back"},
    {"Build/BuildLvUp", "tap BtnStorage; tap BtnUpgrade; tap PopupStorageUpgrade/BtnYes; tap BtnOk; back"},
    {"Inven/DumpSellItem", "tap BtnStorage; tap BtnDumpSell; tap UIStorageListItem; tap SliderCnt; "
                           "tap PopupItemCnt/BtnYes; until UIStorageListItem; back"},
    {"Build/RemoveBuild", "hold build_2003 1; tap BtnPutBuild; tap BtnComplete"},
    {"Build/MoveBuild", "hold etc_6001 1; tap BtnRotate; tap BtnComplete"},
    {"Build/TakeBuild", "hold etc_6001 1; tap UIInvenListItem; tap PopupBuildCommand/BtnYes; tap BtnBuild; "
                        "tap BtnComplete"},
    {"Build/SellStrgBuild", "hold etc_6001 1; tap UIInvenListItem; tap PopupBuildCommand/BtnNo; tap InputFieldCnt; "
                            "type 9; tap PopupItemCnt/BtnYes; tap BtnComplete"},
    {"Build/BdTreeReset", "tap BtnInvestIp; tap BtnReset; tap BtnYes; until BtnReset; back"},
    {"Build/BuyLand", "tap BtnInvestIp; tap TabLands; tap \"500\"; tap BtnBuyGold; tap BtnOk"},
    {"Ship/ShipRepair", "tap Port; until ToggleShipTab1; tap BtnShipCommand1; tap BtnRepairGold; back"},
    {"Ship/ShipMake", "tap Port; until ToggleShipTab1; tap ToggleShipTab0; tap UIShipShopListItem; "
                      "tap PopupCreateShip/BtnYes; tap PopupQuestResult/BtnOk; tap PopupNormal/BtnOk; back"},
    {"User/BuyShopIdx", "tap BtnInvestIp; tap TabGoods; tap \"US$0.99\"; tap BtnPay; "
                        "tap PopupGetItem/BtnClose; back"},
    {"User/BuyShopIdx", "tap BtnInvestIp; tap TabGoods; tap TabGold; tap \"10\"; "
                        "tap PopupCheckItems/BtnYes; tap PopupGetItem/BtnClose; back"},
    // The peerage's story, whose last step records it; each line is read whole before the tap that goes on.
    {"User/SetTutoBit", "tap BtnMenu; tap BtnPeerage; wait 4; tap UIStoryTalk; wait 4; tap UIStoryTalk; wait 4; "
                        "tap UIStoryTalk; until BtnClose; back; tap BtnMenu"},
};

} // namespace game
