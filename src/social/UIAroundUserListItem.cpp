#include "social/UIAroundUserListItem.h"

#include "core/TextData.h"

namespace game {
namespace {

/// Short of the background by this much, the nickname is cut.
constexpr float NicknameMargin = 2;

} // namespace

REGISTER_COMPONENT(UIAroundUserListItem);

void UIAroundUserListItem::Init(const AroundUserDataPtr& record, AroundUserListItemClickDel callback) {
    ShowUser(record, std::move(callback));
    TxtUserLevel->SetText(Format(TextData::LevelFormat, record->UserLevel));
    ObjHeartCnt->SetActive(false);

    ShowShortNickname(*TxtNickname, record->Nickname, ImgBg->GetNode().Size().x - NicknameMargin);
}

} // namespace game
