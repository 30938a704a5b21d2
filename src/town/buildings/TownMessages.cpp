/*
 * Looks texts up by category and index and shows them, either in a PopupTime or in a PopupNormal
 * that joins a problem and a piece of advice, both from the Inven texts, through one shared
 * format.
 */
#include "town/buildings/TownMessages.h"

#include "core/TextData.h"
#include "ui/PopupManager.h"
#include "ui/popups/PopupNormal.h"
#include "ui/popups/PopupTime.h"

namespace game::TownMessages {

namespace {

void TellWithAdvice(int problem, int advice) {
    PopupNormal::Tell(Format(TextData::Formats[1], TextData::GetText(TextCategory::Inven, problem),
                             TextData::GetText(TextCategory::Inven, advice)));
}

} // namespace

void Hint(TextCategory category, int idx) {
    PopupManager::Instance().Open<PopupTime>(PopupData(TextData::GetText(category, idx)));
}

void TellStorageFull() {
    TellWithAdvice(5, 6);
}

void TellNoFreePlace() {
    TellWithAdvice(7, 8);
}

} // namespace game::TownMessages
