#include "quests/PopupPrize.h"

#include "core/SoundManager.h"
#include "core/TextData.h"
#include "core/Util.h"

namespace game {
namespace {

constexpr Vec2 PrizeBox{111, 111};

} // namespace

void PopupPrize::Open() {
    PopupBase::Open();
    BtnOk->AddOnPointClick([this] { OnClickOk(); });
    // A spin can win a rate without goods: then only the rate is shown.
    ImgItem->GetNode().SetActive(PopupData.PopupObject.has_value());
    if (PopupData.PopupObject.has_value()) {
        const auto prize = Attached<ItemData>(PopupData.PopupObject);
        ImgItem->SetSprite(prize.GetSprite());
        ImgItem->SetNativeSize();
        Util::ResizeImage(*ImgItem, PrizeBox.x, PrizeBox.y);
        TxtMsg->SetText(
            TextData::AppendFormat(TextData::GetText(TextCategory::Common, 85), prize.ItemName(), prize.Cnt));
    }
    SoundManager::Instance().Play(SoundKind::Sfx, SoundName::getItem);
}

} // namespace game
