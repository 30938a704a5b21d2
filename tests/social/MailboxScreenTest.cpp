/*
 * Opens the mailbox over a town with a given set of mails and reads the titles of its visible
 * rows, before and after mails are taken. Open has to run before Screen or Titles, which both go
 * through the screen's instance.
 */
#include "engine/canvas/Toggle.h"
#include "social/UIPost.h"
#include "tests/support/ScriptedTown.h"
#include "ui/UIManager.h"

namespace game {
namespace {

class MailboxScreen : public ScriptedTown {
protected:
    // The passage decides the tab: 1 is the one shown first, 2 the one behind TogglePostKinds1.
    // The time sets the order and supplies the month that helps to name the mail.
    static Json Mail(int idx, std::string_view created, int passage, ItemType reward, std::string_view title = "") {
        const Json item = Json::Map({{"ItTp", static_cast<int>(reward)}, {"ItIdx", 2}, {"ItNum", 1}});
        return Json::Map({{"PostIdx", idx},
                          {"PstPasIdx", passage},
                          {"PostTxt", title},
                          {"ExpiryDay", 30},
                          {"ctime", created},
                          {"RwdItemList", Json::List({item})}});
    }
    void Open(const Json& mails) {
        Enter({});
        UIManager::Instance().OpenUI<UIPost>(
            UIManager::Hash("path", UIPost::Folder, "recvData", Json::Map({{"user_posts", mails}})));
        Frames(2);
        ASSERT_NE(UIPost::Instance(), nullptr);
    }
    static Node& Screen() { return UIPost::Instance()->GetNode(); }
    /// The titles of the rows on show.
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const UIPostListItem* row : Screen().GetAllInChildren<UIPostListItem>()) {
            // Rows that are not active are left out, so titles of hidden rows cannot slip in.
            if (row->GetNode().ActiveInHierarchy())
                titles.push_back(row->GetNode().Find("TxtTitle")->Get<Text>()->PlainText());
        }
        return titles;
    }
};

TEST_F(MailboxScreen, AMailsTitleReadsAsItWasWritten) {
    // The "<" could be taken for the start of a tag, and the title must survive it.
    Open(Json::List({Mail(1, "2026-01-05 10:00:00", 1, ItemType::UserGoods, "<3 from the docks")}));
    EXPECT_EQ(Titles(), std::vector<std::string>{"<3 from the docks"});
}

// A mail is named by its number and the month it was sent in; ships wait in the box when all are taken at once.
TEST_F(MailboxScreen, TakingAllSendsTheTabsMailsWithoutShipsAndRemovesOnlyThose) {
    // Three mails have the number 1. Expected on the first tab is newest first: 6 February, the
    // ship of 5 February, 5 January. The March mail belongs to the other tab.
    Open(Json::List({Mail(1, "2026-01-05 10:00:00", 1, ItemType::UserGoods, "January"),
                     Mail(2, "2026-02-05 10:00:00", 1, ItemType::Ships, "Ship"),
                     Mail(1, "2026-02-06 10:00:00", 1, ItemType::UserGoods, "February"),
                     Mail(1, "2026-03-07 10:00:00", 2, ItemType::UserGoods, "From a friend")}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"February", "Ship", "January"}));

    Click(Screen(), "BtnReceiveAll");
    // The button only asks; the request leaves once the popup is answered with yes.
    TopPopup()->OnClickYes();
    // The reply lists no mails, so the rows that vanish are worked out from what was sent.
    const Json sent = Answer("PostRecv", Json::Map({{"Seq", 2}}));
    // Both have PostIdx 1 and are told apart by month alone.
    EXPECT_EQ(sent["PostList"].Dump(), R"([{"Month":2,"PostIdx":1},{"Month":1,"PostIdx":1}])");
    Frames(2);
    EXPECT_EQ(Titles(), std::vector<std::string>{"Ship"});
    Screen().Find("TogglePostKinds1")->Get<Toggle>()->SetIsOn(true);
    Frames(2);
    // Also number 1, but sent in March and in another tab, so it must still be there.
    EXPECT_EQ(Titles(), std::vector<std::string>{"From a friend"});
}

} // namespace
} // namespace game
