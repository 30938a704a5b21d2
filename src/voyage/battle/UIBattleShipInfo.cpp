/*
 * Fills and fades the widget that follows a ship through a battle. Init collects the graphics,
 * hides them all and then writes the ship's name, pictures and figures, while the fade methods
 * later bring the parts in and out. The fades work on the two lists Init gathers, so they do
 * nothing before it has run. LateUpdate keeps the widget at the ship's place on the screen.
 */
#include "voyage/battle/UIBattleShipInfo.h"

#include "base/Unicode.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "engine/tween/Tween.h"
#include "ships/Ship.h"
#include "voyage/BattleManager.h"
#include "voyage/battle/UIBattle.h"

#include <algorithm>

namespace game {
namespace {

constexpr std::string_view NoteColor = "ffff00";
/// The widget hangs from its anchor, which lies beside the ship on the side away from the foe, and reaches out that
/// way, so that it covers little of its ship.
constexpr Vec2 AllyPivot{0.75f, 1};
// The pivot's x is the share of the width left of the anchor: at a width of 200, an ally's widget
// reaches 150 to the left and 50 to the right, and an enemy's the other way round.
constexpr Vec2 EnemyPivot{0.25f, 1};

/// A title with its note in yellow brackets.
std::string Title(int title, int note) {
    return Format(TextData::Formats[1], TextData::GetText(TextCategory::Ship, title),
                  TextData::GetColorText(NoteColor, Format("({0})", TextData::GetText(TextCategory::Ship, note))));
}

} // namespace

REGISTER_COMPONENT(UIBattleShipInfo);

void UIBattleShipInfo::Init(Ship& ship) {
    fadeGraphicList = GetNode().GetAllInChildren<Graphic>();
    fadeGraphcInfoList = ShipInfoObj->GetAllInChildren<Graphic>();
    // Hiding comes before the test for battle data, so a ship without any keeps its widget
    // invisible.
    PlayFadeHp(false, 0);
    PlayFadeInfo(false, 0);
    TargetShip = &ship;
    battleShipData = ship.BattleShipData;
    if (!battleShipData)
        return;
    const BattleShipData& data = *battleShipData;

    const std::shared_ptr<ShipData>& own = BattleManager::Instance().TargetShipData;
    FitName(data.BattleTeamType == BattleTeamType::Ally && own ? own->NotColorShipName() : data.GetPrefixShipName());
    // The colour goes on after the fitting, since FitName escapes its text and may cut it, and
    // either would spoil colour markup.
    TxtShipName->SetText(ShipData::SetColor(TxtShipName->GetText(), data.ShipLukIdx, true));

    const bool ally = data.BattleTeamType == BattleTeamType::Ally;
    GetNode().SetPivot(ally ? AllyPivot : EnemyPivot);
    ImgSliderBg->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Battle, ally ? "battle_6" : "battle_5"));
    ImgSliderBg->SetNativeSize();
    ImgSliderFill->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Battle, ally ? "battle_8" : "battle_7"));
    SliderHp->SetValueWithoutNotify(1);

    TxtAtkTitle->SetText(Title(93, 10));
    TxtHpTitle->SetText(Title(94, 9));
    TxtLukTitle->SetText(Title(11, 11));
    TxtAtk->SetText(Format(TextData::Formats[20], data.Atk));
    TxtHp->SetText(Format(TextData::Formats[20], data.MaxHp));
    TxtLuk->SetText(Format(TextData::Formats[20], data.LukPer));
}

// Shortens a name that is too wide by trying prefixes of 3, 4, 5 and more UTF-16 units. If the
// prefix of 9 is the first too wide, the name becomes its first 6 units and three dots; if 3 units
// are already too wide, the dots stand alone.
void UIBattleShipInfo::FitName(const std::string& name) {
    TxtShipName->SetText(Text::Escape(name));
    const float room = TxtShipName->GetNode().Size().x;
    if (TxtShipName->PreferredWidth() <= room)
        return;
    const int length = Utf16Length(name);
    for (int shown = 3; shown <= length; ++shown) {
        TxtShipName->SetText(Text::Escape(Utf16Prefix(name, shown)));
        if (TxtShipName->PreferredWidth() > room) {
            TxtShipName->SetText(Text::Escape(std::string(Utf16Prefix(name, shown - 3)) + "..."));
            return;
        }
    }
    // A name of fewer than three units gets here, as the loop has no prefix to try, and is shown
    // whole even if it is too wide.
    TxtShipName->SetText(Text::Escape(name));
}

void UIBattleShipInfo::Fade(const std::vector<Graphic*>& graphics, bool isOn, float duration) {
    const float alpha = isOn ? 1 : 0;
    const float seconds = duration > 0 ? duration : isOn ? 1 : 0;
    for (Graphic* graphic : graphics) {
        // The running fade has to stop first, or it would go on changing the alpha against the new
        // one.
        Tweens::Kill(*graphic);
        if (seconds <= 0)
            graphic->Color.A = alpha;
        else
            Tweens::Fade(*graphic, alpha, seconds).SetUnscaled();
    }
}

std::vector<Graphic*> UIBattleShipInfo::HpGraphics() const {
    std::vector<Graphic*> hp;
    std::ranges::copy_if(fadeGraphicList, std::back_inserter(hp),
                         [this](Graphic* graphic) { return std::ranges::count(fadeGraphcInfoList, graphic) == 0; });
    return hp;
}

void UIBattleShipInfo::PlayFadeHp(bool isOn, float duration) {
    Fade(HpGraphics(), isOn, duration);
}

void UIBattleShipInfo::PlayFadeInfo(bool isOn, float duration) {
    Fade(fadeGraphcInfoList, isOn, duration);
}

void UIBattleShipInfo::PlayFadeAll(bool isOn, float duration) {
    Fade(fadeGraphicList, isOn, duration);
}

void UIBattleShipInfo::RefreshHpBar(float curHp, float maxHp) {
    // A maximum of 0 or less gives an empty bar instead of a division by zero; 30 of 120 gives
    // 0.25.
    SliderHp->SetValueWithoutNotify(maxHp > 0 ? curHp / maxHp : 0);
}

void UIBattleShipInfo::LateUpdate() {
    if (Ship* ship = TargetShip)
        GetNode().SetPosition(UIBattle::ToScreen(ship->BattleShipInfoTr->Position()));
}

} // namespace game
