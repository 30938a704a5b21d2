#include "social/UIAroundUserListItem.h"

#include "core/TextData.h"
#include "social/UIAroundUserMapListItem.h"

namespace game {
namespace {

/// Short of the background by this much, the nickname is cut.
constexpr float NicknameMargin = 2;

} // namespace

REGISTER_COMPONENT(UIAroundUserListItem);

void UIAroundUserListItem::OnCreate() {
    ListItem::OnCreate();
    m_iconBtn->AddOnPointClick([this] {
        if (const AroundUserListItemClickDel copy = m_del)
            copy(*this);
    });
}

void UIAroundUserListItem::Init(const AroundUserDataPtr& record, AroundUserListItemClickDel callback) {
    SetActive(true);
    aroundUserData = record;
    m_del = std::move(callback);
    ShowAroundUserIcon(*ImgIcon, record, [this, record] { return aroundUserData == record; });
    TxtUserLevel->SetText(Format(TextData::LevelFormat, record->UserLevel));
    ShowPeerageMedal(*ImgRank, record->PeerageIdx);
    ObjHeartCnt->SetActive(false);

    ShowShortNickname(*TxtNickname, record->Nickname, ImgBg->GetNode().Size().x - NicknameMargin);
}

} // namespace game
