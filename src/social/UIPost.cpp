/*
 * Shows the mailbox and takes rewards out of it. The server's replies, both the one that opens the
 * screen and those to a request to receive mail, go through RecvData, which announces the gains,
 * updates the player's data and rebuilds postDatas. RefreshPostList then derives filterPostDatas
 * for the chosen tab and redraws the rows, so it has to follow a change of postDatas. A press on a
 * row or on the button for all mails leads to Receive, which sends the mails and repeats that path
 * when the reply comes.
 */
#include "social/UIPost.h"

#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/Sound_Script.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "core/Util.h"
#include "data/UserDataManager.h"
#include "data/player/Portrait.h"
#include "engine/canvas/Layout.h"
#include "engine/prefs/Preferences.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "ships/ShipManager.h"
#include "ships/popups/PopupCreateShipComplete.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/lists/UIItemListItem.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"

namespace game {
namespace {

// The kinds that RecvData marks as new by kind and index, and for which it has the HUD refresh its
// menus.
bool IsStored(const ItemData& item) {
    return item.ItemType == ItemType::Builds || item.ItemType == ItemType::Decos;
}

/// False, after the docks-full popup, when a ship that the mail brings would find no place.
bool HasRoomForShips(const PostData& mail) {
    // Items of other kinds never reach CheckEmptyAll, so a mail without ships passes with no
    // popup.
    for (const ItemData& item : mail.RewardItems) {
        if (item.ItemType == ItemType::Ships &&
            ShipManager::Instance().CheckEmptyAll([] { ShipManager::Instance().BuyShipPort({}); }))
            return false;
    }
    return true;
}

} // namespace

REGISTER_COMPONENT(UIPostListItem);
REGISTER_COMPONENT(UIPost);

void UIPostListItem::Init(const PostDataPtr& postData, ClickDel click) {
    // A row is initialised again for other mails, so the button gets its handler once; one more
    // per Init would answer a single press several times.
    if (!IsInit) {
        BtnReceive->AddOnPointClick([this] {
            // The copy keeps the callable alive during the call, even if the call leads back to
            // Init and replaces onClick.
            if (const ClickDel copy = onClick)
                copy(*this);
        });
        TxtReceive->SetText(TextData::GetText(TextCategory::Common, 95));
        IsInit = true;
    }
    SetActive(true);
    PostData = postData;
    onClick = std::move(click);
    // The title's label shows its text as typed: the sender's words are not markup.
    TxtTitle->SetText(postData->GetPostMsg());
    SetThumbnail(*ImgThumbnail);
    TxtRemainTime->SetText(Format(TextData::Formats[6], TextData::GetText(TextCategory::Common, 94),
                                  TimeManager::GetTimeText(postData->ExpiryTime - TimeManager::Now(), false)));
    RefreshMore();
}

void UIPostListItem::SetThumbnail(Image& image) {
    // A mail with an icon of its own, or one without a sending player, shows the mail's thumbnail.
    // The portrait is left for a positive SendUserID with an IconIdx of 0 or less.
    if (PostData->IconIdx > 0 || PostData->SendUserID <= 0)
        image.SetSprite(PostData->GetThumbnail());
    else
        ShowPortrait(&image, PostData->SendUserID, PostData->IconIdx, PostData->IconIdx);
}

void UIPostListItem::RefreshMore() {
    const auto& items = PostData->RewardItems;
    // Item boxes are kept and only ever added: a row that showed 4 rewards and now gets 2 fills
    // the first two boxes and hides the others.
    while (rewardItems.size() < items.size())
        rewardItems.emplace_back(
            ResourceManager::Instance().LoadPrefabs<UIItemListItem>(PrefabsType::ListItem, rewardTr.Get()));
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        rewardItems[i]->SetActive(i < items.size());
        if (i < items.size())
            rewardItems[i]->Init(items[i]);
    }
    Layout::Rebuild(*rewardTr);
}

void UIPost::OpenWithMail() {
    NetManager::Instance().PostGetList([](const Json& reply) {
        UIManager::Instance().OpenUI<UIPost>(UIManager::Hash("path", Folder, "recvData", reply));
    });
}

void UIPost::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnReceiveAll->AddOnPointClick([this] { OnClickRewardAll(); });
    TxtReceiveAll->SetText(TextData::GetText(TextCategory::Common, 96));
    TxtEmpty->SetText(TextData::GetText(TextCategory::Common, 86));
    // Applied before a tab is chosen, since choosing one may call RefreshPostList, which reads
    // postDatas.
    RecvData(hashtable.Get<Json>("recvData"));
    constexpr int TabTexts[] = {98, 117};
    for (int k = 0; k < TogglePostKinds.Count(); ++k) {
        // The toggles start off silently, so that SetIsOn(true) after the loop is a real change.
        TogglePostKinds[k]->SetIsOnWithoutNotify(false);
        TogglePostKinds[k]->OnValueChanged.Add(this, [this, k](bool isOn) { OnValueChangedPostTab(isOn, k); });
        if (k < std::ssize(TabTexts))
            TxtPostKinds[k]->SetText(TextData::GetText(TextCategory::Common, TabTexts[k]));
    }
    // If tab 0 is already postTabKind, the handler returns without drawing, and the list is first
    // drawn by Open.
    TogglePostKinds[0]->SetIsOn(true);
}

void UIPost::Open() {
    UIBase::Open();
    Preferences::Get().SetString(Util::GetSaveKey("post_last_times"), TimeManager::Now().ToString());
    RefreshPostList();
}

