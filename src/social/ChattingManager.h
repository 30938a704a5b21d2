#pragma once

#include "core/Singleton.h"
#include "engine/render/Sprite.h"

#include <unordered_set>

namespace game {

class BlockUserData;

/// The rules of the chat: who is blocked, which words are masked, how an emoticon travels as text, and how often the
/// same thing may be sent. The game server keeps the block list; this mirrors it from the replies.
class ChattingManager : public Singleton<ChattingManager> {
public:
    static constexpr std::string_view EmoticonMsgKey = "(EMO)";
    static constexpr int EmoticonIdxMax = 15;

    /// Replaces the block list when the reply carries one.
    void RecvServerData(const Json& recvData);
    std::shared_ptr<BlockUserData> GetBlockUserData(int userId) const;
    static std::string GetEmoMsg(int emoIdx);
    static SpritePtr GetEmoticonSprite(int emoIdx);
    /// The colour of whispers, in the lines and the ticker.
    static constexpr std::string_view WhisperColor = "F0A8EE";
    /// A one-line text keeps its blanks as these, so that it never wraps.
    static std::string NoBreak(std::string_view text);

    /// The text with each forbidden word masked. Words are the pieces between single blanks.
    static std::string checkWords(const std::string& text);
    /// Reads the word list, unless it is read already.
    static void loadChatText();

    /// Counts one send: a text, or with an empty `msg` the emoticon `emo` (none when negative).
    void CheckSameMsg(const std::string& msg, int emo);
    /// True, after the refusal popup, while sending is refused.
    bool CheckChatBlock(bool checkMsg) const;
    void InitCheckSameMsg(const std::string& msg);
    void InitCheckSameEmo(int emo);

    /// By user id, in the order in which the server listed them.
    OrderedMap<int, std::shared_ptr<BlockUserData>> BlockUserDatas;

private:
    /// Counts one more of a run, and refuses sending once the fifth comes within ten seconds of the first.
    template <class Value>
    void CountRun(const Value& value, Value& same, DateTime& runStart, int& count);

    std::optional<std::string> sameMsg;
    DateTime sameMsgTime;
    int sameMsgCnt = 0;
    int sameEmo = 0;
    DateTime sameEmoTime;
    int sameEmoCnt = 0;
    DateTime sameMsgBlockTime;

    static inline std::unordered_set<std::string> words;
};

} // namespace game
