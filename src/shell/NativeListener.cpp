/*
 * Collects what a web page reports while the view is open and turns it into server requests when
 * the view closes. setWebViewEvent only raises flags, and setWebViewClose sends one request for
 * each raised flag. The reply handlers store the received data before they refresh the HUD or the
 * friend screen, which read it.
 */
#include "shell/NativeListener.h"

#include "base/WebAddress.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/MyDebug.h"
#include "data/UserDataManager.h"
#include "net/NetManager.h"
#include "platform/WebView.h"
#include "shell/hud/UIHud.h"
#include "social/FriendManager.h"
#include "social/UIFriend2.h"
#include "ui/UIManager.h"

namespace game {
namespace {

constexpr int VisitEventKind = 1;

void RecvPostState(const Json& reply) {
    UserDataManager::Instance().RecvServerData(reply);
    if (UIHud* hud = UIHud::Instance())
        hud->RefreshRightTop();
}

void RecvCommunityInfo(const Json& reply) {
    // This already stores the reply and redraws the top right, so only the user info is left to
    // refresh.
    RecvPostState(reply);
    if (UIHud* hud = UIHud::Instance())
        hud->RefreshUserInfo();
}

void RecvFriendLists(const Json& reply) {
    FriendManager::Instance().Init();
    UserDataManager::Instance().RecvServerData(reply);
    UIManager& ui = UIManager::Instance();
    // A friend screen already on top is opened again in place. The null test matters: with no
    // screen at all, both sides would be null and compare equal.
    if (UIBase* top = ui.GetUIBaseNow(); top && top == UIFriend2::Instance())
        top->Open();
    else
        ui.OpenUI<UIFriend2>(UIManager::Hash("path", UIFriend2::Folder));
}

} // namespace

void NativeListener::Init() {
    Singleton::Init();
    platform::WebView& view = platform::WebView::Get();
    view.OnClosed.Add(this, [this] { setWebViewClose(); });
    view.OnPageEvent.Add(this, [this](const std::string& page, const std::string& text) {
        // A link can take the view anywhere.
        if (IsSameOrigin(page, UserDataManager::Instance().QuilletURL))
            setWebViewEvent(text);
    });
}

void NativeListener::setWebViewEvent(const std::string& text) {
    // Text that does not parse becomes an empty value, in which no key is found, so it raises no
    // flag.
    const Json event = Json::Parse(text).value_or(Json());
    if (event.Has(JsonKey::Kind) && JsonDecode::To<int>(JsonKey::Kind, event) == VisitEventKind)
        MyDebug::Log(Format("visitQuilletUser : {0}", JsonDecode::To<int>(JsonKey::UserID, event)));
    const auto note = [&](std::string_view key, bool& flag) {
        // Presence alone counts: the key raises its flag whatever value it carries.
        if (!event.Has(key))
            return;
        flag = true;
        MyDebug::Log(Format("{0} Event!", key));
    };
    note(JsonKey::GetQltInfos, m_bGetQltInfos);
    note(JsonKey::user_posts, m_buser_posts);
    note(JsonKey::user_friends, m_buser_friends);
}

void NativeListener::setWebViewClose() {
    NetManager& net = NetManager::Instance();
    // The flags are independent, so one visit can send up to three requests.
    if (m_bGetQltInfos) {
        MyDebug::Log("update GetQltInfos");
        net.GetQlitInfos(RecvCommunityInfo);
    }
    if (m_buser_posts) {
        MyDebug::Log("update buser_posts");
        net.GetServerTime(RecvPostState);
    }
    if (m_buser_friends) {
        MyDebug::Log("update buser_friends");
        net.GetFriendList(static_cast<int>(GetFriendFlags::All), RecvFriendLists);
    }
}

} // namespace game
