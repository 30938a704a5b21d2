// The functions of `FUNCTION_CALL` steps, which reach into the rest of the game.

#include "core/Main.h"
#include "core/MyDebug.h"
#include "data/UserData.h"
#include "data/UserDataManager.h"
#include "engine/canvas/Slider.h"
#include "engine/host/Input.h"
#include "market/UIMarket.h"
#include "net/NetManager.h"
#include "quests/QuestData.h"
#include "quests/QuestManager.h"
#include "shell/hud/UIHud.h"
#include "ships/Port.h"
#include "ships/Shipyard.h"
#include "social/FriendManager.h"
#include "social/UIPeerage.h"
#include "story/StoryManager.h"
#include "story/TutoTouchAni.h"
#include "town/Building.h"
#include "town/BuildingManager.h"
#include "town/CameraManager.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/market/UIMarketContentDeco.h"
#include "town/overlays/UIBuildingEdit.h"
#include "town/storage/PopupItemCnt.h"
#include "town/storage/UIStorageListItem.h"
#include "ui/PopupManager.h"
#include "ui/UIManager.h"
#include "ui/lists/RecycleScrollRect.h"
#include "ui/motion/TransManager.h"
#include "voyage/trade/UIWarehouse.h"

namespace game {
namespace {

// Where the hand's drag object goes while the hand itself is aimed at a building.
constexpr Vec3 HandOverBuilding{0, 40, 0};
constexpr float HandMoveSeconds = 0.3f;
constexpr float HandToHarbourSeconds = 0.4f;
// Turns a card's index in the decoration shop into a scroll offset: card 4 is brought up by moving
// the content to x = -1200.
constexpr float DecoCardWidth = 300;
// The product whose storage row the hand drags down in start_SHIP_ITEM_DRAG. Other rows get no
// hand.
constexpr int DraggedProduct = 1101;
constexpr Vec3 DragFromRow{60, -50, 0};
constexpr int MovedDecoration = 3011;
// Added to the decoration's position in the town, before that point is turned into one for the
// hand.
constexpr Vec3 DecorationDrag{-200, 0, 0};

} // namespace

// Fills one table for the start of a step and one for its updates. A function may stand in just
// one of them: POPUP_ALL_CLOSE_CHK and CHK_MYCITY have no start, while those without an update
// must move the story on from their start. The emptiness checks let a second call keep the tables,
// while the build lock is cleared on every call.
void StoryManager::Func_Init() {
    if (FuncStartLst.empty()) {
        FuncStartLst = {
            {STORY_FUNC::NET_WAIT, &StoryManager::start_NET_WAIT},
            {STORY_FUNC::BUILDING_TOUCH, &StoryManager::start_BUILDING_TOUCH},
            {STORY_FUNC::TUTO_START_IDX, &StoryManager::start_TUTO_START_IDX},
            {STORY_FUNC::FRD_VIST, &StoryManager::start_FRD_VIST},
            {STORY_FUNC::SHOP_MENU_OEPN, &StoryManager::start_SHOP_MENU_OEPN},
            {STORY_FUNC::CHK_MENU_LIST_OPEN, &StoryManager::start_CHK_MENU_LIST_OPEN},
            {STORY_FUNC::TOUCH_SHIPYARD, &StoryManager::start_TOUCH_SHIPYARD},
            {STORY_FUNC::MAP_ZOOM, &StoryManager::start_MAP_ZOOM},
            {STORY_FUNC::TOUCH_PORT, &StoryManager::start_TOUCH_PORT},
            {STORY_FUNC::DECO_SHOP_SCROLL, &StoryManager::start_DECO_SHOP_SCROLL},
            {STORY_FUNC::CHECK_QUEST, &StoryManager::start_CHECK_QUEST},
            {STORY_FUNC::SHIP_ITEM_CNT_DRAG, &StoryManager::start_SHIP_ITEM_CNT_DRAG},
            {STORY_FUNC::BUILD_STATE_LOCK, &StoryManager::start_BUILD_STATE_LOCK},
            {STORY_FUNC::SCROLL_ENABLE, &StoryManager::start_SCROLL_ENABLE},
            {STORY_FUNC::SHIP_ITEM_DRAG, &StoryManager::start_SHIP_ITEM_DRAG},
            {STORY_FUNC::RANK_UI_SCROLL, &StoryManager::start_RANK_UI_SCROLL},
            {STORY_FUNC::DECO_MOVE, &StoryManager::start_DECO_MOVE},
            {STORY_FUNC::SET_TUTO_BIT, &StoryManager::start_SET_TUTO_BIT},
        };
    }
    if (FuncUpdateLst.empty()) {
        // The three steps that wait for a tap in the town share one update, which only keeps the
        // hand on its object. The tap itself arrives through chk_SelectBUilding or
        // next_BUILDING_TOUCH.
        FuncUpdateLst = {
            {STORY_FUNC::NET_WAIT, &StoryManager::update_NET_WAIT},
            {STORY_FUNC::BUILDING_TOUCH, &StoryManager::update_TOUCH_HAND},
            {STORY_FUNC::TOUCH_SHIPYARD, &StoryManager::update_TOUCH_HAND},
            {STORY_FUNC::TOUCH_PORT, &StoryManager::update_TOUCH_HAND},
            {STORY_FUNC::SHIP_ITEM_CNT_DRAG, &StoryManager::update_SHIP_ITEM_CNT_DRAG},
            {STORY_FUNC::POPUP_ALL_CLOSE_CHK, &StoryManager::update_POPUP_ALL_CLOSE_CHK},
            {STORY_FUNC::CHK_MYCITY, &StoryManager::update_CHK_MYCITY},
            {STORY_FUNC::SHIP_ITEM_DRAG, &StoryManager::update_SHIP_ITEM_DRAG},
            {STORY_FUNC::DECO_MOVE, &StoryManager::update_DECO_MOVE},
        };
    }
    m_BuildStateLock = false;
}

// Runs the current step's handler from the given table, and does nothing when the table has no
// entry for it. There must be a current step, as subData() is used unchecked here and in most
// handlers.
void StoryManager::Call_FuncLstData(const std::map<STORY_FUNC, Handler>& handlers) {
    const auto found = handlers.find(subData()->CallFuncIdx());
    if (found != handlers.end())
        (this->*found->second)();
}

// Input goes off here and comes back on in NextCheck when the step is left.
void StoryManager::start_NET_WAIT() {
    Main::Instance().set_EventSystemEnable(false);
}

void StoryManager::update_NET_WAIT() {
    // Must come before Next(), which may leave the step at once and switch input on again; the
    // other way round, the next step would begin with input off. The repetition also keeps input
    // off while the step's own delay runs down.
    Main::Instance().set_EventSystemEnable(false);
    if (!NetManager::Instance().IsConnecting())
        Next();
}

// Asks for a tap on the building whose key is in the first data column. SelectBuilding is what
// chk_SelectBUilding compares a tapped building with, and next_BUILDING_TOUCH clears it before
// moving on.
void StoryManager::start_BUILDING_TOUCH() {
    set_AllBtnEnable(false);
    // Has to follow the general switch-off, as it turns the buttons inside popups back on.
    KeepPopupsAnswerable();
    const int key = subData()->CallFuncdata_1();
    for (const auto& [buildingKey, building] : BuildingManager::Instance().BuildingDic) {
        if (buildingKey == key && building) {
            SelectBuilding = &building->GetNode();
            break;
        }
    }
    // Nothing to tap would leave the player with every button off and no way on.
    if (!SelectBuilding) {
        Func_Error(Format("no building {0}", key));
        EndStory();
        return;
    }
    make_touchAni();
    // Without a hand the step still stands: the tap is judged by SelectBuilding alone.
    if (!touchAni)
        return;
    // Remembered so that update_TOUCH_HAND can tell when the building has moved away from where
    // the hand was sent.
    handAim_ = TutoTouchAni::GameCameraPos(*SelectBuilding);
    TransAni::position(*touchAni->DragObject).set(true, HandOverBuilding, HandMoveSeconds);
    TransAni::position(touchAni->GetNode()).set(false, handAim_, HandMoveSeconds);
    touchAni->TouchFlow();
}

// Queues the story named by the step's text. It starts when this one ends, after those queued
// before it, and the present story goes on meanwhile.
void StoryManager::start_TUTO_START_IDX() {
    Save_TutoQue(STORY_START_POINT::FIRST_MEMBER_JOIN, subData()->Text);
    Next();
}

void StoryManager::start_FRD_VIST() {
    const int friendIdx = subData()->CallFuncdata_1();
    // Friend 0 stands for the player's own town: the user mode is set back, the land refreshed and
    // the HUD opened, all without a request.
    if (friendIdx == 0) {
        UserDataManager::Instance().SetUserMode(true, nullptr);
        GridManager::Instance().RefreshLandKind(LandKind::Tessara);
        if (UIHud* hud = UIManager::Instance().Hud.Get())
            hud->Open();
        Next();
        return;
    }
    const UserDataPtr friendData = FriendManager::Instance().GetFriendData(FriendKind::My, friendIdx);
    if (!friendData) {
        Func_Error(Format("no friend {0}", friendIdx));
        EndStory();
        return;
    }
    NetManager::Instance().GetUserInfos(friendData->UserID, [friendData](const Json& reply) {
        FriendManager::Instance().VisitFriend(friendData, reply, RunAfterReturnMyCity::UIFriend);
    });
    // The reply is awaited by a step of its own.
    Next();
}

void StoryManager::start_SHOP_MENU_OEPN() {
    // A market that is already there is kept, so the step can be used whether or not the player
    // has opened it.
    if (!UIManager::Instance().GetUIBase("UIMarket"))
        UIManager::Instance().OpenUI<UIMarket>(UIManager::Hash("path", UIMarket::Folder));
    Next();
}

void StoryManager::start_CHK_MENU_LIST_OPEN() {
    const UIHud* hud = UIManager::Instance().Hud.Get();
    // With the menu open, the two steps after this one are passed over: from step 10 the story
    // goes to 13, otherwise to 11. The passed steps are still started on the way. This holds only
    // if none of the three has a delay, since Next() does nothing while a delay runs, and if the
    // two do not move on by themselves.
    const int steps = hud && hud->activeMenu ? 3 : 1;
    for (int i = 0; i < steps; ++i)
        Next();
}

void StoryManager::start_TOUCH_SHIPYARD() {
    Touch_BUilding(TouchTarget());
}

void StoryManager::start_TOUCH_PORT() {
    Touch_BUilding(TouchTarget());
}

// The object that the current step wants tapped, or null for other kinds of step. The shipyard and
// the port are looked up on each call, while a building is the one that start_BUILDING_TOUCH
// found.
Node* StoryManager::TouchTarget() const {
    const StorySubData* current = subData();
    if (!current)
        return nullptr;
    if (current->IsFunction(STORY_FUNC::BUILDING_TOUCH))
        return SelectBuilding.Get();
    if (current->IsFunction(STORY_FUNC::TOUCH_SHIPYARD)) {
        Shipyard* shipyard = BuildingManager::Instance().Shipyard.Get();
        return shipyard ? &shipyard->GetNode() : nullptr;
    }
    if (current->IsFunction(STORY_FUNC::TOUCH_PORT)) {
        Port* port = Scene::Get().Find<Port>();
        return port ? &port->GetNode() : nullptr;
    }
    return nullptr;
}

void StoryManager::update_TOUCH_HAND() {
    // The town moves under the hand, by a drag or a new shape of the window: the hand follows its object, or it would
    // point at ground that takes no tap, or beside the window.
    const Node* target = TouchTarget();
    if (!touchAni || !target)
        return;
    const Vec3 aim = TutoTouchAni::GameCameraPos(*target);
    // The new aim is compared with the last aim, not with where the hand is now, so a hand still
    // on its way is not sent off again every frame. Shifts of less than one unit are ignored.
    if (glm::distance(aim, handAim_) < 1)
        return;
    handAim_ = aim;
    // The callback tests its own copy of the handle, because the story may have ended while the
    // hand was travelling.
    TransAni::position(touchAni->GetNode()).set(false, aim, HandMoveSeconds, [hand = touchAni](Trans&) {
        if (hand)
            hand->TouchFlow();
    });
}

// Shared by the shipyard and port steps. The touch animation starts only once the hand has
// arrived. With no object the step still waits, and update_TOUCH_HAND looks for the target again.
void StoryManager::Touch_BUilding(Node* obj) {
    set_AllBtnEnable(false);
    KeepPopupsAnswerable();
    make_touchAni();
    if (!touchAni || !obj)
        return;
    handAim_ = TutoTouchAni::GameCameraPos(*obj);
    TransAni::position(*touchAni->DragObject).set(true, HandOverBuilding, HandMoveSeconds);
    TransAni::position(touchAni->GetNode()).set(false, handAim_, HandToHarbourSeconds, [hand = touchAni](Trans&) {
        if (hand)
            hand->TouchFlow();
    });
}

// The zoom comes from a whole-number column. Without a touch camera the step is simply passed.
void StoryManager::start_MAP_ZOOM() {
    if (engine::TouchCamera* touch = CameraManager::Instance().TouchCamera.Get())
        touch->SetCamZoom(static_cast<float>(subData()->CallFuncdata_1()));
    Next();
}

void StoryManager::start_DECO_SHOP_SCROLL() {
    if (UIMarketContentDeco* page = Scene::Get().Find<UIMarketContentDeco>()) {
        const auto& rows = page->marketDataList;
        for (std::size_t n = 0; n < rows.size(); ++n) {
            if (rows[n] && rows[n]->Idx == subData()->CallFuncdata_1()) {
                Node& content = page->ScrollRectMarket->Content();
                const Vec3 at = content.LocalPosition();
                // Only x changes, so the list keeps its height and depth. When no row has the
                // wanted index, the list stays where it was.
                content.SetLocalPosition(Vec3(-DecoCardWidth * static_cast<float>(n), at.y, at.z));
                break;
            }
        }
        page->RefreshBuildingList();
    }
    Next();
}

// A gate: the story goes on only while the player has the wanted quest. Otherwise it ends here,
// and a queued story may take over.
void StoryManager::start_CHECK_QUEST() {
    const int wanted = subData()->CallFuncdata_1();
    const auto quests = QuestManager::Instance().GetQuestDataList();
    if (std::ranges::any_of(quests, [wanted](const QuestDataPtr& quest) { return quest->QuestTableIdx == wanted; }))
        Next();
    else
        EndStory();
}

void StoryManager::start_SHIP_ITEM_CNT_DRAG() {
    make_touchAni();
    // Button steps switch sliders off along with the scroll views, and this step needs one to be
    // dragged. It comes before the check below, so the player can finish the step even without a
    // hand.
    EnableSlider.set_AllBtnEnable(true);
    const UIHud* hud = UIManager::Instance().Hud.Get();
    if (!touchAni || !hud)
        return;
    const Vec3 at = hud->GetNode().Position();
    // The step's position and angle columns serve here as the two ends of the drag, both measured
    // from the HUD's position.
    touchAni->SetDragBetween(at + subData()->pos(), at + subData()->angle());
}

void StoryManager::update_SHIP_ITEM_CNT_DRAG() {
    const PopupManager& popups = PopupManager::Instance();
    const auto* count = dynamic_cast<const PopupItemCnt*>(popups.GetFirstPopupBase());
    // Done once the chosen count reaches its maximum. When another popup is first, the cast gives
    // null and the step keeps waiting.
    if (count && count->curCnt >= count->maxCnt)
        return Next();
    // The player may close the count popup, which the step waits for, and the story has switched off the button that
    // opened it: with no count popup left the step is waited for as one whose target has gone.
    const bool isAsking = popups.popupRectTr && popups.popupRectTr->GetInChildren<PopupItemCnt>();
    // Time is counted only while no count popup is found, and the story ends once it exceeds five
    // seconds.
    if (!isAsking && MissedTooLong(subData()->IntBtnIdx()))
        EndStory();
}

// Waits until no popup is left and no building is being placed. The edit buttons count only while
// they are shown, as their object may exist hidden.
void StoryManager::update_POPUP_ALL_CLOSE_CHK() {
    const UIBuildingEdit* edit = WorldUIManager::Instance().BuildingEdit.Get();
    const bool isPlacing = edit && edit->GetNode().ActiveInHierarchy();
    if (!PopupManager::Instance().GetFirstPopupBase() && !isPlacing)
        return Next();
    // A placement that its command left open, refused or lost on the way, keeps its buttons, and so do the popups: the
    // player builds again or cancels, and the story goes on.
    KeepPopupsAnswerable();
    if (isPlacing)
        EnableBtnQue.SwitchOnWithin(edit->GetNode());
}

// Any number but 0 locks. The flag outlasts the step, so a later step of this kind with 0 is
// needed to release it.
void StoryManager::start_BUILD_STATE_LOCK() {
    m_BuildStateLock = subData()->CallFuncdata_1() != 0;
    Next();
}

// Brings the player back to their own town. While the user mode is off, the HUD's own handler is
// called on each update.
void StoryManager::update_CHK_MYCITY() {
    if (!UserDataManager::Instance().UserMode) {
        if (UIHud* hud = UIManager::Instance().Hud.Get())
            hud->OnClickMyCity();
    }
    // Tested after the call above, so that a popup or a request it brings is waited for before
    // screens are closed and the story moves on.
    if (PopupManager::Instance().GetPopupCnt() != 0 || NetManager::Instance().IsConnecting())
        return;
    if (UIManager::Instance().GetUIBaseNow())
        UIManager::Instance().CloseAll(true);
    Next();
}

// Reaches only the lists that exist under the canvas at this moment; one made later is not
// touched.
void StoryManager::start_SCROLL_ENABLE() {
    if (const Node* canvas = UIManager::Instance().RectTrCanvas.Get()) {
        for (RecycleScrollRect* list : canvas->GetAllInChildren<RecycleScrollRect>())
            list->SetEnabled(true);
    }
    Next();
}

void StoryManager::start_SHIP_ITEM_DRAG() {
    const UIWarehouse* warehouse = UISingleton<UIWarehouse>::Instance();
    // Nothing is moved on here: the update ends the story if the warehouse stays away.
    if (!warehouse)
        return;
    for (const UIStorageListItem* row : warehouse->ScrollTop->GetNode().GetAllInChildren<UIStorageListItem>()) {
        if (!row->GetNode().ActiveInHierarchy() || row->TargetItemData.Idx != DraggedProduct)
            continue;
        make_touchAni();
        if (!touchAni)
            return;
        // The hand is reused from step to step, so its movement and scaling are initialised before
        // a new drag is set.
        TransManager::instance().Get(touchAni->GetNode()).Init();
        TransManager::instance().Get(*touchAni->ScaleObject).Init();
        touchAni->SetDragBetween(row->GetNode().Position() + DragFromRow,
                                 warehouse->ScrollBottom->GetNode().Position());
    }
}

void StoryManager::update_SHIP_ITEM_DRAG() {
    const UIWarehouse* warehouse = UISingleton<UIWarehouse>::Instance();
    // Any product in the lower list completes the step, not only the one the hand points at.
    if (warehouse && !warehouse->bottomDataList.empty())
        return Next();
    // A storage that holds nothing, a hold with no room or a ship at sea leave nothing to drag down, and the story has
    // switched off every way out: the step is waited for as one whose target never showed.
    const bool canLoad = warehouse && warehouse->shipData && warehouse->shipData->TimeKind != TimeKind::InProgress &&
                         warehouse->ShipSpaceCnt() > 0 &&
                         std::ranges::any_of(warehouse->topDataList,
                                             [](const ItemDataPtr& product) { return product && product->Cnt > 0; });
    if (!canLoad && MissedTooLong(subData()->IntBtnIdx()))
        EndStory();
}

// Slides the parent of the ranking list to the x in the first data column. The second column gives
// the time in hundredths of a second, so 150 takes 1.5 seconds. Without the peerage screen the
// step is passed.
void StoryManager::start_RANK_UI_SCROLL() {
    const StorySubData& current = *subData();
    UIPeerage* peerage = UISingleton<UIPeerage>::Instance();
    Node* slider = peerage ? peerage->SliderRanking->GetNode().Parent() : nullptr;
    if (!slider) {
        Next();
        return;
    }
    const float seconds = static_cast<float>(current.CallFuncdata_2()) / 100;
    TransAni::position(*slider).set(true, Vec3(static_cast<float>(current.CallFuncdata_1()), 0, 0), seconds,
                                    [this, serial = stepSerial_](Trans&) {
                                        // StoryProcess raises the serial with each step it starts.
                                        // A slide begun under serial 7 that finishes under 8
                                        // therefore moves nothing on.
                                        if (serial == stepSerial_)
                                            Next();
                                    });
}

// Shows how to drag one fixed decoration. IsMoveTutoPlay allows such a move during this step, and
// the story ends if the decoration is not in the town.
void StoryManager::start_DECO_MOVE() {
    const Building* decoration = BuildingManager::Instance().GetBuilding(MovedDecoration);
    if (!decoration || !decoration->BuildingData) {
        Func_Error(Format("no building {0}", MovedDecoration));
        EndStory();
        return;
    }
    make_touchAni();
    if (!touchAni)
        return;
    TransManager::instance().Get(touchAni->GetNode()).Init();
    TransManager::instance().Get(*touchAni->ScaleObject).Init();
    // The starting tile, against which update_DECO_MOVE decides whether the decoration has been
    // moved.
    BuildSaveTilePos = decoration->BuildingData->Position;
    const Vec3 at = decoration->GetNode().Position();
    touchAni->SetDragBetween(TutoTouchAni::GameCameraPos(at), TutoTouchAni::GameCameraPos(at + DecorationDrag));
}

// Moves on once the decoration lies on another tile and no touch is down. Waiting for the release
// keeps the step from changing in the middle of a drag, and a decoration put back on its old tile
// does not count.
void StoryManager::update_DECO_MOVE() {
    const Building* decoration = BuildingManager::Instance().GetBuilding(MovedDecoration);
    const auto& touches = Input::Get().Touches();
    const bool held = std::ranges::any_of(touches, [](const Touch& touch) { return touch.IsDown(); });
    if (decoration && decoration->BuildingData && !held && decoration->BuildingData->Position != BuildSaveTilePos)
        Next();
}

void StoryManager::start_SET_TUTO_BIT() {
    const int tutorial = subData()->CallFuncdata_1();
    if (tutorial <= 0) {
        // The message asks to check the step's additional data 1, which must be above 0.
        MyDebug::Log(Format("'추가 데이터1' 확인해주세요. => {0}", tutorial));
        EndStory();
        return;
    }
    // Taken before the request, so that both callbacks can tell whether the story is still at this
    // step.
    const int serial = stepSerial_;
    NetManager::Instance()
        .SetTutoBit(tutorial,
                    [this, serial](const Json& reply) {
                        // Applied even when the story has moved on, since the data concerns the
                        // player and not the step.
                        UserDataManager::Instance().RecvServerData(reply);
                        // A story that has ended or moved on meanwhile is not pushed on by a late reply.
                        if (serial == stepSerial_)
                            Next();
                    })
        .OnFailure([this, serial] {
            // Refused or lost: the story would wait on this step for ever, with the interface locked.
            if (serial == stepSerial_ && isPlay())
                EndStory();
        });
}

} // namespace game
