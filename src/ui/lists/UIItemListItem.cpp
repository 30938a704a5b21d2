/*
 * Fills a cell with an item's sprite and count, and fills a whole list with such cells for a set
 * of rewards, growing each from zero scale as its data arrives.
 */
#include "ui/lists/UIItemListItem.h"

#include "core/TextData.h"
#include "core/Util.h"
#include "engine/tween/Tween.h"
#include "ui/lists/RecycleScrollRect.h"

namespace game {
namespace {
constexpr float PictureSize = 100;
constexpr float BlinkSeconds = 0.15f;
constexpr Insets StripMargins{.Left = 50, .Bottom = 20, .Right = 50, .Top = 20};
} // namespace

REGISTER_COMPONENT(UIItemListItem);

void UIItemListItem::Init(const ItemData& itemData) {
    SetActive(true);
    ImgItem->SetSprite(itemData.GetSprite());
    ImgItem->SetNativeSize();
    Util::ResizeImage(*ImgItem, PictureSize, PictureSize);
    TxtItemCnt->SetText(itemData.Cnt > 0 ? TextData::AppendFormat(TextData::CommaFormat, itemData.Cnt) : "");
}

void UIItemListItem::ShowRewards(RecycleScrollRect& list, std::vector<ItemData> rewards) {
    // Taken before the vector is moved into the callback below.
    const int count = static_cast<int>(rewards.size());
    // The strip is set up before `Show`, which works out its rows from the viewport's size.
    if (list.IsWiderThanView(count))
        list.MakeStrip(StripMargins);
    list.Show<UIItemListItem>(count, [rewards = std::move(rewards)](UIItemListItem& cell, int index) {
        cell.Init(rewards.at(index));
        Node& face = cell.GetNode().Child(0);
        // A recycled cell may still be animating for its previous item, so that tween ends before
        // the scale is reset.
        Tweens::Kill(face);
        face.SetLocalScale(0);
        Tweens::Scale(face, 1, BlinkSeconds).SetEase(ease::Flash);
    });
}

} // namespace game
