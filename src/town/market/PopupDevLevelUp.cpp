/*
 * Fills the popup for a new development level and sets its title and rays moving. The level is
 * read from the player's own goods, so the server's data must have been taken in before the popup
 * opens. NewsOf then gathers what that level opens, and each piece of news takes the next text
 * line and switches on its parent. The animations start last, after the layout has settled.
 */
#include "town/market/PopupDevLevelUp.h"

#include "data/TableDataManager.h"
#include "data/UserDataManager.h"
#include "data/rows/LandTableData.h"
#include "data/rows/PortTableData.h"
#include "engine/canvas/Layout.h"
#include "engine/tween/Tween.h"
#include "town/market/MarketTexts.h"

namespace game {
namespace {

using namespace market_texts;

constexpr int CongratulationsText = 129;
constexpr int NewRankText = 130;
constexpr int NewLandText = 131;
constexpr int NewPortText = 132;
constexpr int HarbourText = 100;
constexpr float BobHeight = 14;
constexpr float BobSeconds = 0.4f;
constexpr float RaysTurnSeconds = 24;

// Gives one to three lines: new land and a new port if any row opens at exactly this level, and
// the harbour line every time. Land no wider than what the player owns is no news.
std::vector<std::string> NewsOf(int level) {
    const TableDataManager& tables = TableDataManager::Instance();
    const std::int64_t ownSize = UserDataManager::Instance().GetUserLand(LandKind::Tessara)->Cnt;
    const auto opensLand = [&](const RowPtr<BuildingBaseData>& land) {
        return land.As<LandTableData>()->OpenDevLevel == level && land->Width > ownSize;
    };
    std::vector<std::string> news;
    if (std::ranges::any_of(tables.GetBuildingBaseDataList(ItemType::Lands), opensLand))
        news.push_back(Common(NewLandText));
    if (std::ranges::any_of(tables.GetPortTableDataList(),
                            [&](const auto& port) { return port->OpenDevLevel == level; }))
        news.push_back(Common(NewPortText));
    news.push_back(TextData::GetText(TextCategory::Ship, HarbourText));
    return news;
}

} // namespace

REGISTER_COMPONENT(PopupDevLevelUp);

void PopupDevLevelUp::Open() {
    PopupBase::Open();
    BtnClose->AddOnPointClick([this] { OnClickBack(); });

    const int level = static_cast<int>(UserDataManager::Instance().GetUserGoods(GoodsType::DevLevel)->Cnt);
    TxtMsg->SetText(Format("{0}\n{1}", Common(CongratulationsText), Common(NewRankText, DevLevelName(level))));
    int line = 0;
    // The news fills the lines from the top, so TxtInfos needs room for three. Lines without news
    // are left as the layout has them.
    for (const std::string& news : NewsOf(level)) {
        Text& info = *TxtInfos[line++];
        info.SetText(news);
        info.GetNode().Parent()->SetActive(true);
    }
    // Lines have just been switched on, so the layout is redone before the title's position is
    // read below.
    Layout::Rebuild(GetNode());

    Tweens::MoveAnchored(*title_, title_->AnchoredPosition() + Vec2(0, BobHeight), BobSeconds)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
    // A full turn at even speed ends where it began, so the endless loop shows no jump; 360
    // degrees in 24 seconds makes 15 a second.
    Tweens::Rotate(*rays_, {0, 0, -360}, RaysTurnSeconds).SetEase(ease::Linear).SetLoops(Tween::Forever);
}

} // namespace game
