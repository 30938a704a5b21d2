/*
 * Shows the players around a position as pins on a map picture and as rows in a list, and lets the
 * player visit or befriend a chosen one and claim a reward for distance moved. After opening, a
 * poll waits for a position and then requests picture and players separately, so either may arrive
 * first. Both replies end by resizing the pins, which take the inverse of the map's scale and so
 * keep their size on screen while the map zooms. A tap on a row is passed on to the matching pin,
 * and the selected pin carries the info panel whose buttons act on it.
 */
#include "social/UIGpsMap.h"

#include "base/Log.h"
#include "core/CalculusManager.h"
#include "core/Define.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/Util.h"
#include "data/TableDataManager.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Layout.h"
#include "engine/host/Input.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "shell/hud/UIHud.h"
#include "social/FriendManager.h"
#include "social/GpsManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

// Multiplies the inverse map scale: on a map at scale 2 a plain pin gets 0.5 and the selected one
// 0.75.
constexpr float SelectedScale = 1.5f;
constexpr float FadeSeconds = 0.1f;
// Used twice: for scaling the list panel, and as the wait before the arrow and labels fade back
// in.
constexpr float ToggleSeconds = 0.35f;
/// Of the wheel's steps, which the map takes as a change of its scale.
constexpr float WheelZoom = 0.1f;
// Scale added per unit by which the distance between two fingers grows: 50 units add 0.5.
constexpr float PinchZoom = 0.01f;
// The shortest distance that earns a reward; exactly this much is enough.
constexpr float LeastKm = 1.0f;
/// Below the pin's tip, clear of the name under it.
constexpr Vec3 PanelBelowPin{0, -44, 0};

bool IsKnown(float latitude, float longitude) {
    return latitude > 0 && longitude > 0;
}

} // namespace

REGISTER_COMPONENT(UIGpsMap);

void UIGpsMap::Init() {
    UIBase::Init();
    GpsManager::Instance().Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnViewScrollAroundUser->AddOnPointClick([this] { OnClickViewScrollAroundUser(); });
    BtnMoveReward->AddOnPointClick([this] { OnClickGpsMoveReward(); });
    m_visitUserBtn->AddOnPointClick([this] { OnClickVisitUser(); });
    m_requestUserBtn->AddOnPointClick([this] { OnClickRequestFriend(); });
    m_userInfoCloseBtn->AddOnPointClick([this] { OnClickUserInfoClose(); });
    TxtViewScrollAroundUser()->SetText(TextData::GetText(TextCategory::Gps, 2));
    TxtGpsShop->SetText(TextData::GetText(TextCategory::Gps, 0));
    TxtMoveReward->SetText(TextData::GetText(TextCategory::Gps, 1));
    TxtEmptyAroundUser->SetText(TextData::GetText(TextCategory::Ship, 21));
    m_pSelectUserInfoItem = nullptr;
    // While this is false, Open waits for a position; it turns true when a texture arrives.
    m_bLoadMap = false;
    // A time of zero puts the list into its starting state without a visible movement.
    ViewScrollAroundUser(0);
}

Text* UIGpsMap::TxtViewScrollAroundUser() const {
    return GraphicViewScrollNames[0].Get();
}

void UIGpsMap::Open() {
    UIBase::Open();
    ImgMap->GetNode().SetActive(false);
    UserInfoObj->SetActive(false);
    // A wait left from an earlier opening is stopped, so two polls do not run side by side.
    positionWait.Stop();
    // A loaded picture is kept for later openings, which only ask for the players again.
    if (!m_bLoadMap) {
        positionWait = StartRoutine(WaitForPosition());
    } else {
        RefreshMap();
        RefreshAroundUser();
    }
}

void UIGpsMap::OnDisable() {
    positionWait.Stop();
}

// Looks once a second, first after a full second. The loop ends when the picture is loaded, not
// when the position is known, so a load that brought no texture is tried again.
Routine UIGpsMap::WaitForPosition() {
    while (!m_bLoadMap) {
        co_await WaitSeconds(1);
        const GpsManager& gps = GpsManager::Instance();
        if (IsKnown(gps.mapCenterLatitude, gps.mapCenterLongtitude)) {
            RefreshMap();
            RefreshAroundUser();
        }
    }
}

// The picture and the waiting text take turns: one is shown exactly when the other is hidden.
void UIGpsMap::RefreshMap() {
    ImgMap->GetNode().SetActive(m_bLoadMap);
    TxtWaitMap->GetNode().SetActive(!m_bLoadMap);
    if (!m_bLoadMap) {
        GpsManager::Instance().LoadMapTexture(WhileAlive(
            [this](const std::string& url, std::shared_ptr<Texture> texture) { RefreshMapTexture(url, texture); }));
    }
}

