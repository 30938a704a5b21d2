/*
 * Exercises the desktop versions of the device, identity and browser services without a window.
 * The fixture keeps the identity files in a temporary folder, and Ask turns the callback interface
 * into a plain return value by running one engine frame. What the browser service agrees to open
 * is read back from the Launched list.
 */
#include "platform/desktop/DesktopServices.h"
#include "base/Files.h"
#include "engine/host/Engine.h"
#include "platform/Browser.h"
#include "platform/Identity.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopDevice.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(DesktopDeviceTest, TheCountryIsTheSettingsOrTheLocalesOrTheUnitedStates) {
    const struct {
        // A setting wins and keeps its spelling, as "kr" does. From the locale, the encoding and
        // the modifier after @ are cut off and a four-letter script such as Hant is not taken for
        // a country. With no country left the answer is "us".
        const char *Locale, *Setting, *Country;
    } cases[] = {
        {"de_AT.UTF-8", "", "AT"}, {"ca_ES@valencia", "", "ES"}, {"zh-Hant-TW", "", "TW"},
        {"de_DE", "kr", "kr"},     {"C.UTF-8", "", "us"},        {"ko", "", "us"},
        {"zh_Hant", "", "us"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopDevice(c.Locale, c.Setting).Country(), c.Country) << c.Locale;
}

struct DesktopServicesTest : testing::Test {
    /// The user id that the request ends with; empty when it fails.
    template <class... Args>
    std::string Ask(auto request, const Args&... args) {
        std::optional<std::string> id;
        (Identity::Get().*request)(args..., [&](const Result<IdentityUser>& result) { id = result.Value.Id; });
        // Tests whether an answer has come, not whether the id is empty: a failure also answers,
        // with an empty id. The answer has to come in the one frame that follows, or value()
        // throws and the test fails.
        EXPECT_FALSE(id) << "answered from inside the request";
        Game.Frame(0.1f);
        return id.value();
    }

    // Declared first so that it is destroyed last: Services stores its files in this folder.
    const TemporaryDirectory Folder;
    const DesktopServices Services{{.DataFolder = Folder.Path, .Headless = true}};
    Engine Game{{.Headless = true}};
};

TEST_F(DesktopServicesTest, ALinkKeepsTheGuestsIdAndCannotBeStolen) {
    const Credential polo{Provider::Google, "polo", "polo@example.org"};
    EXPECT_EQ(Ask(&Identity::Link, polo), "") << "nobody is signed in";

    const std::string first = Ask(&Identity::SignInAnonymously);
    EXPECT_EQ(Ask(&Identity::SignInAnonymously), first);
    EXPECT_EQ(Ask(&Identity::Link, polo), first);

    // Once linked, the first account is no longer a guest, so signing in anonymously makes a new
    // one. Its attempt to link polo fails because polo already belongs to the first.
    const std::string second = Ask(&Identity::SignInAnonymously);
    EXPECT_NE(second, first);
    EXPECT_EQ(Ask(&Identity::Link, polo), "");
    EXPECT_EQ(Ask(&Identity::SignInAnonymously), second) << "the refusal changed nothing";

    EXPECT_EQ(Ask(&Identity::SignIn, polo), first);
    // An account is found by provider and name together, so the same "polo" at another provider is
    // somebody else.
    EXPECT_NE(Ask(&Identity::SignIn, Credential{Provider::Facebook, "polo", ""}), first);
    // No permission bit beyond the owner's may be set, on the folder or on the file.
    for (const char* path : {"identity", "identity/accounts.json"})
        EXPECT_EQ(fs::status(Folder.Path / path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
}

TEST_F(DesktopServicesTest, OnlyWebAddressesAndOurOwnMailAreOpened) {
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.example", "--help", ""})
        EXPECT_FALSE(Browser::Get().Open(address)) << address;
    Browser::Get().Open("https://tessara.example/?a=1");
    // The & and = in the subject are percent-encoded, so the text cannot add an attachment field
    // to the mail address. The list below also shows that the refused addresses launched nothing.
    Browser::Get().ComposeMail("help@tessara.example", "a&attach=/x", "1\n2");
    EXPECT_THAT(Desktop::Get().Launched,
                testing::ElementsAre("https://tessara.example/?a=1",
                                     "mailto:help@tessara.example?subject=a%26attach%3D%2Fx&body=1%0A2"));
}

} // namespace
} // namespace platform