void UIPost::RecvData(const Json& reply) {
    // postDatas may be rebuilt below from new objects, so a selection from the old list is
    // dropped.
    selectPostData = nullptr;
    UserDataManager& player = UserDataManager::Instance();
    const std::vector<ItemData> gains = player.GetRewards(reply);
    if (!gains.empty()) {
        bool stored = false;
        bool decorations = false;
        for (const ItemData& gain : gains) {
            if (IsStored(gain)) {
                player.set_BdStrgNewIcon(gain.ItemType, gain.Idx);
                stored = true;
            }
            decorations = decorations || gain.ItemType == ItemType::Decos;
        }
        std::string message = TextData::GetText(TextCategory::Common, 101);
        if (decorations)
            message = Format(TextData::Formats[11], message, TextData::GetText(TextCategory::Common, 198));
        PopupData shown(std::move(message));
        shown.PopupObject = gains;
        PopupManager::Instance().Open<PopupTime>(std::move(shown));
        SoundManager::Instance().Play(SoundKind::Sfx, SoundName::getItem);
        if (UIHud* hud = UIManager::Instance().Hud; hud && stored)
            hud->RefreshNewMenus();
    }
    player.RecvServerData(reply);
    if (const auto ship = ShipManager::Instance().GetRewardShipData(reply)) {
        PopupData built;
        built.PopupObject = ship;
        PopupManager::Instance().Open<PopupCreateShipComplete>(std::move(built));
    }
    // A reply without the mail list leaves postDatas as it is, while an empty list clears it.
    if (const Json* mails = reply.Find(JsonKey::user_posts)) {
        postDatas.clear();
        for (const Json& element : mails->Items())
            postDatas.push_back(std::make_shared<PostData>(element));
        // Stable, so mails created at the same time keep the order of the reply.
        std::ranges::stable_sort(postDatas, std::greater{}, &PostData::CreateTime);
    }
}

void UIPost::RefreshPostList() {
    filterPostDatas.clear();
    for (const PostDataPtr& mail : postDatas) {
        if ((postTabKind == PostTabKind::Social && mail->isSocialPostType()) ||
            (postTabKind == PostTabKind::System && !mail->isSocialPostType()))
            filterPostDatas.push_back(mail);
    }
    // The two tabs split the mails between them. With 5 mails of which 2 match, 2 < 5 tells that
    // the other tab holds some, without a second count.
    const bool othersWaiting = filterPostDatas.size() < postDatas.size();
    for (int i = 0; i < ImgPostNews.Count(); ++i)
        ImgPostNews[i]->SetActive(i == static_cast<int>(postTabKind) ? !filterPostDatas.empty() : othersWaiting);
    ScrollPost->Show<UIPostListItem>(std::ssize(filterPostDatas), [this](UIPostListItem& row, int d) {
        row.Init(filterPostDatas.at(d), [this](UIPostListItem& clicked) { OnClickPost(clicked); });
    });
    TxtEmpty->GetNode().SetActive(filterPostDatas.empty());
    m_NoMailLock->SetActive(filterPostDatas.empty());
}

void UIPost::OnValueChangedPostTab(bool isOn, int tab) {
    Sound_Script::PlayBeside(*TogglePostKinds[tab]);
    // A toggle reports going off as well; only one that goes on, and for a tab not yet shown,
    // redraws the list.
    if (!isOn || tab == static_cast<int>(postTabKind))
        return;
    postTabKind = static_cast<PostTabKind>(tab);
    RefreshPostList();
}

void UIPost::OnClickPost(UIPostListItem& row) {
    selectPostData = row.PostData;
    if (HasRoomForShips(*selectPostData))
        Receive({selectPostData});
}

void UIPost::OnClickReward() {
    if (selectPostData)
        Receive({selectPostData});
}

void UIPost::OnClickRewardAll() {
    PopupNormal::Ask(TextData::GetText(TextCategory::Common, 100),
                     WhileAlive([this](PopupResult result, const std::any&) {
                         if (result != PopupResult::Yes)
                             return;
                         std::vector<PostDataPtr> mails;
                         // The list is read when the answer arrives, not when the question is put.
                         // A single mail is treated like a press on its row, so a missing dock
                         // brings the popup. With several, those with ships are skipped silently,
                         // and if none remain nothing is sent.
                         if (filterPostDatas.size() == 1) {
                             if (HasRoomForShips(*filterPostDatas.front()))
                                 mails = filterPostDatas;
                         } else {
                             // Ships wait in the box, where each can be taken once a dock is free.
                             for (const PostDataPtr& mail : filterPostDatas) {
                                 if (!mail->bShipReward)
                                     mails.push_back(mail);
                             }
                         }
                         if (!mails.empty())
                             Receive(std::move(mails));
                     }));
}

void UIPost::Receive(std::vector<PostDataPtr> mails) {
    NetManager::Instance().PostRecv(
        mails, KeepAlive([this, mails](const Json& reply) {
            // A reply that arrives after the screen is gone must still reach the player's data,
            // but there is no list left to redraw.
            if (!IsAlive())
                return UserDataManager::Instance().RecvServerData(reply);
            RecvData(reply);
            // RecvData may just have replaced postDatas with new objects, so the sent mails are
            // matched by PostIdx and month instead of by pointer. PostIdx 7 from March does not
            // match 7 from April.
            for (const PostDataPtr& sent : mails) {
                const auto same = std::ranges::find_if(postDatas, [&](const PostDataPtr& mail) {
                    return mail->PostIdx == sent->PostIdx && mail->CreateTime.Month() == sent->CreateTime.Month();
                });
                if (same != postDatas.end())
                    postDatas.erase(same);
            }
            RefreshPostList();
        }));
}

} // namespace game