// A null texture changes nothing: the waiting text stays and the flag stays false, so the poll
// goes on.
void UIGpsMap::RefreshMapTexture(const std::string& /*url*/, const std::shared_ptr<Texture>& texture) {
    if (!texture)
        return;
    m_bLoadMap = true;
    Image& map = *ImgMap;
    map.GetNode().SetActive(true);
    TxtWaitMap->GetNode().SetActive(false);
    map.SetSprite(Sprite::FromTexture(texture));
    map.SetNativeSize();
    FitMap(1);
}

// Works out the scale limits for the present window and applies `zoom`, a factor on the least
// scale that is held between 1 and 2. It must run before MapZoom, which relies on these limits.
void UIGpsMap::FitMap(float zoom) {
    Image& map = *ImgMap;
    const Vec2 canvas = UIManager::Instance().RectTrCanvas->Size();
    const float fit = std::max(canvas.x, canvas.y);
    Util::ResizeImage(map, fit, fit);
    // The picture is drawn for the window's shape when the map opens; a window made another shape since still finds
    // its view covered.
    Layout::Rebuild(*MapView);
    const Vec2 view = MapView->Size();
    // A picture without a size would mean dividing by zero, so its scale is then left alone.
    const Vec2 picture = map.GetNode().Size();
    if (picture.x > 0 && picture.y > 0) {
        // The larger ratio covers both sides. A view of 1200 by 800 over a picture of 1000 by 1000
        // gives 1.2 and 0.8, so 1.2 is taken; from a scale of 1 the limits become 1.2 and 2.4, and
        // a zoom of 1.5 gives 1.8.
        const float cover = std::max(view.x / picture.x, view.y / picture.y);
        map.GetNode().SetLocalScale(std::max(map.GetNode().LocalScale().x, cover));
    }
    zoomOutMin = map.GetNode().LocalScale().x;
    zoomOutMax = zoomOutMin * 2;
    const float scale = zoomOutMin * std::clamp(zoom, 1.f, 2.f);
    map.GetNode().SetLocalScale(scale);
    // Pins are children of the map, so the inverse cancels its scale: at 1.8 they get about 0.56.
    m_vNowLocalScale = Vec3(1) / scale;
    reset_ListItemSize(m_vNowLocalScale);
}

void UIGpsMap::OnResized() {
    UISingleton::OnResized();
    // The present zoom is passed as a ratio, worked out before FitMap replaces the limits: 1.8
    // over a least scale of 1.2 gives 1.5. The test above keeps a zero limit out of the division.
    if (m_bLoadMap && zoomOutMin > 0)
        FitMap(ImgMap->GetNode().LocalScale().x / zoomOutMin);
}

// The wheel goes first: in a frame where it turns, touches are not read.
void UIGpsMap::LateUpdate() {
    const Input& input = Input::Get();
    if (input.Wheel() != 0) {
        MapZoom(input.Wheel() * WheelZoom);
        return;
    }
    const auto& touches = input.Touches();
    if (touches.size() != 2)
        return;
    const Vec2 now = touches[0].Position - touches[1].Position;
    // Taking each finger's movement off its position gives where it was before. Fingers that go
    // from 200 to 230 apart add 30 * 0.01 = 0.3 to the scale.
    const Vec2 before = (touches[0].Position - touches[0].Delta) - (touches[1].Position - touches[1].Delta);
    MapZoom((glm::length(now) - glm::length(before)) * PinchZoom);
}

// Does nothing before a picture is loaded, because FitMap has not set the limits yet.
void UIGpsMap::MapZoom(float increment) {
    if (!m_bLoadMap)
        return;
    Node& map = ImgMap->GetNode();
    const float scale = std::clamp(map.LocalScale().x + increment, zoomOutMin, zoomOutMax);
    map.SetLocalScale(scale);
    m_vNowLocalScale = Vec3(1) / scale;
    base::Log::Info(
        Format("nowsLocalScael:({0}, {1}, {2})", m_vNowLocalScale.x, m_vNowLocalScale.y, m_vNowLocalScale.z));
    reset_ListItemSize(m_vNowLocalScale);
}

// Sizes come before positions, since a pin's scale decides how far it reaches over the edge.
void UIGpsMap::reset_ListItemSize(Vec3 scale) {
    for (UIAroundUserMapListItem* marker : aroundUserMapItemList)
        marker->GetNode().SetLocalScale(marker == m_pSelectUserInfoItem.Get() ? scale * SelectedScale : scale);
    KeepMarkersInView();
}

