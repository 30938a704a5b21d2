/*
 * Builds quest text rows by position: each decoder call takes the next column, so the order of the
 * statements is the column order of the data.
 */
#include "data/QuestTextData.h"

#include "core/JsonDecoder.h"

namespace game {

QuestTextData::QuestTextData(const Json& row) {
    JsonDecoder decoder(row);
    QuestIdx = decoder.To<int>();
    CharacterIdx = decoder.To<int>();
    Title = decoder.To<std::string>();
    Msg = decoder.To<std::string>();
    HintMsg = decoder.To<std::string>();
}

QuestCodeTextData::QuestCodeTextData(const Json& row) {
    JsonDecoder decoder(row);
    QuestKind = decoder.To<game::QuestKind>();
    Msg = decoder.To<std::string>();
}

DailyQuestTextData::DailyQuestTextData(const Json& row) {
    JsonDecoder decoder(row);
    DailyQuestIdx = decoder.To<int>();
    CharacterIdx = decoder.To<int>();
    Title = decoder.To<std::string>();
    // Both this and the next column are text, so swapping the two lines would still decode but
    // exchange the texts.
    SpeechBubble = decoder.To<std::string>();
    Msg = decoder.To<std::string>();
}

} // namespace game
