#pragma once

#include "data/ItemData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "ui/lists/ListItem.h"

namespace game {

class RecycleScrollRect;

/// The cell that shows an item and its count.
class UIItemListItem : public ListItem {
public:
    void Init(const ItemData& itemData);

    /// Fills a list with these cells, each of which blinks into view. A row of them that is wider than the list's
    /// laid-out viewport becomes a strip that scrolls.
    static void ShowRewards(RecycleScrollRect& list, std::vector<ItemData> rewards);

    Bound<Image> ImgItem{this, "ImgItem"};
    Bound<Text> TxtItemCnt{this, "TxtItemCnt"};
};

} // namespace game
