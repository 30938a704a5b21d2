#include "core/Define.h"
#include "tests/support/ScriptedTown.h"
#include "town/storage/PopupStorageUpgrade.h"

namespace game {
namespace {

struct StorageTest : ScriptedTown {};

TEST_F(StorageTest, NoUpgradeIsOfferedWhereTheTablesHaveNoNextLevel) {
    Enter({Warehouse(1, 10, 10)});
    // As the exchange, which has no check of its own yet, would ask at the last level.
    Town().UserStorageLevel = Define::StorageLevelMax;
    Town().UserExchangeLevel = Define::ExchangeLevelMax;
    for (const EtcBuildingType building : {EtcBuildingType::Storage, EtcBuildingType::Exchange}) {
        PopupData question(PopupType::Two, "");
        question.PopupObject = building;
        PopupManager::Instance().Open<PopupStorageUpgrade>(std::move(question));
        EXPECT_EQ(PopupManager::Instance().GetPopupCnt(), 1) << EnumName(building);
        EXPECT_EQ(PopupText(), TextData::GetText(TextCategory::Storage, 7)) << EnumName(building);
        PopupManager::Instance().CloseAll();
    }
}

} // namespace
} // namespace game
