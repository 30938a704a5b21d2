/*
 * Runs the trade chart: ports, their names, the dotted route to a chosen port, the ships under
 * way, the list of those ships and the cargo panel. Init wires the buttons and reads the port
 * rows, and Open then builds ports, names and markers in that order, since markers give way to the
 * names and pictures already placed. The chosen port lives in targetPortItem and targetPortIdx,
 * from which RefreshRoute draws the route and the command panel. Items, markers and dots are made
 * when first needed and reused after that.
 */
#include "voyage/trade/UITradeMap.h"

#include "core/ResourceManager.h"
#include "core/SoundManager.h"
#include "core/TextData.h"
#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/ItemTableData.h"
#include "data/rows/PortTableData.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Layout.h"
#include "engine/host/Input.h"
#include "engine/tween/Tween.h"
#include "net/NetManager.h"
#include "ships/ShipManager.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/motion/TransManager.h"
#include "ui/popups/PopupNormal.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/ChartLabels.h"
#include "voyage/trade/PopupTradeShipView.h"
#include "voyage/trade/UICityInfo.h"
#include "voyage/trade/UIPortListItem.h"
#include "voyage/trade/UIPreferredItemInfoListItem.h"
#include "voyage/trade/UISailingShipListItem.h"
#include "voyage/trade/UITradeMenu.h"
#include "voyage/trade/UITradeShipAniListItem.h"
#include "voyage/trade/UIViewPrice.h"
#include "voyage/trade/UIViewPriceAll.h"

