// The tutorial's progress, kept by the server as bits of one goods count, and the gates that it opens.

#include "base/Log.h"
#include "core/MyDebug.h"
#include "core/TextData.h"
#include "data/UserDataManager.h"
#include "net/ServerData.h"
#include "net/URLData.h"
#include "quests/QuestData.h"
#include "quests/QuestManager.h"
#include "ships/ShipManager.h"
#include "story/StoryManager.h"
#include "town/BuildingManager.h"
#include "ui/PopupData.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupTime.h"

namespace game {
namespace {

constexpr int TradeTutorial = 5;
// ClosedText is the frame of the popup, and one of the two texts below is put into it as the
// reason.
constexpr int ClosedText = 6;
constexpr int AfterShipText = 8;
constexpr int AfterTradeText = 7;
/// The tutorials that the quest screen names as waiting, beyond those of the quests.
constexpr int LastWaitingTutorial = 13;
constexpr int LastOpeningLevel = 2;

// With no server selected the answer is false, since the pointer is tested before the versions are
// compared.
bool IsTestBuild() {
    return URLData::SelectServerData && URLData::SelectServerData->TestVer == URLData::MinorVersion;
}

} // namespace

bool StoryManager::Chk_BoolTutoBit(int n) const {
    return UserDataManager::Instance().GetUserGoods(GoodsType::TutoBit)->HasBit(n);
}

// The bit is only read here, not set. The number also picks the story, so 3 starts
// FIRST_MEMBER_JOIN_3.
void StoryManager::Chk_TutoBit(int n) {
    if (!Chk_BoolTutoBit(n))
        StartStory(STORY_START_POINT::NONE, Format("FIRST_MEMBER_JOIN_{0}", n));
}

// True lets the caller go on; false means that a popup has already told the player why not. A
// story in play, an entry in ShipDataDic, a test build or the tutorial's own bit is each enough to
// open the gate.
bool StoryManager::Chk_QuestClear(int idx) {
    if (isPlay() || !ShipManager::Instance().ShipDataDic.empty() || IsTestBuild() || Chk_BoolTutoBit(idx))
        return true;
    // An unknown number is logged but still refused, with the reason of the trade tutorial.
    int reason = AfterTradeText;
    if (idx == HarbourTutorial)
        reason = AfterShipText;
    else if (idx != TradeTutorial)
        Log::Info(Format("Chk_QuestClear Unknown Idx:{0}", idx));
    PopupManager::Instance().Open<PopupTime>(PopupData(TextData::AppendFormat(
        TextData::GetText(TextCategory::Popup, ClosedText), TextData::GetText(TextCategory::Popup, reason))));
    return false;
}

bool StoryManager::check_StoryWaiting() const {
    UserDataManager& player = UserDataManager::Instance();
    if (isPlay() || !player.UserMode)
        return false;
    // A quest whose tutorial number is 0 or less has nothing to wait for.
    for (const QuestDataPtr& quest : QuestManager::Instance().GetQuestDataList()) {
        if (const int tutorial = QuestManager::PreQuestTutorial(*quest); tutorial > 0 && !Chk_BoolTutoBit(tutorial))
            return true;
    }
    const auto level = player.GetUserGoods(GoodsType::UserLevel)->Cnt;
    for (int n = 1; n <= LastWaitingTutorial; ++n) {
        if (Chk_BoolTutoBit(n))
            continue;
        // Only unset bits get here. 3 and 4 wait whatever the player's state, 1, 2 and 12 under a
        // condition, and the rest, such as 5, do not count.
        switch (n) {
        case 1:
            if (player.GetUserBuildTreeTypePoint(ProductType::Basic) == 0 && level <= 1)
                return true;
            break;
        case 2:
            if (!BuildingManager::Instance().GetBuilding(ItemType::Builds, 1))
                return true;
            break;
        case 3:
        case 4:
            return true;
        case 12:
            if (level <= LastOpeningLevel)
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace game
