#pragma once

#include "app/Options.h"
#include "base/Files.h"
#include "core/MainState.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

#include <limits>

namespace app {
class Application;
}
namespace server {
class LocalServer;
}

namespace game {

using drive::Driver;
using drive::Label;

/// The tutorial of the harbour, which opens the harbour, the packages, the mailbox and the coupons.
inline constexpr int PortTutorial = 6;

/// A headless client's options, with its data in that folder: English, in the United States, at 1280 x 720.
app::Options TestOptions(const std::filesystem::path& folder);

/// The fixture of tests that play the real client, headless, against its local server in a folder of their own.
/// The clock starts on the same morning in every zone: some hours bring gifts, and midnight a new day.
class GameTest : public testing::Test {
public:
    GameTest();
    ~GameTest() override;

    /// Starts the game with `Options`, after quitting it if it runs, and runs it as far as the title screen.
    void Start();
    void Quit();
    /// Starts the game, unless it stands at the title, and taps through to the town: as a new guest with that
    /// nickname, or as the player whom the folder remembers. What the HUD opens by itself is put away unless kept.
    void EnterTown(std::string_view nickname = "Marco", bool keepOpeningScreens = false);
    /// From the title to its start button, choosing the guest channel if the game asks.
    void SignInAsGuest();
    /// From the title's choice of channel, through the stand-in for the provider's own page.
    void SignInWithGoogle(std::string_view account);
    /// Types the text into the field of the popup that asks for one, and confirms it.
    void FillIn(std::string_view text);
    void UntilState(MainState state);
    /// Taps through the lines of a story of the tutorial that has begun, such as the peerage's on the screen's first
    /// opening, to its end.
    void ReadStory();
    /// Plays the tutorials up to that one as their stories would end, by the command that records them, so that what
    /// they open is open.
    void PassTutorials(int last);
    /// Until the screen of that name is the top of the stack.
    void UntilOnTop(std::string_view screen);

    /// From now on, until the next start, the server refuses that command, or every command if it is empty, so many
    /// times over.
    void Refuse(const std::string& command, int times = std::numeric_limits<int>::max());
    /// As `Refuse`, but the connection is cut before the command runs, as if the network had failed.
    void Cut(const std::string& command, int times = 1);
    /// Ends the refusals and the cuts.
    void ServeAll();
    /// Counts every command that reaches the server from now on, until the next start.
    void WatchCommands();
    /// Once no reply is due, how often the server has been sent that command since `WatchCommands`.
    int Sent(const std::string& command);

    /// The player at the controls.
    Driver& Play() { return driver_.value(); }
    server::LocalServer& Server();

    const base::TemporaryDirectory Folder;
    app::Options Options = TestOptions(Folder.Path);
    /// Whether new accounts meet the tutorial's stories. If not, they have passed every tutorial that has a story, as
    /// a player who knows the game, and the harbour is open to them.
    bool Newcomer = false;

private:
    struct Watch;

    /// Puts the watch in front of the server that runs now.
    Watch& Watched();

    std::unique_ptr<app::Application> application_;
    std::optional<Driver> driver_;
    std::shared_ptr<Watch> watch_;
};

} // namespace game
