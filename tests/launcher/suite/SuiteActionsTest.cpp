// The help, web site and sibling actions: what is handed to the system, and the message each
// failure shows.
#include <optional>
#include <string>
#include <vector>

#include "SuiteFixture.h"
#include "core/MessageId.h"
#include "format/MakerInfo.h"
#include "suite/SuiteActions.h"

namespace orbilo::test {
namespace {

// Two siblings with SiblingLast 1 as the last valid index; Pelwin's path holds a space, so the
// tests show a path is started as one program.
class SuiteActionsTest : public SuiteFixture {
  protected:
    SuiteActionsTest() {
        ctx.siblings.SiblingNames = {"Tazro", "Pelwin"};
        ctx.siblings.SiblingPaths = {"/opt/tazro/Tazro.bin", "/opt/My Tools/Pelwin.bin"};
        ctx.siblings.SiblingLast = 1;
    }
    // Marks the help program as found at the given path.
    void HelpAt(const std::string& path) {
        ctx.suite.HelpFound = true;
        ctx.suite.HelpExePath = path;
    }

    SuiteActions actions{ctx.app, ctx.siblings, ctx.suite, shell, beacon, messages};
};

TEST_F(SuiteActionsTest, AHelpProgramNotFoundAtStartAnswersTheDownloadQuestion) {
    // With no help program found, ShowHelp returns the download question's id for the caller to
    // show, and it starts, activates and shows nothing itself.
    EXPECT_EQ(actions.ShowHelp(), MessageId::MessageHelpShow);
    EXPECT_TRUE(shell.started.empty());
    EXPECT_TRUE(beacon.activated.empty());
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(SuiteActionsTest, ARunningHelpProgramIsBroughtForwardAndNoSecondOneStarted) {
    HelpAt("/opt/help/OrbiloHelp.bin");
    beacon.otherInstanceRunning = true;
    // nullopt means the action was handled; a help program that is already running is brought
    // forward by its title "OrbiloHelp Korrin".
    EXPECT_EQ(actions.ShowHelp(), std::nullopt);
    EXPECT_EQ(beacon.activated, std::vector<std::string>{"OrbiloHelp Korrin"});
    EXPECT_TRUE(shell.started.empty());
}

TEST_F(SuiteActionsTest, TheHelpProgramIsStartedAsOneProgramWhenNoneRuns) {
    HelpAt("/opt/My Help/OrbiloHelp.bin");
    // A holder of the title that does not answer counts as none.
    beacon.otherInstanceRunning = true;
    beacon.otherInstanceAnswers = false;
    EXPECT_EQ(actions.ShowHelp(), std::nullopt);
    EXPECT_EQ(shell.started, std::vector<std::string>{"/opt/My Help/OrbiloHelp.bin"});
    EXPECT_TRUE(ui.views.empty());
}

TEST_F(SuiteActionsTest, AHelpProgramThatCannotStartIsReportedThere) {
    HelpAt("/opt/help/OrbiloHelp.bin");
    shell.FailOn("StartCommandLine");
    EXPECT_EQ(actions.ShowHelp(), std::nullopt);
    // A failed start of the help program is reported by ShowHelp itself with the help-run error,
    // and it still returns nullopt.
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageRunBachanError)});
}

TEST_F(SuiteActionsTest, TheHelpButtonOpensTheWebSiteOnlyOnYes) {
    ui.AnswerCancel();  // No
    // Without a help program, the button shows the help question; only an OK answer, captioned
    // Yes, runs the web site URL, and it does not end the program.
    actions.HelpButton();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageHelpShow)});
    EXPECT_TRUE(shell.ran.empty());

    ui.AnswerOk();  // Yes
    actions.HelpButton();
    EXPECT_EQ(ui.views.size(), 2u);
    EXPECT_EQ(ui.views[1].okCaption, "Yes");
    EXPECT_EQ(shell.ran, std::vector<std::string>{kWebSiteUrl});
    EXPECT_FALSE(messages.EndRequested());

    // The Yes is used up: the next press asks again and opens the site only on a new Yes.
    ui.AnswerCancel();
    actions.HelpButton();
    EXPECT_EQ(ui.views.size(), 3u);
    EXPECT_EQ(shell.ran.size(), 1u);
}

// When the help program starts, the button shows no question and does not open the site.
TEST_F(SuiteActionsTest, TheHelpButtonShowsNothingWhenTheHelpProgramStarts) {
    HelpAt("/opt/help/OrbiloHelp.bin");
    actions.HelpButton();
    EXPECT_EQ(shell.started, std::vector<std::string>{"/opt/help/OrbiloHelp.bin"});
    EXPECT_TRUE(ui.views.empty());
    EXPECT_TRUE(shell.ran.empty());
}

TEST_F(SuiteActionsTest, AWebSiteThatCannotOpenIsReported) {
    actions.OpenWebSite();
    EXPECT_EQ(shell.ran, std::vector<std::string>{kWebSiteUrl});
    EXPECT_TRUE(ui.views.empty());

    // Opening the site shows nothing on success; a failing Run shows the web-run error.
    shell.FailOn("Run");
    actions.OpenWebSite();
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageRunGaganError)});
}

TEST_F(SuiteActionsTest, ASiblingIsStartedByItsPathAndItsFailureReported) {
    // Bound through the SiblingRunner reference, RunSibling starts the sibling at that index by
    // its path, and a failed start shows the sibling-run error.
    SiblingRunner& runner = actions;  // what the "r." Instruction is handed
    runner.RunSibling(1);
    EXPECT_EQ(shell.started, std::vector<std::string>{"/opt/My Tools/Pelwin.bin"});
    EXPECT_TRUE(ui.views.empty());

    shell.FailOn("StartCommandLine");
    runner.RunSibling(0);
    EXPECT_EQ(shell.started.back(), "/opt/tazro/Tazro.bin");
    EXPECT_EQ(ShownTexts(), std::vector<std::string>{CatalogueText(MessageId::MessageRunGuruError)});
}

TEST_F(SuiteActionsTest, ASiblingIndexOutsideTheListStartsNothing) {
    // Both -1 and 2 fall outside the two-entry list; each starts nothing and shows the sibling-run
    // error once.
    for (const int index : {-1, 2}) actions.RunSibling(index);
    EXPECT_TRUE(shell.started.empty());
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{CatalogueText(MessageId::MessageRunGuruError),
                                                      CatalogueText(MessageId::MessageRunGuruError)}));
}

}  // namespace
}  // namespace orbilo::test
