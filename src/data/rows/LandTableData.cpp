/*
 * Reads a land row by taking its columns in table order, and gives the icon and the name that go
 * with its kind.
 */
#include "data/rows/LandTableData.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/rows/Columns.h"

namespace game {

LandTableData::LandTableData(JsonDecoder& row) : BuildingBaseData(ItemType::Lands) {
    LandKind = row.To<game::LandKind>();
    // A land is square, so one column fills both sides.
    Width = Height = ReadCells(row);
    OpenDevLevel = row.To<int>();
    BuyItemList = {ReadItem(row, ItemType::UserGoods)};
}

SpritePtr LandTableData::GetMarketIcon() const {
    return ResourceManager::Instance().GetSprite(AtlasName::ItemShop,
                                                 LandKind == LandKind::Lido ? "expansion_image2" : "expansion_image");
}

std::string LandTableData::GetItemTypeName() const {
    return TextData::GetItemTypeText(ItemType, static_cast<int>(LandKind));
}

} // namespace game
