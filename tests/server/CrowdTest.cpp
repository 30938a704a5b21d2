#include "base/Numbers.h"
#include "tests/server/Link.h"
#include "tests/server/ServerTest.h"

#include <sys/resource.h>

#include <thread>

namespace server {
namespace {

using std::chrono::steady_clock;

/// Sets the soft limit of open files for as long as it lives, and for the processes started meanwhile.
class FileLimit {
public:
    explicit FileLimit(rlim_t soft) {
        getrlimit(RLIMIT_NOFILE, &before_);
        rlimit changed = before_;
        changed.rlim_cur = std::min(soft, before_.rlim_max);
        setrlimit(RLIMIT_NOFILE, &changed);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &before_); }
    FileLimit(const FileLimit&) = delete;
    FileLimit& operator=(const FileLimit&) = delete;

    static bool Allows(rlim_t count) {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        return limit.rlim_max >= count;
    }

private:
    rlimit before_{};
};

/// A server in a process of its own, at the limit of open files that most systems set, and a crowd that would take
/// more than all of them.
class Crowds : public testing::Test {
protected:
    static constexpr rlim_t UsualLimit = 1024;

    void SetUp() override {
        if (!FileLimit::Allows(4 * UsualLimit))
            GTEST_SKIP() << "this system does not let the test open enough files";
        const FileLimit usual(UsualLimit);
        server_ = std::make_unique<ServerProcess>(folder_.Path);
    }

    /// A player who has just joined, and who has not logged in to the chat.
    TestClient Newcomer() const {
        TestClient player(server_->Port, "newcomer");
        EXPECT_EQ(RefusalOf(player.Join("Newcomer")), std::nullopt);
        player.LogIn();
        return player;
    }

    int ChatPort() const {
        const Json list = TestClient(server_->Port).Send("GetServerList_TS.php", {{"LggCd", 1}, {"Ver", 36}});
        const std::string address = *list["Data"]["ChtSvIp"].IfText();
        return base::ParseInt(address.substr(address.find(':') + 1)).value();
    }

    const base::TemporaryDirectory folder_;
    const FileLimit roomy_{4 * UsualLimit}; ///< For the crowd's own ends.
    std::unique_ptr<ServerProcess> server_;
};

TEST_F(Crowds, OfSlowRequestsDelayNoRealOneFromTheSameAddress) {
    constexpr int Slow = 100;
    const std::string request =
        "POST /Info/GetVersion HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Filler: " + std::string(99, 'x');
    Trickle crowd(Slow);
    for (int i = 0; i < Slow; ++i)
        crowd.Add(server_->Port, request);
    const int before = crowd.Beats();
    while (crowd.Beats() < before + 2)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    TestClient player(server_->Port);
    const auto start = steady_clock::now();
    EXPECT_TRUE(player.Send("Info/GetVersion", {{"MktIdx", 1}, {"Ver", 36}}).Has("market_versions"));
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(Crowds, OfSilentChatSocketsLockNoNewPlayerOut) {
    constexpr int Silent = 1100;
    const int chatPort = ChatPort();
    std::vector<std::unique_ptr<Link>> crowd(Silent);
    for (auto& link : crowd)
        link = std::make_unique<Link>(chatPort);

    // Well within the time that a silent socket has to log in, so that none has gone by itself.
    const auto start = steady_clock::now();
    const TestClient player = Newcomer();
    const Link link(chatPort);
    const ServerOptions usual;
    EXPECT_EQ(link.Read(usual.WelcomeMessage.size()), usual.WelcomeMessage);
    link.Write(usual.HelloMessage);
    chat::ChatMessages login;
    login.mutable_chat_login_message()->set_userid(player.UserId);
    login.mutable_chat_login_message()->set_lgntoken(player.Token);
    link.Send(login);
    EXPECT_EQ(link.Receive().chat_result_message().channelid(), 1);
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(3));
}

} // namespace
} // namespace server
