/*
 * Animates an item's icon, which either leaps from a building and flies to the HUD, or pulses
 * above the building until that building is gone. Init or LuckySpinItemInit must come before
 * MoveAni, because they set m_bRelease, which picks between the two. The flight is a chain of
 * tween callbacks: Leap, a squash, FlyHome, then Land, which hands the icon back to
 * WorldUIManager. The waiting icon is kept in place by LateUpdate and handed back by a routine.
 */
#include "town/overlays/UIGetItem.h"

#include "core/Main.h"
#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "shell/hud/UIHud.h"
#include "town/BuildingManager.h"
#include "town/WorldUIManager.h"
#include "town/overlays/Overlays.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"

namespace game {
namespace {

constexpr float StartScale = 0.4f;
constexpr float BuildingScale = 0.8f;
constexpr float DecorationScale = 0.4f;
constexpr float SquashShare = 0.3f;
constexpr float ArrivalShare = 0.3f;
constexpr float PulseScale = 1.5f;
constexpr float TargetPopScale = 1.2f;
/// In canvas units.
constexpr float LeapLength = 50;
constexpr Vec2 StarSize{150, 147};

constexpr float GrowSeconds = 0.6f;
constexpr float LeapSeconds = 0.45f;
constexpr float SquashSeconds = 0.2f;
constexpr float RestSeconds = 0.2f;
constexpr float FlightSeconds = 0.8f;
constexpr float PulseSeconds = 0.8f;
constexpr float TargetPopSeconds = 0.5f;

constexpr Color ProductColor = Color::FromBytes(150, 240, 110);
constexpr Color GoodsColor = Color::FromBytes(255, 225, 90);
constexpr Color StarColor = Color::FromBytes(120, 235, 245);

bool Is(const ItemData& item, GoodsType goods) {
    return item.ItemType == ItemType::UserGoods && item.Goods() == goods;
}

} // namespace

REGISTER_COMPONENT(UIGetItem);

void UIGetItem::OnCreate() {
    btn->AddOnPointClick([this] { TouchItemIcon(); });
}

// Also drops the tap handler, the tapped mark and the building, so that an icon set up again
// carries nothing over.
void UIGetItem::Init(const ItemData& item, bool isDevUp) {
    itemData = item;
    m_bRelease = true;
    m_bClick = false;
    m_del = nullptr;
    pTargetBuilding = nullptr;

    const bool isStars = Is(item, GoodsType::DevExp);
    const double bonus = isStars && isDevUp ? BuildingManager::Instance().DevExpUpValue * 0.01 : 0;
    // Summed as a real number, so that an absurd bonus saturates instead of overflowing.
    const auto count = static_cast<double>(item.Cnt);
    // The bonus is a percentage whose fraction is dropped: 10 stars at a DevExpUpValue of 15 gain
    // 1.5, cut to 1, and show as +11.
    TxtCnt->SetText(Format("+{0}", ToInt64(count + std::trunc(bonus * count))));
    TxtCnt->Color = isStars ? StarColor : item.ItemType == ItemType::Products ? ProductColor : GoodsColor;
    ShowPicture();
}

void UIGetItem::ShowPicture() {
    const bool isTicket = Is(itemData, GoodsType::LuckySpinTicket);
    ticketHolder_->SetActive(isTicket);
    ImgItem->GetNode().SetActive(!isTicket);
    if (isTicket)
        return;
    const bool isGoods = itemData.ItemType == ItemType::UserGoods;
    ImgItem->SetSprite(isGoods ? Overlays::ItemIcon(itemData.Idx) : itemData.GetSprite());
    if (Is(itemData, GoodsType::DevExp))
        ImgItem->GetNode().SetSize(StarSize);
    else
        ImgItem->SetNativeSize();
}

void UIGetItem::LuckySpinItemInit(const ItemData& item, std::function<void()> onTap) {
    Init(item, true);
    // Init resets m_bRelease and m_del, so both must be set after it.
    m_bRelease = false;
    m_del = std::move(onTap);
}

void UIGetItem::MoveAni(Building& building, float dir) {
    Node& node = GetNode();
    pTargetBuilding = &building;
    Overlays::PlaceOver(node, building.NotiPos);
    node.SetActive(true);

    const Vec3 size(building.BuildingData->ItemType == ItemType::Decos ? DecorationScale : BuildingScale);
    // Earlier tweens go before the scale is set, so that none of them keeps driving the node.
    TransAni::DeleteTrans(node);
    node.SetLocalScale(StartScale);
    if (m_bRelease) {
        TransAni::Scale(node).set(true, size, GrowSeconds);
        Leap(dir, size);
    } else {
        TransAni::Scale(node).set(true, size, GrowSeconds, [this, size](Trans&) { Pulse(size); });
        StartRoutine(ReleaseWithBuilding());
    }
}

void UIGetItem::Leap(float dir, Vec3 size) {
    const Vec3 start = GetNode().LocalPosition();
    // The leap takes 0.45 s and the growth 0.6 s, both begun in MoveAni, so the squash starts
    // before the growth has had its full time.
    const auto squash = [this, size](Trans&) {
        TransAni::Scale(GetNode())
            .SetMidValue(size * Vec3(1, SquashShare, 1))
            .set(true, size, SquashSeconds, [this, size](Trans&) { FlyHome(size); });
    };
    // With `dir` 1 the middle value is the start plus (50, 50) and the end is the start plus (50,
    // -50).
    TransAni::position(GetNode())
        .SetMidValue(start + Vec3(dir, 1, 0) * LeapLength)
        .set(true, start + Vec3(dir, -1, 0) * LeapLength, LeapSeconds, TransType::easeInOutSine, squash);
}

// Away from the player's own mode everything goes to the city button, whatever the item is. Null
// means there is no HUD; FlyHome then aims at the middle of the canvas.
Node* UIGetItem::FlightTarget() const {
    const UIHud* hud = UIManager::Instance().Hud;
    if (!hud)
        return nullptr;
    if (!UserDataManager::Instance().UserMode)
        return &hud->BtnMyCity->GetNode();
    if (Is(itemData, GoodsType::UserExp))
        return hud->TxtNickname->GetNode().Parent();
    return Is(itemData, GoodsType::DevExp) ? hud->TxtDevExp->GetNode().Parent() : hud->ObjStorageInfo.Get();
}

void UIGetItem::FlyHome(Vec3 size) {
    Node& node = GetNode();
    // Held as a handle because the HUD node may be gone by the time the icon lands.
    const Handle<Node> target = FlightTarget();
    const Vec3 from = node.Position();
    const Vec3 to((target ? target : UIManager::Instance().RectTrCanvas)->WorldRect().Center(), 0);
    // The bend takes one coordinate from each end, picked at random: from (0, 0) to (300, 400) it
    // is (0, 400) or (300, 0).
    const Vec3 corner = RandomInt(0, 2) == 0 ? Vec3(from.x, to.y, 0) : Vec3(to.x, from.y, 0);
    TransAni::Scale(node).SetMidValue(Vec3(0)).set(true, size * ArrivalShare, FlightSeconds, TransType::easeInBack,
                                                   RestSeconds);
    // Shares its duration and rest with the scale tween, so that both run in step. Only this one
    // has a callback, so Land is called once.
    TransAni::position(node).SetMidValue(corner).set(false, to, FlightSeconds, RestSeconds,
                                                     [this, target](Trans&) { Land(target); });
}

void UIGetItem::Land(Node* target) {
    // Comes before the test of the target, so that the icon is handed back even when there is
    // nothing to pop.
    WorldUIManager::Instance().ReleaseGetItem(this);
    if (!target)
        return;
    // Several icons may land in quick succession; each pop starts from 1, not from the middle of
    // the one before.
    target->SetLocalScale(1);
    TransAni::Scale(*target)
        .SetMidValue(Vec3(TargetPopScale))
        .set(true, Vec3(1), TargetPopSeconds, TransType::easeInOutBack);
}

void UIGetItem::Pulse(Vec3 size) {
    // The middle value is 1.5 itself, not 1.5 times `size`.
    TransVectorBezier& scale = TransAni::Scale(GetNode()).SetMidValue(Vec3(PulseScale));
    scale.set(true, size, PulseSeconds, TransType::easeInOutCubic);
    scale.playmode = PlayMode::Loop;
}

// A routine, because it must also run while edit mode hides the ticket.
Routine UIGetItem::ReleaseWithBuilding() {
    co_await WaitUntil([this] { return !pTargetBuilding; });
    WorldUIManager::Instance().ReleaseGetItem(this);
}

void UIGetItem::Stop() {
    StopAllRoutines();
    TransAni::DeleteTrans(GetNode());
    GetNode().SetActive(false);
}

void UIGetItem::LateUpdate() {
    // A flying icon is moved by its tweens, and placing it here would work against them.
    if (m_bRelease || !pTargetBuilding)
        return;
    Overlays::PlaceOver(GetNode(), pTargetBuilding->NotiPos);
    // The holder is scaled, not the icon's own node, whose scale belongs to Pulse.
    ticketHolder_->SetLocalScale(Main::Instance().resetIconScale());
}

void UIGetItem::SetBuildingEdit(bool isEditMode) {
    // m_bClick stays set until the next Init, so a ticket that was tapped does not come back when
    // edit mode ends.
    GetNode().SetActive(!isEditMode && Main::Instance().State == MainState::Town && !m_bClick);
}

void UIGetItem::TouchItemIcon() {
    m_bClick = true;
    // The handler is taken out before it is called, so a second tap does nothing, and the handler
    // may set this icon up again.
    if (const auto onTap = std::exchange(m_del, nullptr))
        onTap();
}

} // namespace game
