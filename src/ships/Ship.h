#pragma once

#include "engine/world/Animator.h"
#include "engine/world/PolygonCollider.h"
#include "engine/world/SpriteRenderer.h"
#include "ships/ShipData.h"

namespace game {

class BattleShipData;
class UIBattleShipInfo;
class UIShipNotice;

/// A ship lying at its berth, or one on the battle field. Its picture, which takes the touches, is the child "Ship" of
/// the body "Body"; the body shows while the ship is at the dock, or afloat in a battle.
class Ship : public Component {
public:
    /// Binds a docked ship, and draws and places it.
    void Init(ShipDataPtr shipData);
    /// Also rebuilds the tap area from the picture's outline.
    void RefreshShipSprite(const SpritePtr& sprite);
    /// Grades 1 to 3 have an aura; the others none.
    void RefreshAuraASprite(int lukIdx);
    /// Fits the aura and the wave to the picture.
    void ResizeSpriteAll();
    /// At its berth, which of the two docks gives.
    void RefreshPosition();
    /// Shows or hides the body by the timer's state, and watches a voyage for its return.
    void SetTimeKind();
    /// A voyage is back: the ship lies at its berth, waiting to be collected.
    void SetTimeKindComplete();
    /// Takes and binds its notice, in the own town with the harbour's land on show.
    void UpdateActiveState();
    /// Gives its notice back.
    void ReleaseObj();
    void set_NoticeScale(Vec3 scale);
    /// Bobs the body up (+1) or down, then the other way, for as long as the object lives.
    void MoveUpDown(int dir);

    /// A tap in the own town: the ship's page when it is idle, the collection of a finished voyage.
    void OnClickShipAction();

    /// Draws a ship of a battle, facing the other side, with its widget of name and HP over it.
    void InitBattle(const game::BattleShipData& data);
    /// The HP bar; at 0 the ship sinks out of sight, and a revival brings it back.
    void RefreshHp(int curHp);

    ShipDataPtr ShipData;
    std::shared_ptr<const game::BattleShipData> BattleShipData;
    Handle<UIBattleShipInfo> UiBattleShipInfo;
    /// Where its notice floats.
    Vec3 NotiPos{0};
    Handle<UIShipNotice> uiShipNotice;
    /// A collection of its voyage waits for its reply.
    bool isComplete = false;

    Bound<Node> SpriteRendererDummy{this, "Body"};
    Bound<SpriteRenderer> SpriteRendererShip{this, "Ship"};
    Bound<PolygonCollider> PolygonCollider2D{this, "Ship"};
    Bound<Animator> AnimShipAuraController{this, "Aura"};
    Bound<SpriteRenderer> SpriteRendererAura{this, "Aura"};
    Bound<SpriteRenderer> SpriteRendererWave{this, "Wave"};
    /// Where the battle widget floats.
    Bound<Node> BattleShipInfoTr{this, "InfoAnchor"};

private:
    void Update() override;

    void SetAuraState(int grade);
    void CollectVoyage();

    int moveDir = 1;
    bool isUpdate = false;
    float updateValue = 0;
};

} // namespace game
