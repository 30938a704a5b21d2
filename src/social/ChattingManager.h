#pragma once

#include "core/Singleton.h"

namespace game {

class BlockUserData;

/// The rules of the chat: who is blocked, and which words are masked.
// TODO(social): only what others call is declared, and it does nothing yet.
class ChattingManager : public Singleton<ChattingManager> {
public:
    static constexpr std::string_view EmoticonMsgKey = "(EMO)";
    static constexpr int EmoticonIdxMax = 15;

    static std::string checkWords(const std::string& text) { return text; }
    void RecvServerData(const Json& /*recvData*/) {}

    /// By user id.
    OrderedMap<int, std::shared_ptr<BlockUserData>> BlockUserDatas;
};

} // namespace game