// The map shows a band of its picture, and players lie all round: one beyond the band's edge waits at the edge, whole,
// instead of hiding its pin under the header or past the window's side.
void UIGpsMap::KeepMarkersInView() {
    Node& map = ImgMap->GetNode();
    // The world rectangles read below depend on the map's present scale, so its layout is brought
    // up to date first.
    Layout::Rebuild(map);
    const Rect view = MapView->WorldRect();
    for (UIAroundUserMapListItem* marker : aroundUserMapItemList) {
        if (!marker->IsView())
            continue;
        // Runs before any measuring, because the shift below is added to the anchored position
        // that this leaves.
        marker->RefreshPosition();
        Node& node = marker->GetNode();
        // Active children count as part of the pin, so the info panel is kept in view too while it
        // hangs on the selected one.
        Rect drawn = node.WorldRect();
        for (const auto& child : node.Children()) {
            if (child->ActiveSelf())
                drawn = drawn.Union(child->WorldRect());
        }
        // On each axis the first term pushes a pin in from the low edge and the second from the
        // high edge. In a view from 0 to 1000, a pin from -30 to 50 moves by 30, and one from 980
        // to 1040 by -40.
        const Vec2 shift(std::max(view.X - drawn.X, 0.f) - std::max(drawn.Max().x - view.Max().x, 0.f),
                         std::max(view.Y - drawn.Y, 0.f) - std::max(drawn.Max().y - view.Max().y, 0.f));
        const Vec2 at(node.LocalPosition());
        // The shift is in world units but the anchored position is in the map's own. The point is
        // taken to world space, moved and brought back, and the difference is what the pin moves
        // by.
        const Vec2 world = map.LocalToWorld()(at);
        node.SetAnchoredPosition(node.AnchoredPosition() + map.WorldToLocal(world + shift) - at);
    }
}

void UIGpsMap::RefreshAroundUser() {
    const GpsManager& gps = GpsManager::Instance();
    NetManager::Instance().GetAroundUser(
        gps.mapCenterLatitude, gps.mapCenterLongtitude, KeepAlive([this](const Json& reply) {
            // The reply is stored even if the screen has gone by now. It must come before the list
            // is read from GpsManager below.
            UserDataManager::Instance().RecvServerData(reply);
            if (!IsAlive())
                return;
            const auto& records = GpsManager::Instance().AroundUserDataList();
            // Pins are reused by index; those beyond the new number of records stay hidden.
            for (UIAroundUserMapListItem* marker : aroundUserMapItemList)
                marker->SetActive(false);
            myAroundUserItem = nullptr;
            for (std::size_t i = 0; i < records.size(); ++i) {
                if (aroundUserMapItemList.size() < i + 1)
                    aroundUserMapItemList.push_back(ResourceManager::Instance().LoadPrefabs<UIAroundUserMapListItem>(
                        PrefabsType::ListItem, &ImgMap->GetNode()));
                UIAroundUserMapListItem& marker = *aroundUserMapItemList[i];
                marker.Init(records[i],
                            [this](UIAroundUserMapListItem& tapped) { OnClickAroundUserMapListItem(tapped); });
                if (marker.IsMine)
                    myAroundUserItem = &marker;
            }
            // The last sibling is drawn over the others, so the player's own pin is not covered by
            // neighbours.
            if (myAroundUserItem)
                myAroundUserItem->GetNode().SetAsLastSibling();
            TxtEmptyAroundUser->GetNode().SetActive(records.empty());
            // The row callback looks its record up by index when a row is filled, so it does not
            // depend on the local reference, which is gone by then.
            ScrollAroundUser->Show<UIAroundUserListItem>(
                std::ssize(records), [this](UIAroundUserListItem& row, int index) {
                    row.Init(GpsManager::Instance().AroundUserDataList().at(index),
                             [this](UIAroundUserListItem& tapped) { OnClickAroundUserListItem(tapped); });
                });
            // Newly loaded pins still need the present inverse scale and the check at the edges.
            reset_ListItemSize(m_vNowLocalScale);
        }));
}

// Row and pin are filled from the same list, so equal pointers mean the same player. Hidden pins
// are skipped, as they may still hold a record from an earlier reply; without a match the tap does
// nothing.
void UIGpsMap::OnClickAroundUserListItem(UIAroundUserListItem& row) {
    for (UIAroundUserMapListItem* marker : aroundUserMapItemList) {
        if (marker->IsView() && marker->aroundUserData == row.aroundUserData)
            return OnClickAroundUserMapListItem(*marker);
    }
}

