#pragma once

#include "base/Json.h"
#include "core/Game.h"
#include "core/Settings.h"
#include "server/LocalServer.h"
#include "tests/server/Link.h"

#include <httplib.h>

namespace game {

/// A second player on the same server, who plays through the game server's own protocol, and chats through the chat
/// server's. A player made again after the server's restart logs in to the same account.
class OtherPlayer {
public:
    OtherPlayer(const server::LocalServer& server, std::string nickname)
        : server_(server), client_("127.0.0.1", server.Port()), nickname_(std::move(nickname)) {
        Send("Member/SetMemberJoin", {{"LgnKey", nickname_}, {"PlfID", 1}, {"NkNm", nickname_}});
        const Json login = Send("Member/SetMemberLogin", {{"LgnKey", nickname_}, {"Ver", 36}, {"CtrCd", "US"}});
        UserId = static_cast<int>(*login["users"]["UserID"].IfInteger());
        token_ = *login["users"]["LgnToken"].IfText();
    }

    Json Send(const std::string& command, std::initializer_list<std::pair<std::string_view, Json>> keys) {
        Json packet = Json::Map(keys);
        packet.Set("Seq", seq_++);
        if (UserId) {
            packet.Set("UserID", UserId);
            packet.Set("LgnToken", token_);
        }
        const auto result = client_.Post("/" + command, httplib::Params{{"Params", packet.Dump()}});
        return result && result->status == 200 ? Json::Parse(result->body).value_or(Json()) : Json();
    }

    /// Accepts every request that has come.
    void AcceptAll() {
        const Json lists = Send("Social/GetFriendList", {{"GetFlgBit", 7}})["user_friends"];
        for (const auto& [idx, entry] : lists["invite_friend_infos"]["2"].Members())
            Send("Social/AllowFriend",
                 {{"AlwFlg", 1}, {"UserIDLst", Json::List({Json::List({std::stoi(idx), entry["UserID"]})})}});
    }

    /// Logs into the chat, and waits for the channel that the server gives.
    void EnterChat() {
        chat_ = std::make_unique<server::Link>(server_.ChatPort());
        chat_->Read(Settings::Get().ChatWelcomeMessage.size());
        chat_->Write(Settings::Get().ChatHelloMessage);
        chat::ChatMessages login;
        login.set_message_type(chat::login);
        login.mutable_chat_login_message()->set_userid(UserId);
        login.mutable_chat_login_message()->set_lgntoken(token_);
        chat_->Send(login);
        chat_->Receive();
    }
    /// To the channel, or a whisper to that nickname.
    void Say(const std::string& text, const std::string& whisperTo = {}) const {
        chat::ChatMessages line;
        line.set_message_type(chat::send);
        line.mutable_chat_send_message()->set_send_type(whisperTo.empty() ? chat::TO_CHANNEL : chat::TO_USER);
        line.mutable_chat_send_message()->set_nick_name(whisperTo);
        line.mutable_chat_send_message()->set_messages(text);
        chat_->Send(line);
    }
    /// A whisper, and what the server answers: `NotJoinUser` when nobody of that name is in the chat. What others say
    /// meanwhile is not heard.
    chat::ResultType Whisper(const std::string& text, const std::string& to) const {
        Say(text, to);
        for (int i = 0; i < MostAnswers; ++i) {
            const chat::ChatMessages heard = chat_->Receive();
            if (heard.message_type() == chat::send)
                return heard.chat_result_message().result();
        }
        return chat::NotJoinUser;
    }
    /// The next line of another that reaches this player, past the server's answers and the echoes of the player's
    /// own; an empty one after a long silence.
    chat::ChatRecvMessage Hear() const {
        for (int i = 0; i < MostAnswers; ++i) {
            const chat::ChatMessages heard = chat_->Receive();
            if (heard.message_type() == chat::recive &&
                heard.chat_receive_message().send_user_info().userid() != UserId)
                return heard.chat_receive_message();
        }
        return {};
    }

    int UserId = 0;

private:
    static constexpr int MostAnswers = 8;

    const server::LocalServer& server_;
    httplib::Client client_;
    std::string nickname_;
    std::string token_;
    int seq_ = 1;
    std::unique_ptr<server::Link> chat_;
};

} // namespace game
