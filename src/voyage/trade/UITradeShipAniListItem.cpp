/*
 * Moves a ship's marker along the chart and places its name tag with regard to the ports. Init
 * stores the ship and the callbacks, fits the name to the plate and places the marker at once;
 * LateUpdate then repeats RefreshPosition once a second. Each refresh takes the position from
 * TradeManager, turns the marker before moving it, places the tag and picks the battle or the
 * sailing picture. When the voyage is over it hides the marker and calls onComplete.
 */
#include "voyage/trade/UITradeShipAniListItem.h"

#include "base/Unicode.h"
#include "core/ResourceManager.h"
#include "engine/canvas/Layout.h"
#include "voyage/TradeManager.h"
#include "voyage/trade/ChartLabels.h"

#include <cmath>
#include <numbers>

namespace game {
namespace {
constexpr float UpdateSeconds = 1;
constexpr std::string_view Ellipsis = "...";
constexpr int ShortestCut = 3;
} // namespace

REGISTER_COMPONENT(UITradeShipAniListItem);

void UITradeShipAniListItem::OnCreate() {
    BtnShip->AddOnPointClick([this] {
        if (onClick && ShipData)
            onClick(ShipData);
    });
}

void UITradeShipAniListItem::Init(ShipDataPtr ship, Action tap, Action complete) {
    SetActive(true);
    ShipData = std::move(ship);
    onClick = std::move(tap);
    onComplete = std::move(complete);
    const float plate = ObjNamePlate->Size().x;
    // Each trial writes its text into TxtName to measure it, so the label must be set again
    // afterwards, now with the colour.
    const std::string name = FitName(ShipData->NotColorShipName(), [this, plate](std::string_view text) {
        TxtName->SetText(text);
        return TxtName->PreferredWidth() <= plate;
    });
    TxtName->SetText(game::ShipData::SetColor(name, ShipData->ShipLukIdx, true));
    // HeadingState gives 1 to 8, so 0 makes the first placement load a sprite.
    AniState = 0;
    RefreshPosition();
    updateTimer = UpdateSeconds;
}

std::string UITradeShipAniListItem::FitName(std::string_view name, const std::function<bool(std::string_view)>& fits) {
    if (fits(name))
        return std::string(name);
    std::vector<std::string> characters;
    for (const char32_t character : base::DecodeUtf8(name))
        characters.push_back(base::EncodeUtf8(character));
    std::string prefix;
    // Grows the prefix until it is too wide, then gives up its last three characters for the dots:
    // if 8 characters fit and 9 do not, 6 and "..." remain. Prefixes under three characters are
    // not tried, so a name of one or two is returned whole even when too wide.
    for (std::size_t length = 0; length < characters.size(); ++length) {
        prefix += characters[length];
        if (length + 1 < ShortestCut || fits(prefix))
            continue;
        std::string cut;
        for (std::size_t i = 0; i + ShortestCut < length + 1; ++i)
            cut += characters[i];
        return cut + std::string(Ellipsis);
    }
    return std::string(name);
}

void UITradeShipAniListItem::LateUpdate() {
    if (!ShipData)
        return;
    updateTimer -= Time::Delta;
    if (updateTimer > 0)
        return;
    // Starts a full second afresh, so one long frame causes one move and not several.
    updateTimer = UpdateSeconds;
    RefreshPosition();
}

void UITradeShipAniListItem::RefreshPosition() {
    const TradeManager& trade = TradeManager::Instance();
    const Vec2 at = trade.GetTradeShipPosition(ShipData->TradePortIdx, trade.GetTradeTimeRange(*ShipData), true);
    SetShipPosition(at.x, at.y);
    PlaceTag();
    const bool battle = ShipData->CheckBattle();
    ImgBattle->GetNode().SetActive(battle);
    ImgSailing->GetNode().SetActive(!battle);
    if (!battle && ShipData->TimeKindComplete()) {
        SetActive(false);
        // Copied first, since the callback may call Init on this row and replace onComplete while
        // it runs.
        if (const Action complete = onComplete)
            complete(ShipData);
    }
}

void UITradeShipAniListItem::PlaceTag() {
    // The marker's own units are the chart's, scaled about its middle.
    const Node& marker = GetNode();
    const Vec2 at = marker.AnchoredPosition();
    const float scale = marker.LocalScale().x;
    const Vec2 half = marker.Size() * scale / 2.0f;
    Node& tag = *ObjNamePlate;
    // The tag's size is read next and must already match its current text.
    Layout::Rebuild(tag);
    const Rect place =
        ChartLabels::PlaceTag(Rect::Between(at - half, at + half), tag.Size() * scale, portNames, portPictures);
    // The offset is in chart units and the tag's position in the marker's own: at scale 0.5, 30
    // units on the chart become 60.
    tag.SetAnchoredPosition((place.Center() - at) / scale);
}

int UITradeShipAniListItem::HeadingState(Vec2 from, Vec2 to) {
    if (from == to)
        return 5;
    // With x before y, atan2 measures clockwise from up: a move straight right gives 90 degrees.
    double degrees = std::atan2(to.x - from.x, to.y - from.y) * 180 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360;
    if (degrees <= 22.5 || degrees >= 337.5)
        return 5;
    // Each further eighth of the circle, clockwise: 6, 7, 8, then 1 (down), 2, 3, 4.
    static constexpr int States[] = {6, 7, 8, 1, 2, 3, 4};
    // At 90 degrees this is ceil(1.5) - 1 = 1, heading 7; at 180 it is ceil(3.5) - 1 = 3, heading
    // 1.
    const int sector = static_cast<int>(std::ceil((degrees - 22.5) / 45)) - 1;
    return States[std::clamp(sector, 0, 6)];
}

void UITradeShipAniListItem::SetShipPosition(float x, float y) {
    const Vec2 to(x, y);
    // The heading needs the old position, so it is worked out before the marker moves.
    SetAniState(HeadingState(GetNode().AnchoredPosition(), to));
    GetNode().SetAnchoredPosition(to);
}

void UITradeShipAniListItem::SetAniState(int state) {
    if (state == AniState)
        return;
    AniState = state;
    ImgSailing->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Chart, Format("sail_{0}", state)));
}

} // namespace game