// Moves the single info panel onto the tapped pin and enlarges that pin. The player's own pin
// cannot be selected, and a tap on the selected one changes nothing.
void UIGpsMap::OnClickAroundUserMapListItem(UIAroundUserMapListItem& marker) {
    if (marker.IsMine || &marker == m_pSelectUserInfoItem.Get())
        return;
    Node& panel = *UserInfoObj;
    panel.SetParent(marker.GetNode());
    panel.SetLocalPosition(PanelBelowPin);
    marker.GetNode().SetAsLastSibling();
    panel.SetActive(true);
    // Only existing friends lose the button; for a request already sent it stays, and
    // OnClickRequestFriend answers with a message.
    m_requestUserBtn->GetNode().SetActive(FriendManager::Instance().GetFriendKind(marker.aroundUserData->UserID) !=
                                          FriendKind::My);
    // The old pin gets its plain size back before the field moves on to the new one.
    if (UIAroundUserMapListItem* previous = m_pSelectUserInfoItem.Get())
        previous->GetNode().SetLocalScale(m_vNowLocalScale);
    marker.GetNode().SetLocalScale(m_vNowLocalScale * SelectedScale);
    panel.SetLocalScale(1);
    m_pSelectUserInfoItem = &marker;
}

void UIGpsMap::OnClickUserInfoClose() {
    Node& panel = *UserInfoObj;
    // Back to its home, so that the hidden panel no longer hangs on a pin.
    panel.SetParent(*UserInfoHome);
    if (UIAroundUserMapListItem* selected = m_pSelectUserInfoItem.Get())
        selected->GetNode().SetLocalScale(m_vNowLocalScale);
    // Without this, a tap on the same pin would count as already selected and not open the panel
    // again.
    m_pSelectUserInfoItem = nullptr;
    panel.SetActive(false);
}

void UIGpsMap::OnClickVisitUser() {
    const UIAroundUserMapListItem* selected = m_pSelectUserInfoItem.Get();
    if (!selected)
        return;
    // Holds the record itself, since the selection may change before the reply comes.
    const AroundUserDataPtr user = selected->aroundUserData;
    NetManager::Instance().GetUserInfos(user->UserID, KeepAlive([this, user](const Json& reply) {
                                            // The visit goes ahead even if this screen has gone;
                                            // only closing it needs it alive.
                                            FriendManager::Instance().VisitFriend(std::make_shared<UserData>(*user),
                                                                                  reply,
                                                                                  RunAfterReturnMyCity::UIGpsMap);
                                            if (IsAlive())
                                                OnClickCloseUI();
                                        }));
}

// The checks run before anything is sent: the relation to this player, then the number of friends,
// then the requests already out. The first that fails shows its message and ends the call.
void UIGpsMap::OnClickRequestFriend() {
    const UIAroundUserMapListItem* selected = m_pSelectUserInfoItem.Get();
    if (!selected)
        return;
    const FriendManager& friends = FriendManager::Instance();
    const auto limit = [](ConstValueKind kind) { return TableDataManager::Instance().GetConstValue(kind); };
    const auto user = std::make_shared<UserData>(*selected->aroundUserData);
    switch (friends.GetFriendKind(user->UserID)) {
    case FriendKind::Send:
        return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 46));
    case FriendKind::My:
        return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 45));
    default:
        break;
    }
    // Reaching the limit is enough to refuse: with a limit of 50, the 50th friend blocks further
    // requests.
    if (friends.GetFriendCount(FriendKind::My) >= limit(ConstValueKind::FriendCntMax))
        return PopupNormal::Tell(TextData::GetText(TextCategory::Friend, 18));
    const int mostInvites = limit(ConstValueKind::FriendInviteCntMax);
    if (friends.GetFriendCount(FriendKind::Send) >= mostInvites)
        return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 22), mostInvites));
    // The callback holds only the user, not the screen, so the reply is stored and announced after
    // closing as well.
    NetManager::Instance().InviteFriend(0, {user}, [user](const Json& reply) {
        UserDataManager::Instance().RecvServerData(reply);
        PopupNormal::Tell(Format(TextData::GetText(TextCategory::Friend, 17), Text::Escape(user->Nickname)));
    });
}

