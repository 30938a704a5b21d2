/*
 * Shows the blocked players as a scrolling list and unblocks one after a confirmation. The window
 * copies the records from ChattingManager, and each row hands its click back to the window with
 * the record it shows. A Yes sends the request; the reply is applied to the player's data first,
 * and then the list is built again from ChattingManager.
 */
#include "social/PopupBlockUsers.h"

#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "social/ChattingManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {

namespace {
/// Rows that the list shows before it scrolls.
constexpr std::size_t LinesShown = 4;
} // namespace

REGISTER_COMPONENT(UIBlockUserListItem);
REGISTER_COMPONENT(PopupBlockUsers);

void UIBlockUserListItem::Init(const std::shared_ptr<game::BlockUserData>& blockUserData, ClickDel click) {
    // Init can run again on the same row with another player, so the button's handler is added
    // only once. It reads the record and callback at the time of the click, not those of the first
    // Init.
    if (!IsInit) {
        BtnRemove->AddOnPointClick([this] { OnClickRemove(); });
        IsInit = true;
    }
    SetActive(true);
    BlockUserData = blockUserData;
    onClick = std::move(click);
    blockUserData->GetThumbnail(ImgThumbnail.Get());
    TxtNickname->SetText(
        Format(TextData::Formats[1], Format(TextData::LevelFormat, blockUserData->Level), blockUserData->Nickname));
    TxtLastLogin->SetText(Format(TextData::GetText(TextCategory::Time, 12),
                                 TimeManager::GetTimeText(TimeManager::Now() - blockUserData->LastLoginTime, false)));
}

void UIBlockUserListItem::OnClickRemove() {
    // The callback is copied because it may lead to another Init of this row, which would replace
    // onClick while it is still running.
    if (const ClickDel copy = onClick; copy && BlockUserData)
        copy(BlockUserData);
}

void PopupBlockUsers::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });
    TxtTitle->SetText(TextData::GetText(TextCategory::Chat, 10));
    TxtEmpty->SetText(TextData::GetText(TextCategory::Chat, 11));
    RefreshBlockUsers();
}

void PopupBlockUsers::RefreshBlockUsers() {
    // The rows look up their records here by position, so this copy has to be complete before Show
    // receives its count.
    blockUserDatas.clear();
    for (const auto& [userId, blocked] : ChattingManager::Instance().BlockUserDatas)
        blockUserDatas.push_back(blocked);
    // The list is as tall as its rows, up to a few, so that one blocked player leaves no empty sheet below.
    ScrollBlockUsers->FitLines(std::min(blockUserDatas.size(), LinesShown));
    ScrollBlockUsers->Show<UIBlockUserListItem>(std::ssize(blockUserDatas), [this](UIBlockUserListItem& row, int d) {
        row.Init(blockUserDatas.at(d), [this](const auto& record) { OnClickRemove(record); });
    });
    TxtEmpty->GetNode().SetActive(blockUserDatas.empty());
    // Reads as the number blocked out of the most allowed, the latter from the constants table.
    TxtBlockCnt->SetText(Format(TextData::Formats[2], blockUserDatas.size(),
                                TableDataManager::Instance().GetConstValue(ConstValueKind::BlockUserCntMax)));
}

void PopupBlockUsers::OnClickRemove(const std::shared_ptr<BlockUserData>& blockUserData) {
    PopupNormal::Ask(TextData::GetText(TextCategory::Chat, 12),
                     WhileAlive([this, blockUserData](PopupResult result, const std::any&) {
                         if (result != PopupResult::Yes)
                             return;
                         NetManager::Instance().SetChatBlock(blockUserData->UserID, blockUserData->BlockUserIdx,
                                                             KeepAlive([this](const Json& reply) {
                                                                 // Applied before the check, so that the data is
                                                                 // updated even when the window has closed meanwhile;
                                                                 // only the redraw needs a living window.
                                                                 UserDataManager::Instance().RecvServerData(reply);
                                                                 if (IsAlive())
                                                                     RefreshBlockUsers();
                                                             }));
                     }));
}

} // namespace game
