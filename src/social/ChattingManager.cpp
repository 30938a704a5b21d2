/*
 * Keeps the block list sent by the server, masks listed words, writes emoticons as text and slows
 * down repeated sending. For the last, CheckSameMsg records each send and may set a time until
 * which sending is refused, and CheckChatBlock tests that time. Texts and emoticons are counted in
 * separate runs but share the one refusal time.
 */
#include "social/ChattingManager.h"

#include "base/Strings.h"
#include "base/Unicode.h"
#include "core/JsonDecode.h"
#include "core/JsonKey.h"
#include "core/ResourceManager.h"
#include "core/TextData.h"
#include "core/TimeManager.h"
#include "data/UserData.h"
#include "ui/popups/PopupNormal.h"

namespace game {
namespace {

constexpr std::string_view WordListName = "ChattingData";
constexpr std::string_view ShortMask = "**";
constexpr std::string_view LongMask = "***";
/// Words of up to this many characters take the short mask.
constexpr std::size_t ShortWordMax = 2;
/// The fifth time within the window is refused for the window's length.
constexpr int RunLengthRefused = 5;
constexpr TimeSpan RunWindow{10'000};
constexpr int FloodText = 5;

} // namespace

REGISTER_COMPONENT(ChattingManager);

void ChattingManager::RecvServerData(const Json& recvData) {
    const Json* section = recvData.Find(JsonKey::user_chat_block_lists);
    if (!section)
        return;
    // Cleared only once the section is known to be there: a reply without it keeps the old list,
    // while an empty section unblocks everybody.
    BlockUserDatas.clear();
    // A section that is no object logs and blocks nobody.
    for (const auto& [key, record] : JsonDecode::To<JsonMap>(*section)) {
        auto blocked = std::make_shared<BlockUserData>(record);
        BlockUserDatas.insert_or_assign(blocked->UserID, std::move(blocked));
    }
}

std::shared_ptr<BlockUserData> ChattingManager::GetBlockUserData(int userId) const {
    const auto found = BlockUserDatas.find(userId);
    return found == BlockUserDatas.end() ? nullptr : found->second;
}

std::string ChattingManager::GetEmoMsg(int emoIdx) {
    // Two digits are required, since ChatData recognises an emoticon by the exact length: 7
    // becomes "(EMO)07".
    return Format("{0}{1:00}", EmoticonMsgKey, emoIdx);
}

SpritePtr ChattingManager::GetEmoticonSprite(int emoIdx) {
    return ResourceManager::Instance().GetSprite(AtlasName::Chat, Format("Emote_{0}", emoIdx));
}

std::string ChattingManager::NoBreak(std::string_view text) {
    return base::ReplaceAll(text, " ", "\u00A0");
}

void ChattingManager::loadChatText() {
    // The set is static and is filled once. If the file came back empty, the next call tries
    // again.
    if (!words.empty())
        return;
    const std::string text = base::ReplaceAll(ResourceManager::Instance().LoadLocalText(WordListName), "\n", "");
    if (text.empty())
        return;
    for (std::string& word : base::Split(text, ','))
        words.insert(std::move(word));
}

std::string ChattingManager::checkWords(const std::string& text) {
    loadChatText();
    std::vector<std::string> pieces = base::Split(text, ' ');
    bool masked = false;
    for (std::string& piece : pieces) {
        if (words.contains(piece)) {
            // Length is counted in characters, not bytes: a word of two Hangul syllables takes six
            // bytes in UTF-8 but still gets the short mask.
            piece = base::DecodeUtf8(piece).size() <= ShortWordMax ? ShortMask : LongMask;
            masked = true;
        }
    }
    if (!masked)
        return text;
    std::string joined;
    for (const std::string& piece : pieces)
        joined += piece + ' ';
    return joined;
}

// Another value, or the fifth equal one, starts a new run with this send as its first. Sent at 0,
// 2, 4, 6 and 8 seconds, the fifth falls within the window, so sending is refused until 18 and the
// new run starts at 8. Sent at 0, 3, 6, 9 and 12, the fifth comes too late and only restarts the
// run.
template <class Value>
void ChattingManager::CountRun(const Value& value, Value& same, DateTime& runStart, int& count) {
    const DateTime now = TimeManager::Now();
    if (value == same) {
        if (++count < RunLengthRefused)
            return;
        if (now - runStart <= RunWindow)
            sameMsgBlockTime = now + RunWindow;
    }
    same = value;
    runStart = now;
    count = 1;
}

void ChattingManager::CheckSameMsg(const std::string& msg, int emo) {
    if (!msg.empty()) {
        // Wrapped to match the type of sameMsg, as CountRun takes one type for both. sameMsg
        // starts without a value, so the first text can't equal it.
        std::optional<std::string> text = msg;
        CountRun(text, sameMsg, sameMsgTime, sameMsgCnt);
    } else if (emo >= 0) {
        CountRun(emo, sameEmo, sameEmoTime, sameEmoCnt);
    }
}

// Shows the popup on each call made during the refusal, so it is more than a plain query.
bool ChattingManager::CheckChatBlock(bool /*checkMsg*/) const {
    if (sameMsgBlockTime - TimeManager::Now() <= TimeSpan{})
        return false;
    PopupNormal::Tell(TextData::GetText(TextCategory::Chat, FloodText));
    return true;
}

// Starts a run as if the text had just been sent once. A refusal already in force stays.
void ChattingManager::InitCheckSameMsg(const std::string& msg) {
    sameMsg = msg;
    sameMsgTime = TimeManager::Now();
    sameMsgCnt = 1;
}

void ChattingManager::InitCheckSameEmo(int emo) {
    sameEmo = emo;
    sameEmoTime = TimeManager::Now();
    sameEmoCnt = 1;
}

} // namespace game