// Works over two taps: without a start point the present position is registered as one, and a
// later tap measures the distance from there and asks for the reward.
void UIGpsMap::OnClickGpsMoveReward() {
    const GpsManager& gps = GpsManager::Instance();
    const float x = gps.mapCenterLatitude;
    const float y = gps.mapCenterLongtitude;
    // One coordinate other than zero is enough to count as a fix.
    const bool hasFix = x != 0 || y != 0;
    const auto& move = gps.MyGpsMoveData();
    // A record of (0, 0) is no start point; and without a fix there is nothing to register.
    if (!move || (move->XPos == 0 && move->YPos == 0)) {
        if (hasFix)
            NetManager::Instance().GpsMoveSet(x, y, [](const Json& reply) {
                UserDataManager::Instance().RecvServerData(reply);
                PopupNormal::Tell(TextData::GetText(TextCategory::Gps, 8));
            });
        return;
    }
    if (!IsKnown(move->XPos, move->YPos)) {
        base::Log::Info(Format("GpsManager.Instance.MyGpsMoveData.XPos:{0}", move->XPos));
        base::Log::Info(Format("GpsManager.Instance.MyGpsMoveData.YPos:{0}", move->YPos));
        return;
    }
    if (!hasFix)
        return;
    const float km = GpsManager::GetGpsDistance(move->XPos, move->YPos, x, y);
    if (km < LeastKm)
        return PopupNormal::Tell(TextData::GetText(TextCategory::Gps, 9));
    NetManager::Instance().GpsMoveRwd(x, y, [km](const Json& reply) {
        // Level and gold are worked out before the reply is stored, so the message uses the level
        // from before the reward.
        const int level = static_cast<int>(UserDataManager::Instance().GetUserGoods(GoodsType::UserLevel)->Cnt);
        const int gold = CalculusManager::Instance().GetCalculusValue<int>(CalculusKind::GpsDistanceReward, level, km,
                                                                           Define::UserLevelMax);
        PopupNormal::Tell(Format(TextData::GetText(TextCategory::Gps, 10), km, gold));
        UserDataManager::Instance().RecvServerData(reply);
    });
}

void UIGpsMap::OnClickViewScrollAroundUser() {
    viewScrollAroundUser = !viewScrollAroundUser;
    ViewScrollAroundUser(ToggleSeconds);
}

// Brings panel, arrow and labels to the state that viewScrollAroundUser holds; the caller flips
// the flag first. Running tweens are killed, so an unfinished hiding cannot switch off a panel
// that is being shown again.
void UIGpsMap::ViewScrollAroundUser(float playTime) {
    Node& panel = *AroundUserPanel;
    Node& content = ScrollAroundUser->GetNode();
    const bool show = viewScrollAroundUser;
    Tweens::Kill(panel);
    if (show) {
        panel.SetActive(true);
        // The rows appear only once the panel has its full size, and in the other direction they
        // vanish before it shrinks.
        Tweens::Scale(panel, Vec3(1), playTime).OnComplete([&content] { content.SetActive(true); });
    } else {
        content.SetActive(false);
        // Only the width goes to zero while the height stays, so the panel folds sideways and is
        // switched off at the end.
        Tweens::Scale(panel, Vec3(0, 1, 0), playTime).OnComplete([&panel] { panel.SetActive(false); });
    }
    // The arrow turns over behind a quick fade.
    Image& arrow = *ImgViewScrollArrow;
    Tweens::Kill(arrow);
    // Starts in the old direction and is mirrored while invisible. With a play time of 0.35 the
    // arrow is gone after 0.1 seconds, returns from 0.45 and is fully there at 0.55.
    arrow.GetNode().SetLocalScale(show ? Vec3(1) : Vec3(-1, 1, 1));
    arrow.Color = Color::White();
    Tweens::Fade(arrow, 0, FadeSeconds).OnComplete([&arrow, show, playTime] {
        arrow.GetNode().SetLocalScale(show ? Vec3(-1, 1, 1) : Vec3(1));
        Tweens::Fade(arrow, 1, FadeSeconds).SetDelay(playTime);
    });
    for (int i = 0; i < GraphicViewScrollNames.Count(); ++i) {
        Text& label = *GraphicViewScrollNames[i];
        Tweens::Kill(label);
        // A killed fade may have left the label half transparent, so each run starts from full.
        label.Color.A = 1;
        Tweens::Fade(label, 0, FadeSeconds).OnComplete([&label, show, playTime] {
            // Labels come back only when the list is hidden; while it is shown they stay at zero.
            Tweens::Fade(label, show ? 0.0f : 1.0f, FadeSeconds).SetDelay(playTime);
        });
    }
}

} // namespace game
