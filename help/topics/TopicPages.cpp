// The page table and the navigation over it.
#include "topics/TopicPages.h"

#include <array>

#include "core/HelpTexts.h"
#include "core/TopicTexts.h"

namespace orbilo::help {

namespace {

using texts::kTopicTitles;

const std::array<std::vector<Page>, kTopicCount>& Table() {
    static const std::array<std::vector<Page>, kTopicCount> table = {{
        {{0, kMainWindowFrame, texts::kMainWindowCaption, texts::kMainPageHeading, texts::kMainPageBody,
          PageAction::MainPage}},
        {{0, 1, "Orbilo And OrbiloHelp", "Orbilo - A Simple Program Launcher"}},
        {{1, 0, "System Requirements", "Installation"},
         {3, kKeptFrame, "", "Orbilo - A Simple Program Launcher"}},
        {{1, 3, "Features", "Features"},
         {2, 4, "Preferences", "Preferences"},
         {3, 4, "Preferences", "Preferences"}},
        {{1, 2, "Installation On A Removable Media", "Installation On A Removable Media"},
         {2, kKeptFrame, "", "Installation : On A Removable Media"},
         {3, kKeptFrame, "", "Re-Installation : On A Removable Media"}},
        {{1, 5, "Add To List :", "Add To List", texts::kAddToListBody1, PageAction::AddToListPage},
         {3, kKeptFrame, "", "Add To List : A Running Program", texts::kAddToListBody2}},
        {{0, kMainWindowFrame, texts::kMainWindowCaption, "Add Web Page To List", texts::kAddWebPageBody,
          PageAction::AddWebPage}},
        {{0, 6, "Open From List :", "Open From List", texts::kOpenFromListBody, PageAction::OpenFromList}},
        {{1, 7, "Code and Command :", "Code and Command"},
         {2, 8, "Code and Command : Code", "Code and Command : Example"},
         {2, 8, "Code and Command : Code", "Code and Command : Example"},
         {2, 8, "Code and Command : Code", "Code and Command : Example"},
         {2, 8, "Code and Command : Code", "Code and Command : Example"},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command"},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command"},
         {2, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command"},
         {3, 8, "Code and Command : Predefined Command", "Code and Command : Predefined Command"}},
        {{0, 9, "Feed Back", "Feed Back"}},
        {{0, 9, "Uninstallation and Update", "Uninstallation and Update"}},
        {{0, 9, "About OrbiloHelp", "About OrbiloHelp"}},
        {{0, 9, "About KorrinSoft :", "KorrinSoft : "}},
    }};
    return table;
}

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

const std::vector<Page>& PagesOf(int topic) {
    static const std::vector<Page> none;
    if (topic < 0 || topic >= kTopicCount) return none;
    return Table()[static_cast<std::size_t>(topic)];
}

const Page& ExplanationPage(Explanation which) {
    return Explanations()[static_cast<std::size_t>(which)];
}

void TopicPages::Run(const Page& page, int pageIndex) {
    m_nav.CurrentPage = pageIndex;
    m_nav.NavMode = page.navMode;
    if (page.frame != kKeptFrame) {
        m_nav.IntroFrameIndex = page.frame;
        m_nav.IntroFrameCaption = page.frameCaption;
    }
    m_nav.Heading = page.heading;
    m_nav.Body = page.body;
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
    if (index < 0 || index >= static_cast<int>(pages.size())) return;
    Run(pages[static_cast<std::size_t>(index)], index);
}

void TopicPages::ShowIntroFrame() {
    m_visibleFrame = m_nav.IntroFrameIndex;
}

void TopicPages::UpdateTopicButtons() {
    const int mode = m_nav.NavMode;
    m_view.frameGoVisible = mode != 0;
    m_view.backEnabled = mode == 2 || mode == 3;
    m_view.continueEnabled = mode == 1 || mode == 2;
    m_view.restartVisible = m_nav.CurrentPage > 1;
}

void TopicPages::ShowTopic() {
    m_view.hideVisible = m_nav.CurrentTopic != 0;
    RunPage(m_nav.CurrentTopic, 0);
    ShowIntroFrame();
    UpdateTopicButtons();
    if (!m_start.StartingUp) m_view.focusPicture = true;
}

// Only the topics of several pages step; the others merely refresh the buttons.
bool TopicPages::Stepping() const {
    const int topic = m_nav.CurrentTopic;
    return topic == 2 || topic == 3 || topic == 4 || topic == 5 || topic == 8;
}

void TopicPages::StepForward() {
    if (Stepping()) {
        RunPage(m_nav.CurrentTopic, m_nav.CurrentPage + 1);
        const int topic = m_nav.CurrentTopic;
        if (topic == 3 || topic == 4 || topic == 8) ShowIntroFrame();
    }
    UpdateTopicButtons();
}

void TopicPages::StepBack() {
    if (Stepping()) {
        RunPage(m_nav.CurrentTopic, m_nav.CurrentPage - 1);
        const int topic = m_nav.CurrentTopic;
        if (topic == 3 || topic == 4 || topic == 8) ShowIntroFrame();
    }
    UpdateTopicButtons();
}

void TopicPages::ShowMainPage() {
    RunPage(0, 0);
}

void TopicPages::ShowExplanation(Explanation which) {
    // Explanation pages are page 2 of topic 0.
    Run(ExplanationPage(which), 1);
    if (which == Explanation::Box0) ShowIntroFrame();
}

}  // namespace orbilo::help
