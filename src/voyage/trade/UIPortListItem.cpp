/*
 * Draws one port of the chart and reports taps on its picture or name to the action given to Init.
 * Init may run again on the same item, and then refreshes its lock, picture, name and craze mark.
 * PictureArea measures what is actually drawn, so that names and ship markers can be laid out
 * around it.
 */
#include "voyage/trade/UIPortListItem.h"

#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "data/rows/PortTableData.h"
#include "story/StoryManager.h"
#include "ui/motion/TransManager.h"
#include "voyage/TradeManager.h"

namespace game {
namespace {
constexpr float PulseSeconds = 0.35f;
constexpr float PulseLow = 0.75f;
constexpr Color PiratePlate = Color::FromBytes(0xFF, 0x2F, 0x2F, 0xA3);
constexpr Color PlainPlate = Color::FromBytes(0, 0, 0, 0xA3);
constexpr Color PirateOutline = Color::FromBytes(0x5E, 0x10, 0x10);

Rect Shifted(const Rect& rect, Vec2 by) {
    return Rect::Between(rect.Min() + by, rect.Max() + by);
}
} // namespace

REGISTER_COMPONENT(UIPortListItem);

void UIPortListItem::OnCreate() {
    BtnIcon->AddOnPointClick([this] {
        if (onClick)
            onClick(*this);
    });
    BtnName->AddOnPointClick([this] {
        if (onClick)
            onClick(*this);
    });
}

void UIPortListItem::Init(RowPtr<game::PortTableData> row, Action action) {
    PortTableData = std::move(row);
    onClick = std::move(action);
    const game::PortTableData& port = *PortTableData;
    const bool pirates = port.BattlePer > 0;
    IsLock = UserDataManager::Instance().GetUserGoods(GoodsType::DevLevel)->Cnt < std::int64_t{port.OpenDevLevel};

    ImgIcon->SetSprite(IsLock
                           ? ResourceManager::Instance().GetSprite(AtlasName::UI_New, pirates ? "battle_29" : "home_3")
                           : port.GetPortSprite());
    ImgIcon->SetNativeSize();
    NamePlateNode->SetActive(!IsLock);
    if (!IsLock) {
        TxtName->SetText(TextData::GetItemTypeText(ItemType::Ports, port.Idx));
        ImgNamePlate->Color = pirates ? PiratePlate : PlainPlate;
        TxtName->OutlineColor = pirates ? PirateOutline : Color::Clear();
    }
    // PosY counts downwards while the canvas counts upwards, and the item sits ten units higher
    // than its row says: PosY 200 gives -190.
    GetNode().SetAnchoredPosition(Vec2(static_cast<float>(port.PosX), static_cast<float>(10 - port.PosY)));

    const bool craze = TradeManager::Instance().GetCrazeTradeData(port.Idx) != nullptr;
    ObjCraze->SetActive(craze);
    if (craze)
        PulseCrazeMark();
    // During the story the button's node carries the port's index in its name, so that one port
    // can be told from another; otherwise the name is the same for all.
    BtnIcon->GetNode().Name = StoryManager::instance().isPlay() ? Format("Port_{0}", port.Idx) : "BtnIcon";
}

Rect UIPortListItem::PictureArea() const {
    // What is drawn, in the item's own units about its middle: the island without its clear margins, and the mark.
    const Node& icon = ImgIcon->GetNode();
    Rect drawn = icon.LocalRect();
    if (const SpritePtr& sprite = ImgIcon->GetSprite(); sprite && !sprite->Trim.IsEmpty()) {
        // Units per sprite pixel. An icon 100 wide with a sprite 50 wide gives 2, so a trim from 5
        // to 45 covers 10 to 90 of the icon.
        const Vec2 unit = drawn.Size() / sprite->Size;
        drawn = Rect::Between(drawn.Min() + sprite->Trim.Min() * unit, drawn.Min() + sprite->Trim.Max() * unit);
    }
    drawn = Shifted(drawn, Vec2(BtnIcon->GetNode().LocalPosition() + icon.LocalPosition()));
    if (ObjCraze->ActiveSelf())
        drawn = drawn.Union(Shifted(ObjCraze->LocalRect(), Vec2(ObjCraze->LocalPosition())));
    // The area was measured in the item's own units, so it is scaled about the item's position to
    // reach those of the layer.
    const Node& item = GetNode();
    const float scale = item.LocalScale().x;
    return Rect::Between(item.AnchoredPosition() + drawn.Min() * scale, item.AnchoredPosition() + drawn.Max() * scale);
}

void UIPortListItem::PulseCrazeMark() {
    Node& mark = *ObjCraze;
    // The mark's present scale decides the next step, so no direction has to be stored: from 1 it
    // goes to 0.75, and from there back to 1.
    const float next = mark.LocalScale().x < 1 ? 1.f : PulseLow;
    TransAni::Scale(mark).set(true, Vec3(next), PulseSeconds, WhileAlive([this](Trans&) { PulseCrazeMark(); }));
}

} // namespace game
