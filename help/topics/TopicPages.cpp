// The page table and the navigation over it.
#include "topics/TopicPages.h"

#include <array>
#include <utility>

#include "format/MakerInfo.h"

#include "core/HelpTexts.h"
#include "core/TopicTexts.h"

namespace orbilo::help {

namespace {

// One vector of pages per topic, indexed by topic number and built once on first call. Each entry
// reads navMode, frame, frame caption, heading, body, action, then the picture's upper and lower
// labels. navMode 0 shows no navigation, 1 allows Continue, 2 allows both, 3 allows only Back; a
// frame of kKeptFrame leaves the previous picture and its labels in place.
const std::array<std::vector<Page>, kTopicCount>& Table() {
    using namespace texts;
    static const std::array<std::vector<Page>, kTopicCount> table = {{
        {{0, kMainWindowFrame, kMainWindowCaption, kMainPageHeading, kMainPageBody, PageAction::MainPage}},
        {{0, 1, "Orbilo And OrbiloHelp", kIntroductionHeading, kIntroductionBody}},
        {{1, 0, "System Requirements", "Installation", kInstallationBody1},
         {3, kKeptFrame, "", "Orbilo - A Simple Program Launcher", kInstallationBody2}},
        {{1, 3, "Features", "Features", kFeaturesBody},
         {2, 4, "Preferences", "Preferences", kPreferencesBody1},
         {3, 4, "Preferences", "Preferences", kPreferencesBody2}},
        {{1, 2, "Installation On A Removable Media", "Installation On A Removable Media", kRemovableBody1},
         {2, kKeptFrame, "", "Installation : On A Removable Media", kRemovableBody2},
         {3, kKeptFrame, "", "Re-Installation : On A Removable Media", kRemovableBody3}},
        {{1, 5, "Add To List :", "Add To List", kAddToListBody1, PageAction::AddToListPage},
         {3, kKeptFrame, "", "Add To List : A Running Program", kAddToListBody2}},
        {{0, kMainWindowFrame, kMainWindowCaption, "Add Web Page To List", kAddWebPageBody,
          PageAction::AddWebPage}},
        {{0, 6, "Open From List :", "Open From List", kOpenFromListBody, PageAction::OpenFromList}},
        {{1, 7, "Code and Command :", "Code and Command", kCodePage1},
         {2, 8, "Code and Command : Code", "Code and Command : Example", kCodePage2},
         {2, 8, "Code and Command : Code", "Code and Command : Example", kCodePage3},
         {2, 8, "Code and Command : Code", "Code and Command : Example", kCodePage4},
         {2, 8, "Code and Command : Code", "Code and Command : Example", kCodePage5},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command", kCodePage6},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command", kCodePage7},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command", kCodePage8},
         {3, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command", kCodePage9}},
        {{0, 9, "Feed Back", "Feed Back", kFeedBackBody, PageAction::None, kFeedBackUpper, ""}},
        {{0, 9, "Uninstallation and Update", "Uninstallation and Update", kUninstallBody, PageAction::None,
          kUninstallUpper, kUninstallLower}},
        {{0, 9, "About OrbiloHelp", "About OrbiloHelp", kAboutHelpBody, PageAction::None, kAboutHelpUpper,
          kAboutHelpLower}},
        {{0, 9, kAboutMakerCaption, kAboutMakerHeading, kAboutMakerBody, PageAction::None, "", ""}},
    }};
    return table;
}

// Indexed in Explanation's order: AddUrl at 0, TextMain at 1, Box0 to Box6 at 2 to 8. Every page
// keeps the main-window frame and no navigation.
const std::array<Page, 9>& Explanations() {
    static const std::array<Page, 9> pages = [] {
        std::array<Page, 9> made{};
        made[0] = {0,
                   kMainWindowFrame,
                   texts::kMainWindowCaption,
                   texts::kAddUrlHeading,
                   texts::kAddUrlBody,
                   PageAction::Explanation};
        made[1] = {0,
                   kMainWindowFrame,
                   texts::kMainWindowCaption,
                   texts::kTextMainHeading,
                   texts::kTextMainBody,
                   PageAction::Explanation};
        // kBoxHeadings and kBoxBodies are read at indexes 0 to 6, so each must hold at least seven
        // entries.
        for (int box = 0; box < 7; ++box) {
            made[static_cast<std::size_t>(box + 2)] = {0,
                                                       kMainWindowFrame,
                                                       texts::kMainWindowCaption,
                                                       texts::kBoxHeadings[box],
                                                       texts::kBoxBodies[box],
                                                       PageAction::Explanation};
        }
        return made;
    }();
    return pages;
}

}  // namespace

// Fills the fixed fields first, then {version}. The search resumes after the inserted value, so a
// value that contains its own field is not expanded again: with a host of x, "{host}/{host}"
// becomes "x/x" in two replacements.
std::string FillPageText(const char* text, const std::string& versionText) {
    static const std::pair<std::string, std::string> fields[] = {
        {"{site}", kWebSiteUrl},         {"{host}", kWebSiteHost},
        {"{bugs}", kBugReportAddress},   {"{ideas}", kSuggestionsAddress},
        {"{contact}", kContactAddress},
    };
    std::string out(text);
    const auto replaceAll = [&out](const std::string& field, const std::string& value) {
        for (std::size_t at = out.find(field); at != std::string::npos; at = out.find(field, at + value.size()))
            out.replace(at, field.size(), value);
    };
    for (const auto& [field, value] : fields) replaceAll(field, value);
    replaceAll("{version}", versionText);
    return out;
}

// An out-of-range topic gets an empty vector, which RunPage's index check then rejects.
const std::vector<Page>& PagesOf(int topic) {
    static const std::vector<Page> none;
    if (topic < 0 || topic >= kTopicCount) return none;
    return Table()[static_cast<std::size_t>(topic)];
}

// No range check: which must be one of the nine Explanation values.
const Page& ExplanationPage(Explanation which) {
    return Explanations()[static_cast<std::size_t>(which)];
}

// Records the page in NavState and runs its action through DemoPages. The frame, its caption and
// the picture labels change only when the page names a frame, and the visible frame itself waits
// for ShowIntroFrame. MainPage dresses the imitation only while StartingUp is set.
void TopicPages::Run(const Page& page, int pageIndex) {
    m_nav.CurrentPage = pageIndex;
    m_nav.NavMode = page.navMode;
    if (page.frame != kKeptFrame) {
        m_nav.IntroFrameIndex = page.frame;
        m_nav.IntroFrameCaption = page.frameCaption;
        m_nav.IntroMeUpper = FillPageText(page.upperLabel, m_start.versionText);
        m_nav.IntroMeLower = FillPageText(page.lowerLabel, m_start.versionText);
    }
    m_nav.Heading = page.heading;
    m_nav.Body = FillPageText(page.body, m_start.versionText);
    switch (page.action) {
        case PageAction::None:
            break;
        case PageAction::MainPage:
            if (m_start.StartingUp) m_demo.DressMainDemo();
            m_demo.SetTextMain(texts::kTextMainDemo);
            m_demo.SetAddUrlShown(false);
            m_demo.RefreshMainDemo();
            break;
        case PageAction::Explanation:
            m_demo.RefreshMainDemo();
            break;
        case PageAction::AddToListPage:
            m_demo.ResetAddToList();
            break;
        case PageAction::AddWebPage:
            m_demo.SetTextMain(texts::kTextMainDemo);
            m_demo.HideRunAndHelpBoxes();
            m_demo.SetAddUrlShown(true);
            m_demo.RefreshMainDemo();
            break;
        case PageAction::OpenFromList:
            m_demo.FillOpenFromList();
            break;
    }
}

void TopicPages::RunPage(int topic, int index) {
    const std::vector<Page>& pages = PagesOf(topic);
    // An index past either end is ignored, leaving CurrentPage and the texts unchanged, so
    // stepping beyond a topic's ends does nothing.
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    Run(pages[static_cast<std::size_t>(index)], index);
}

// Run only records the pending frame; this copy is what VisibleFrame reports.
void TopicPages::ShowIntroFrame() {
    m_visibleFrame = m_nav.IntroFrameIndex;
}

// Example: a navMode 2 page shows the go frame with Back and Continue enabled; Restart appears
// only from the third page, where CurrentPage exceeds 1.
void TopicPages::UpdateTopicButtons() {
    const int mode = m_nav.NavMode;
    m_view.frameGoVisible = mode != 0;
    m_view.backEnabled = mode == 2 || mode == 3;
    m_view.continueEnabled = mode == 1 || mode == 2;
    m_view.restartVisible = m_nav.CurrentPage > 1;
}

// Always starts at page 0 of the current topic; Hide shows for every topic but 0, and the picture
// is asked for focus only once start-up is over.
void TopicPages::ShowTopic() {
    m_view.hideVisible = m_nav.CurrentTopic != 0;
    RunPage(m_nav.CurrentTopic, 0);
    ShowIntroFrame();
    UpdateTopicButtons();
    if (!m_start.StartingUp) m_view.focusPicture = true;
}

// Only the topics of several pages step; the others merely refresh the buttons.
bool TopicPages::Stepping() const {
    // These five are exactly the table's topics with more than one page: 2 and 5 with two, 3 and 4
    // with three, and 8 with nine.
    const int topic = m_nav.CurrentTopic;
    return topic == 2 || topic == 3 || topic == 4 || topic == 5 || topic == 8;
}

void TopicPages::StepForward() {
    if (Stepping()) {
        RunPage(m_nav.CurrentTopic, m_nav.CurrentPage + 1);
        const int topic = m_nav.CurrentTopic;
        // Only topics 3, 4 and 8 reshow the picture; topics 2 and 5 keep the frame they showed on
        // entry.
        if (topic == 3 || topic == 4 || topic == 8) ShowIntroFrame();
    }
    UpdateTopicButtons();
}

void TopicPages::StepBack() {
    if (Stepping()) {
        RunPage(m_nav.CurrentTopic, m_nav.CurrentPage - 1);
        const int topic = m_nav.CurrentTopic;
        // Mirrors StepForward; at page 0 the step to -1 is ignored by RunPage.
        if (topic == 3 || topic == 4 || topic == 8) ShowIntroFrame();
    }
    UpdateTopicButtons();
}

void TopicPages::ShowMainPage() {
    // Runs topic 0's main page without ShowIntroFrame and without touching CurrentTopic or the
    // buttons.
    RunPage(0, 0);
}

void TopicPages::ShowExplanation(Explanation which) {
    // Explanation pages are page 2 of topic 0.
    Run(ExplanationPage(which), 1);
    // Page index 1 keeps Restart hidden. Every explanation records the main-window frame, but only
    // Box0 makes it visible.
    if (which == Explanation::Box0) ShowIntroFrame();
}

}  // namespace orbilo::help