namespace game {
namespace {
constexpr float GlideSeconds = 0.35f;
constexpr float FoldSeconds = 0.35f;
constexpr float FadeSeconds = 0.1f;
constexpr float ZoomStepMax = 0.1f;
constexpr float ZoomMin = 1;
constexpr float ZoomMax = 4;
constexpr Vec2 RouteDotSize{5};
/// The command panel stands this far above its port, in chart units, clear of the port's picture.
constexpr float CommandAbovePort = 22;
/// The player's own town is part of the chart's picture: a square this wide, its middle this far from the home port.
constexpr float HomeTownSize = 62;
constexpr Vec2 HomeTownOffset{-4, 14};
/// The ships at sea that the folded-out list shows before it scrolls: it is as tall as they are.
constexpr std::size_t SailingLinesShown = 4;

// A ship whose time is up may still be marked InProgress, so both conditions are needed to leave
// it off the chart and the list.
bool IsSailing(const ShipData& ship) {
    return ship.TimeKind == TimeKind::InProgress && !ship.TimeKindComplete();
}

} // namespace

REGISTER_COMPONENT(TradeMapScroll);
REGISTER_COMPONENT(UITradeMap);

// The wheel zooms as long as a handler is set, and scrolls as in a plain scroll view otherwise.
void TradeMapScroll::OnWheel(float steps) {
    if (OnZoom)
        OnZoom(steps);
    else
        ScrollView::OnWheel(steps);
}

void UITradeMap::BringInChart() {
    // The chart and its ships' markers have an atlas of their own: with the interface's page, which is in by then,
    // that is all the map draws. It is read for the map as it opens, unzoomed, and again larger once it is zoomed.
    const Canvas* canvas = UIManager::Instance().GetNode().Get<Canvas>();
    ResourceManager::BringIn(AtlasName::Chart, canvas ? std::optional(canvas->ScaleFactor()) : std::nullopt);
}

void UITradeMap::Init() {
    UIBase::Init();
    BtnClose->AddOnPointClick([this] { OnClickCloseUI(); });
    BtnTradeMap->AddOnPointClick([this] { OnClickTradeMap(); });
    BtnTrade->AddOnPointClick([this] { OnClickTrade(); });
    BtnCityInfo->AddOnPointClick([this] { OnClickCityInfo(); });
    BtnViewPrice->AddOnPointClick([this] { OnClickViewPrice(); });
    BtnViewPriceAll->AddOnPointClick(
        [] { UIManager::Instance().OpenUI<UIViewPriceAll>(UIManager::Hash("path", UITradeMap::Folder)); });
    BtnSailingList->AddOnPointClick([this] { OpenSailingList(!isSailingListOpen, FoldSeconds); });
    ScrollMap->OnZoom = [this](float steps) { Zoom(steps); };
    portRows = TableDataManager::Instance().GetPortTableDataList();
    // Zero seconds puts the list into its folded state at the start, without a visible movement.
    OpenSailingList(false, 0);
    targetShipData = hashtable.Get<ShipDataPtr>("shipData");
    // The chart's rows count downwards and the canvas upwards, hence the negated PosY: a home at
    // 300, 200 is centred as 300, -200.
    if (const auto home = TableDataManager::Instance().GetPortTableData(1))
        MoveMapTo(Vec2(static_cast<float>(home->PosX), -static_cast<float>(home->PosY)), 0);
}

void UITradeMap::Open() {
    UIBase::Open();
    // RefreshPortItems comes first, because RefreshTradeShip reads the items it makes and the name
    // and picture areas it lays out.
    RefreshPortItems();
    RefreshTradeShip();
    RefreshSailingShip();
    ObjCommand->SetActive(false);
}

void UITradeMap::RefreshPortItems() {
    std::size_t made = 0;
    // The first row gets no item, so portItems[0] belongs to portRows[1]. Existing items are only
    // initialised again, which picks up a changed lock or craze.
    for (std::size_t i = 1; i < portRows.size(); ++i, ++made) {
        if (made == portItems.size()) {
            auto* item = ResourceManager::Instance().LoadPrefabs<UIPortListItem>(PrefabsType::ListItem, PortLayer.Get(),
                                                                                 "Trade");
            // Ports keep their size on the chart, which is drawn larger.
            item->GetNode().SetLocalScale(1 / MapScale);
            Node& plate = item->NamePlate();
            // The plate moves to the layer for names once, when the item is made. Out of its
            // parent it no longer inherits the item's scale, so it is given the same one itself.
            plate.SetParent(*NameLayer);
            plate.SetAnchors(Vec2(0, 1), Vec2(0, 1));
            plate.SetPivot(Vec2(0.5f));
            plate.SetLocalScale(1 / MapScale);
            portItems.emplace_back(item);
        }
        portItems[made]->Init(portRows[i], WhileAlive([this](UIPortListItem& item) { OnClickPortItem(item); }));
    }
    LayOutPortNames();
}

// Places the names around the pictures. The home town has no item of its own, so its square is
// added by hand. Locked ports count as pictures to keep clear of but get no name.
void UITradeMap::LayOutPortNames() {
    std::vector<Rect> pictures;
    if (const auto home = TableDataManager::Instance().GetPortTableData(1)) {
        const Vec2 middle = Vec2(static_cast<float>(home->PosX), -static_cast<float>(home->PosY)) + HomeTownOffset;
        pictures.push_back(Rect::Between(middle - HomeTownSize / 2, middle + HomeTownSize / 2));
    }
    // The plates take the sizes of their names first.
    Layout::Rebuild(*NameLayer);
    std::vector<ChartLabels::Label> labels;
    std::vector<UIPortListItem*> named;
    for (const auto& item : portItems) {
        pictures.push_back(item->PictureArea());
        if (item->IsLock)
            continue;
        const Node& plate = item->NamePlate();
        // The plate's size is brought to chart units by its scale, to match the picture areas.
        labels.push_back({item->PictureArea(), plate.Size() * Vec2(plate.LocalScale())});
        named.push_back(item.Get());
    }
    // Labels and named are filled in step, so the area at i belongs to the plate of named[i]. The
    // pictures are moved only after Place has read them, and both lists are kept for the ship
    // markers.
    portNames = ChartLabels::Place(labels, pictures);
    portPictures = std::move(pictures);
    for (std::size_t i = 0; i < named.size(); ++i)
        named[i]->NamePlate().SetAnchoredPosition(portNames[i].Center());
}

UIPortListItem* UITradeMap::FindPortItem(int portIdx) const {
    for (const auto& item : portItems) {
        if (item && item->PortTableData && item->PortTableData->Idx == portIdx)
            return item.Get();
    }
    return nullptr;
}

// An unknown or locked port is passed over in silence, whereas a tap on a locked one tells the
// level it needs.
void UITradeMap::SelectPort(int portIdx) {
    if (UIPortListItem* item = FindPortItem(portIdx); item && !item->IsLock)
        OnClickPortItem(*item);
}

void UITradeMap::OnClickPortItem(UIPortListItem& item) {
    const PortTableData& port = *item.PortTableData;
    if (item.IsLock)
        return PopupNormal::Tell(Format(TextData::GetText(TextCategory::Trade, 6),
                                        TextData::GetItemTypeText(ItemType::DevLvNm, port.OpenDevLevel)));
    targetPortItem = &item;
    targetPortIdx = port.Idx;
    RefreshRoute();
}

// A tap on the open chart clears the choice; index 0 makes RefreshRoute take away both the dots
// and the command panel.
void UITradeMap::OnClickTradeMap() {
    targetPortItem = nullptr;
    targetPortIdx = 0;
    RefreshRoute();
}

void UITradeMap::HideRoute() {
    for (const auto& dot : routeDots)
        dot->GetNode().SetActive(false);
}

int UITradeMap::RouteDotCount() const {
    return static_cast<int>(
        std::ranges::count_if(routeDots, [](const Handle<Image>& dot) { return dot->GetNode().ActiveSelf(); }));
}

// Old dots are hidden first, because a shorter route uses fewer of them and the rest must not stay
// on the chart.
void UITradeMap::RefreshRoute() {
    HideRoute();
    if (targetPortIdx == 0) {
        ObjCommand->SetActive(false);
        return;
    }
    const TradeManager& trade = TradeManager::Instance();
    const SpritePtr sprite = ResourceManager::Instance().GetSprite(AtlasName::UI_New, "Trade_Icon_2");
    for (int i = 0; i < RouteDotMax; ++i) {
        // The first dot lies one step out rather than at the start. A position of zero marks the
        // end of the route, and RouteDotMax bounds the loop in any case.
        const Vec2 at = trade.GetTradeShipPosition(targetPortIdx, RouteDotStep * static_cast<float>(i + 1), false);
        if (at == Vec2(0))
            break;
        // The index rises by one from 0, so it meets the size exactly when one more dot is needed;
        // earlier dots are used again.
        if (i == std::ssize(routeDots)) {
            Node& node = RouteLayer->CreateChild(Format("Dot{0}", i));
            node.SetAnchors(Vec2(0, 1), Vec2(0, 1));
            node.SetSize(RouteDotSize);
            auto& image = node.Add<Image>();
            image.SetSprite(sprite);
            // Taps pass through the dots to what lies beneath them.
            image.RaycastTarget = false;
            routeDots.emplace_back(&image);
        }
        Node& dot = routeDots[i]->GetNode();
        dot.SetActive(true);
        dot.SetLocalScale(1);
        dot.SetAnchoredPosition(at);
    }
    // RefreshTradeRoot sets an index without an item; the route is then drawn, but the map does
    // not glide to the port and no commands appear.
    if (targetPortItem) {
        MoveMapTo(targetPortItem->GetNode().AnchoredPosition(), GlideSeconds);
        ObjCommand->SetActive(true);
    }
    RefreshCommand();
}

// Brings a chart point to the middle of the view. In a view of 800 by 400, a point that lies at
// 300, -250 once scaled puts the content at 100, 50. StopMovement comes first, so that leftover
// scrolling does not work against the move.
void UITradeMap::MoveMapTo(Vec2 mapPoint, float seconds) {
    Node& content = ScrollMap->Content();
    ScrollMap->StopMovement();
    const Vec2 view = ScrollMap->Viewport().Size();
    const float scale = content.LocalScale().x;
    const Vec2 anchored = Vec2(view.x / 2, -view.y / 2) - mapPoint * MapScale * scale;
    // The transition runs on the local position while the target is an anchored one, so only the
    // difference between the two is carried over.
    const Vec3 shift = Vec3(anchored - content.AnchoredPosition(), 0);
    if (seconds <= 0)
        content.SetAnchoredPosition(anchored);
    else
        TransAni::position(content).set(true, content.LocalPosition() + shift, seconds, TransType::clerp);
}

void UITradeMap::RefreshCommand() {
    ObjCommand->SetActive(targetPortItem != nullptr);
    if (!targetPortItem)
        return;
    ObjCommand->SetAnchoredPosition(targetPortItem->GetNode().AnchoredPosition() + Vec2(0, CommandAbovePort));
    // As the last sibling the panel is drawn over the others in its layer.
    ObjCommand->SetAsLastSibling();
    TxtCommandTitle->SetText(TextData::GetItemTypeText(ItemType::Ports, targetPortIdx));
    BtnViewPrice->GetNode().SetActive(true);
}

void UITradeMap::RefreshTradeRoot(const ShipDataPtr& ship) {
    // Clearing the item keeps the command panel away and leaves the glide to the ship's marker
    // below instead of the port.
    targetPortItem = nullptr;
    targetPortIdx = ship->TradePortIdx;
    RefreshRoute();
    for (const auto& marker : shipItems) {
        if (marker && marker->GetNode().ActiveSelf() && marker->ShipData && marker->ShipData->Idx == ship->Idx) {
            // The marker is brought up to date before its position is read, so that the map glides
            // to where the ship is now.
            marker->RefreshPosition();
            MoveMapTo(marker->GetNode().AnchoredPosition(), GlideSeconds);
        }
    }
}

void UITradeMap::RefreshTradeShip() {
    // All markers are hidden first, and those beyond the number of ships under way stay so.
    for (const auto& marker : shipItems)
        marker->SetActive(false);
    RefreshPreferred();
    std::size_t next = 0;
    for (const ShipDataPtr& ship : ShipManager::Instance().GetShipDataList()) {
        if (!IsSailing(*ship))
            continue;
        if (next == shipItems.size()) {
            auto* marker = ResourceManager::Instance().LoadPrefabs<UITradeShipAniListItem>(PrefabsType::ListItem,
                                                                                           ShipLayer.Get(), "Trade");
            // Markers keep their size on the chart, which is drawn larger.
            marker->GetNode().SetLocalScale(1 / MapScale);
            shipItems.emplace_back(marker);
        }
        // The areas to avoid are handed over before Init, so that the marker has them when it is
        // set up.
        shipItems[next]->GiveWayTo(portNames, portPictures);
        shipItems[next++]->Init(ship, WhileAlive([this](const ShipDataPtr& s) { OnClickTradeShipAniItem(s); }),
                                WhileAlive([this](const ShipDataPtr& s) { TradeCompleteDel(s); }));
    }
}

// Finds for each product aboard an unlocked port that prefers it, and lists the most valuable
// first. Without a ship from the opener the panel is hidden.
void UITradeMap::RefreshPreferred() {
    if (!targetShipData) {
        ObjPreferred->SetActive(false);
        return;
    }
    struct Slot {
        ItemDataPtr item;
        UIPortListItem* port = nullptr;
        float price = 0;
    };
    std::vector<Slot> cargo;
    for (ItemDataPtr item : ShipManager::Instance().GetShipItemList(targetShipData->Idx))
        cargo.push_back({std::move(item)});
    for (const auto& portItem : portItems) {
        if (portItem->IsLock)
            continue;
        const auto preferred =
            TableDataManager::Instance().GetItemTableData(portItem->PortTableData->PreferredProductIdx);
        if (!preferred)
            continue;
        const float price = preferred->GetPreferredProductPrice();
        const auto slot = std::ranges::find_if(cargo, [&](const Slot& s) {
            return s.item->ItemType == preferred->ItemType && s.item->Idx == preferred->Idx;
        });
        // A later port takes the slot only at a strictly higher price, so on a tie the first one
        // stays.
        if (slot != cargo.end() && (!slot->port || price > slot->price)) {
            slot->port = portItem.Get();
            slot->price = price;
        }
    }
    // Products with a port come first, by price times count: 3 at 50 go before 1 at 100. Those
    // without a port compare as equal, and the stable sort keeps their order.
    std::ranges::stable_sort(cargo, [](const Slot& a, const Slot& b) {
        if ((a.port != nullptr) != (b.port != nullptr))
            return a.port != nullptr;
        return a.port && a.price * static_cast<float>(a.item->Cnt) > b.price * static_cast<float>(b.item->Cnt);
    });
    bool shown = false;
    for (int k = 0; k < PreferredSlots.Count(); ++k) {
        // Slots beyond the cargo get an empty entry, which makes Init hide them.
        const Slot slot = k < std::ssize(cargo) ? cargo[k] : Slot{};
        PreferredSlots[k]->Init(slot.item, slot.port,
                                WhileAlive([this](UIPortListItem& item) { OnClickPortItem(item); }));
        shown = shown || slot.port || PreferredSlots[k]->IsView();
    }
    ObjPreferred->SetActive(shown);
}

// A ship with a battle due goes to the battle instead of the voyage popup. Otherwise the popup
// opens and the chart behind it shows the ship's route.
void UITradeMap::OnClickTradeShipAniItem(const ShipDataPtr& ship) {
    if (ship->CheckBattle())
        return ShipManager::Instance().SetWaitBattleShip(ship);
    game::PopupData data;
    data.PopupObject = ship;
    data.IsTween = true;
    PopupManager::Instance().Open<PopupTradeShipView>(std::move(data));
    RefreshTradeRoot(ship);
}

// Called when a voyage ends, by a marker or after a paid completion. A ship whose battle is still
// to be fought gets a question, any other just the message of its arrival. Popups are closed
// first, so the new one stands alone.
void UITradeMap::TradeCompleteDel(const ShipDataPtr& ship) {
    PopupManager::Instance().CloseAll();
    if (ship->BattleTimePer > 0 && ship->BattleResult == BattleResult::BeforeBattle) {
        const std::string question = Format(
            "{0}\n\n{1}",
            Format("{0}\n{1}", TextData::GetText(TextCategory::Trade, 53), TextData::GetText(TextCategory::Trade, 54)),
            Format("({0})", Format(TextData::GetText(TextCategory::Trade, 55),
                                   TableDataManager::Instance().GetConstValue(
                                       ConstValueKind::BattleEscapeDurabilityReducePer))));
        game::PopupData data(PopupType::Two, question, WhileAlive([this, ship](PopupResult result, const std::any&) {
                                 if (result == PopupResult::Yes)
                                     return ShipManager::Instance().SetWaitBattleShip(ship);
                                 // Any answer but Yes is an escape, which the server has to settle
                                 // before the ship leaves the waiting battles.
                                 NetManager::Instance().ShipBattleEscape(
                                     ship->Idx, KeepAlive([this, ship](const Json& reply) {
                                         UserDataManager::Instance().RecvServerData(reply);
                                         ShipManager::Instance().RemoveWaitBattleShip(ship);
                                         // The reply and the waiting list are dealt with even when
                                         // the map has closed meanwhile; only the redrawing and
                                         // the sound need it alive.
                                         if (!IsAlive())
                                             return;
                                         RefreshTradeShip();
                                         RefreshSailingShip();
                                         SoundManager::Instance().Play(SoundKind::Sfx, SoundName::error_pop);
                                     }));
                             }));
        data.SetBtnYesText(TextData::GetText(TextCategory::Trade, 50));
        data.SetBtnNoText(TextData::GetText(TextCategory::Trade, 51));
        data.IsTween = true;
        PopupManager::Instance().Open<PopupNormal>(std::move(data));
    } else {
        PopupNormal::Tell(Format(TextData::GetText(TextCategory::Trade, 13), ship->GetPrefixShipName(true, true)));
    }
    // The chart and list are redrawn at once, without waiting for the answer to the question.
    RefreshTradeShip();
    RefreshSailingShip();
}

void UITradeMap::RefreshSailingShip() {
    sailingShips.clear();
    for (const ShipDataPtr& ship : ShipManager::Instance().GetShipDataList(TimeKind::InProgress)) {
        if (IsSailing(*ship))
            sailingShips.push_back(ship);
    }
    TxtSailingEmpty->SetActive(sailingShips.empty());
    // Two ships give two lines, seven give four and a scrolling list.
    ScrollSailing->FitLines(std::min<std::size_t>(sailingShips.size(), SailingLinesShown));
    // The rows read a copy of the list, so an index stays valid for the count given here even if
    // sailingShips is rebuilt meanwhile.
    ScrollSailing->Show<UISailingShipListItem>(
        std::ssize(sailingShips),
        [this, ships = sailingShips](UISailingShipListItem& row, int index) {
            row.Init(ships.at(index), WhileAlive([this](const ShipDataPtr& ship) {
                         OpenSailingList(false, FoldSeconds);
                         OnClickTradeShipAniItem(ship);
                     }));
        },
        "Trade");
}

// Unfolds or folds the list sideways. The contents show only at full width: they are hidden before
// either movement and come back when the unfolding ends.
void UITradeMap::OpenSailingList(bool open, float seconds) {
    isSailingListOpen = open;
    Node& list = *ObjSailingList;
    // A movement still under way is dropped first, so a quick second tap does not leave two of
    // them pulling at the list. The end callbacks read isSailingListOpen as it is by then.
    TransAni::DeleteTrans(list);
    if (open) {
        list.SetActive(true);
        list.SetLocalScale(Vec3(0, 1, 0));
        ObjSailingContent->SetActive(false);
        TransAni::Scale(list).set(true, Vec3(1), seconds,
                                  WhileAlive([this](Trans&) { ObjSailingContent->SetActive(isSailingListOpen); }));
    } else {
        ObjSailingContent->SetActive(false);
        TransAni::Scale(list).set(true, Vec3(0, 1, 0), seconds,
                                  WhileAlive([this](Trans&) { ObjSailingList->SetActive(isSailingListOpen); }));
    }
    Image& arrow = *ImgSailingArrow;
    Tweens::Kill(arrow);
    // The arrow fades out within 0.1 seconds, turns while unseen and fades in after the fold: at
    // 0.35 seconds it is back by 0.45.
    Tweens::Fade(arrow, 0, FadeSeconds);
    Tweens::Rotate(arrow.GetNode(), Vec3(0, 0, open ? 180 : 0), seconds);
    Tweens::Fade(arrow, 1, FadeSeconds).SetDelay(seconds);
    if (auto* labels = ObjSailingLabels->Get<CanvasGroup>()) {
        Tweens::Kill(*labels);
        // The labels fade out in both cases, and the delayed second fade brings them back only
        // when the list folds.
        Tweens::To(
            *labels, [labels] { return labels->Alpha; }, [labels](float a) { labels->Alpha = a; }, 0.f, FadeSeconds);
        Tweens::To(
            *labels, [labels] { return labels->Alpha; }, [labels](float a) { labels->Alpha = a; }, open ? 0.f : 1.f,
            FadeSeconds)
            .SetDelay(seconds);
    }
}

void UITradeMap::Zoom(float steps) {
    Node& content = ScrollMap->Content();
    ScrollMap->StopMovement();
    // One call changes the scale by 0.1 at most, however large the wheel or pinch step, and the
    // result stays between 1 and 4.
    const float step = std::clamp(steps, -ZoomStepMax, ZoomStepMax);
    const float before = content.LocalScale().x;
    const float after = std::clamp(before + step, ZoomMin, ZoomMax);
    if (after == before)
        return;
    // The middle of the view stays where it is.
    const Vec2 view = ScrollMap->Viewport().Size();
    const Vec2 middle = Vec2(view.x / 2, -view.y / 2);
    // The chart point under the middle, free of scale. With the middle at 400, -200 and the
    // content at 0, 0, going from 1 to 1.1 keeps the point 400, -200 there by moving the content
    // to -40, 20.
    const Vec2 point = (middle - content.AnchoredPosition()) / before;
    content.SetLocalScale(Vec3(after));
    content.SetAnchoredPosition(middle - point * after);
    const Vec2 within = ScrollMap->NormalizedPosition();
    ScrollMap->SetHorizontalNormalizedPosition(within.x);
    ScrollMap->SetVerticalNormalizedPosition(within.y);
}

// With two or more fingers down, dragging is off on both axes, so that a pinch does not scroll the
// map as well.
void UITradeMap::LateUpdate() {
    const bool pinch = Input::Get().TouchCount() >= 2;
    ScrollMap->Horizontal = !pinch;
    ScrollMap->Vertical = !pinch;
}

void UITradeMap::OnClickTrade() {
    if (ShipManager::Instance().GetShipDataList(TimeKind::Wait).empty())
        return PopupNormal::Tell(TextData::GetText(TextCategory::Ship, 90));
    // With no port chosen the index passed is 0; after a ship's route was shown it is that ship's
    // port, although no item is selected.
    UIManager::Instance().OpenUI<UITradeMenu>(
        UIManager::Hash("path", UITradeMap::Folder, "selectPortIdx", targetPortIdx, "targetShipData", targetShipData));
}

// This and the price view need a selected item, not just an index, so they do nothing while only a
// ship's route is shown.
void UITradeMap::OnClickCityInfo() {
    if (targetPortItem)
        UIManager::Instance().OpenUI<UICityInfo>(
            UIManager::Hash("path", UITradeMap::Folder, "portTableData", targetPortItem->PortTableData));
}

void UITradeMap::OnClickViewPrice() {
    if (targetPortItem)
        UIManager::Instance().OpenUI<UIViewPrice>(UIManager::Hash(
            "path", "Trade", "selectPortIdx", targetPortItem->PortTableData->Idx, "targetShipData", targetShipData));
}

} // namespace game
