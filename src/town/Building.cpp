/*
 * Draws one building of the town from its record and keeps picture, depth, ground plate, work
 * animation and notices in step with it. SetBuildingData comes before any placing, mirroring or
 * sorting, which read the record unchecked; it chooses and measures the picture, then hands over
 * to UpdateData. Whether the building is lifted changes the outcome throughout: a lifted one snaps
 * to a free place, stands in front of the others and puts its notices in their edit state.
 */
#include "town/Building.h"

#include "core/Define.h"
#include "core/Main.h"
#include "core/ResourceManager.h"
#include "data/UserDataManager.h"
#include "engine/resources/Resources.h"
#include "town/GridManager.h"
#include "town/WorldUIManager.h"
#include "town/buildings/PathTiles.h"
#include "town/overlays/UIFriendBuildingNotice.h"
#include "town/overlays/UIGetItem.h"
#include "ui/motion/TransManager.h"

namespace game {

REGISTER_COMPONENT(Building);

namespace {

constexpr float LiftedDepth = -200;
constexpr float WorkDepth = -0.005f;
constexpr float MinNoticeHeight = 40;
/// Paths lie flat, so everything else is drawn over them. The town's template has the other orders.
constexpr int PathSortingOrder = -30;
constexpr float BounceScale = 1.2f;
constexpr float BounceSeconds = 0.25f;

Vec2 ImageOffset(const BuildingBaseData& row) {
    // Buildings of the Etc_Builds type are looked up by their EtcBuildingType instead of their row
    // number.
    const int idx = row.ItemType == ItemType::Etc_Builds ? static_cast<int>(row.EtcBuildingType) : row.Idx;
    return Define::GetImgBuildPos(row.ItemType, idx, row.Level);
}

/// The building without the part that moves; most have no such picture.
SpritePtr BusySprite(int tableIdx) {
    const auto atlas = Resources::Get().LoadAtlas(EnumName(AtlasName::Build));
    return atlas ? atlas->GetSprite(Format("{0}_busy", tableIdx)) : nullptr;
}

} // namespace

void Building::OnCreate() {
    // Saved before anything moves the picture, since rows with bAni go back to this offset.
    templateImgPos_ = spriteRenderer->GetNode().LocalPosition();
}

void Building::SetBuildingData(BuildingDataPtr record, bool bGroundMode) {
    BuildingData = std::move(record);
    if (uiBuildingNotice)
        uiBuildingNotice.SetNotice(this);
    // A wait for a reply and the tickets belong to the earlier binding, so both are dropped.
    isCompleting = false;
    uiGetItem.clear();
    const BuildingBaseData& row = *BuildingData->BaseData;
    // This has to be known before the picture is refreshed and placed, as both the mirroring and
    // the work animation count from it.
    OriImgPos = row.bAni ? templateImgPos_ : ImageOffset(row);
    RefreshSpriteRenderer();
    RefreshName();
    Tint(Color::White());

    // A picture's pivot is wherever its offset puts it, so its top is measured rather than taken as half its height.
    const SpritePtr& sprite = spriteRenderer->GetSprite();
    // A picture 100 high with its pivot at 0.25 reaches 75 above it. A low one that reaches only
    // 20 is counted as 40, so that its notices do not sink into it.
    const float top = sprite ? (1 - sprite->Pivot.y) * sprite->Size.y : 0;
    AddNotiPos = {0, std::max(top, MinNoticeHeight) + OriImgPos.y, 0};
    BuildingData->UpdatePosition();
    UpdateData(BuildingData->Position, true);

    if (bGroundMode)
        ShowGround(true);
    else if (groundRect)
        groundRect->SetLocalScale(FootprintScale() - Define::BuildingMinVec);
}

void Building::ShowGround(bool show) {
    if (!groundRect && show)
        groundRect = ResourceManager::Instance().LoadPrefabs(PrefabsType::Object, &GetNode(), "Ground", "Builds");
    if (!groundRect)
        return;
    // The size is set on each call, because the plate is kept when another record with a different
    // footprint is bound.
    groundRect->SetLocalScale(FootprintScale() - Define::BuildingMinVec);
    groundRect->SetActive(show);
}

Vec3 Building::FootprintScale() const {
    return {Vec2(BuildingData->BaseData->Width, BuildingData->BaseData->Height) / float(Define::CellsPerZone), 1};
}

void Building::RefreshName() {
    const ItemType type = BuildingData->ItemType;
    const auto prefix = type == ItemType::Builds ? "build" : type == ItemType::Decos ? "deco" : "etc";
    // The key is part of the name, so this must run again when the record's key changes.
    spriteRenderer->GetNode().Name = Format("{0}_{1}", prefix, BuildingData->Key);
}

void Building::RefreshSpriteRenderer() {
    const BuildingBaseData& row = *BuildingData->BaseData;
    CourseIdx = BuildingData->IsPathTile() ? BuildingData->CourseIdx : 0;
    if (BuildingData->IsPathTile()) {
        // The course picks the variant, so row 12 with variant 3 shows "12_3". The look's scale
        // goes on the whole node, not just on the picture.
        const PathTiles::Look look = PathTiles::LookOf(row.Idx, CourseIdx);
        const std::string name = Format("{0}_{1}", row.Idx, look.Variant);
        spriteRenderer->SetSprite(ResourceManager::Instance().GetSprite(AtlasName::Deco, name));
        GetNode().SetLocalScale(Vec3(look.Scale, 1));
    } else {
        // Work is stopped first, and the picture is still set afterwards, because SetBuildAni
        // returns early when the building was idle already.
        SetBuildAni(false);
        spriteRenderer->SetSprite(row.GetResourceSprite());
    }
    // The outline is taken from the picture, so it must follow each change made above.
    Collider2D->SetFromSprite(spriteRenderer->GetSprite());
}

void Building::UpdateData(Vec3 position, bool bSort) {
    RefreshMirror();
    // Only a lifted building is snapped; one that stands is placed just where the caller says.
    const Vec2 place = IsLifted() ? SnapToFreePlace(position) : position;
    GetNode().SetLocalPosition(place);
    // This comes after the placing, since it keeps x and y and replaces only the depth.
    SetDepth(bSort);
    // Notices follow the snapped place, which may differ from the position asked for.
    NotiPos = Vec3(place, 0) + AddNotiPos;
    if (uiBuildingNotice)
        uiBuildingNotice.SetNotice(this);
}

Vec3 Building::ImageScale() const {
    return BuildingData->FlipX ? Define::FlipX : Vec3(1);
}

void Building::RefreshMirror() {
    Node& image = spriteRenderer->GetNode();
    // A bounce that is under way would end on the side that it began on.
    if ((image.LocalScale().x < 0) != BuildingData->FlipX) {
        TransAni::DeleteTrans(image);
        image.SetLocalScale(ImageScale());
    }
    // The offset is mirrored along with the picture, so one to the right becomes one to the left.
    image.SetLocalPosition(OriImgPos * Vec2(ImageScale()));
}

void Building::SetDepth(bool bSort) {
    const bool sorted = bSort && !IsLifted();
    const auto& row = *BuildingData->BaseData;
    // The footprint's last cell decides: 3 by 2 cells at (4, 5) are sorted by cell (6, 6).
    const int order = GridManager::Instance().GetSortingOrder(BuildingData->XPos + row.Width - 1,
                                                              BuildingData->YPos + row.Height - 1);
    // Smaller depths are nearer the viewer: an order of 250 gives -2.5, and -200 stays in front of
    // any order below 20000.
    GetNode().SetLocalPosition(Vec3(Vec2(GetNode().LocalPosition()), sorted ? order / -100.0f : LiftedDepth));
    // A lifted path takes the order of buildings, or it would vanish beneath them while it is
    // moved.
    spriteRenderer->SortingOrder = sorted && BuildingData->IsPathTile() ? PathSortingOrder : Define::BuildSortingOrder;
}

void Building::Tint(Color color) {
    spriteRenderer->Color = color;
    if (spriteBuildAni)
        spriteBuildAni->Color = color;
}

void Building::SetBuildAni(bool play) {
    // A repeated call changes nothing, so a running animation is not started again. Without an
    // animator isWorking_ stays false.
    if (!AnimBuildAniController || std::exchange(isWorking_, play) == play)
        return;
    const BuildingBaseData& row = *BuildingData->BaseData;
    const SpritePtr busy = play ? BusySprite(row.Idx) : nullptr;
    // Where there is no busy picture, the usual one stays under the animation.
    spriteRenderer->SetSprite(busy ? busy : row.GetResourceSprite());
    // The table's position counts from the building, so the picture's own offset is taken off it.
    // The small negative depth puts the moving part just in front.
    if (play) {
        AnimBuildAniController->SetInteger("BuildAni", row.Idx);
        // It hangs on the picture, so as to be mirrored and to bounce with it.
        spriteBuildAni->GetNode().SetLocalPosition(Vec3(Define::GetBuildAniPos(row.Idx) - OriImgPos, WorkDepth));
    }
    RefreshWork();
}

void Building::RefreshWork() {
    // The moving part shows only while the building works and its picture is visible, so both
    // setters end here.
    if (spriteBuildAni)
        spriteBuildAni->GetNode().SetActive(isWorking_ && spriteRenderer->Enabled());
}

void Building::SelectAni() {
    Node& image = spriteRenderer->GetNode();
    // The picture jumps to 1.2 times its size and springs back; starting from ImageScale keeps a
    // mirrored one mirrored.
    image.SetLocalScale(ImageScale() * BounceScale);
    TransAni::Scale(image).set(true, ImageScale(), BounceSeconds, TransType::spring);
}

void Building::set_ActiveImg(bool bGround, bool bBuildImg) {
    ShowGround(bGround);
    set_ActiveBuild(bBuildImg);
}

void Building::set_ActiveBuild(bool active) {
    // Only the picture goes: the outline stays, so that the building can still be picked.
    spriteRenderer->SetEnabled(active);
    RefreshWork();
}

// Call this again after lifting or putting down, as both the notices and the depth depend on it.
void Building::UpdateActiveState() {
    if (UserDataManager::Instance().UserMode)
        RefreshOwnNotice();
    else
        RefreshFriendNotice();
    SetDepth(true);
}

void Building::RefreshOwnNotice() {
    // A lifted building takes no new notice, but one that it already holds is kept and switched to
    // its edit state.
    if (!uiBuildingNotice && !IsLifted()) {
        uiBuildingNotice.Take();
        set_NoticeScale(Main::Instance().resetIconScale());
    }
    if (uiBuildingNotice) {
        uiBuildingNotice.SetNotice(this);
        uiBuildingNotice.SetBuildingEdit(IsLifted());
    }
    for (UIGetItem* ticket : uiGetItem) {
        if (ticket)
            ticket->SetBuildingEdit(IsLifted());
    }
}

void Building::RefreshFriendNotice() {
    if (!uiFriendBuildingNotice) {
        uiFriendBuildingNotice = WorldUIManager::Instance().MakeFriendBuildingNotice();
        set_NoticeScale(Main::Instance().resetIconScale());
    }
    if (uiFriendBuildingNotice)
        uiFriendBuildingNotice->SetNotice(this);
}

void Building::ReleaseNotices() {
    uiBuildingNotice.Release();
    // The handle is emptied before the notice is given back, so a second call releases nothing.
    if (UIFriendBuildingNotice* notice = std::exchange(uiFriendBuildingNotice, nullptr))
        WorldUIManager::Instance().ReleaseFriendBuildingNotice(notice);
}

void Building::set_BuildingNotiSibling(int index) {
    if (uiBuildingNotice)
        uiBuildingNotice.SetOrder(index);
}

void Building::set_NoticeScale(Vec3 scale) {
    if (uiBuildingNotice)
        uiBuildingNotice.SetScale(scale);
    if (uiFriendBuildingNotice)
        uiFriendBuildingNotice->GetNode().SetLocalScale(scale);
}

} // namespace game
