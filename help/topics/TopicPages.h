// The page table: each topic's pages with their navigation, picture frame, heading and text, and
// the navigation over it (ShowTopic, StepForward, StepBack, ShowIntroFrame, UpdateTopicButtons).
// The window supplies what a page does to the imitations through DemoPages.
#pragma once

#include <string>
#include <vector>

#include "core/HelpState.h"

namespace orbilo::help {

inline constexpr int kTopicCount = 13;
inline constexpr int kIntroFrameCount = 11;
inline constexpr int kMainWindowFrame = 10;
inline constexpr int kKeptFrame = -1;

// What a page does beyond its texts.
enum class PageAction {
    None,
    MainPage,       // topic 0's main page: Add URL closed, the imitation redrawn (dressed at start)
    Explanation,    // an explanation page of topic 0: the imitation redrawn
    AddToListPage,  // the Add To List imitation's first page: "Program" selected again
    AddWebPage,     // the imitated main window with the Add URL box open
    OpenFromList,   // the Open From List imitation, filled on its first show
};

struct Page {
    int navMode = 0;
    int frame = kKeptFrame;
    const char* frameCaption = "";
    const char* heading = "";
    const char* body = "";
    PageAction action = PageAction::None;
    // The general picture's two labels (frame 9), set with the frame.
    const char* upperLabel = "";
    const char* lowerLabel = "";
};

// A text of the catalogue with its fields filled: the maker's addresses and web site, the version.
std::string FillPageText(const char* text, const std::string& versionText);

// The explanation pages of topic 0, shown by clicks in the imitated main window.
enum class Explanation { AddUrl, TextMain, Box0, Box1, Box2, Box3, Box4, Box5, Box6 };

// The imitations' side of the pages, implemented by the window.
class DemoPages {
  public:
    virtual ~DemoPages() = default;
    virtual void RefreshMainDemo() = 0;
    virtual void DressMainDemo() = 0;
    virtual void SetTextMain(const std::string& text) = 0;
    virtual void HideRunAndHelpBoxes() = 0;
    virtual void SetAddUrlShown(bool shown) = 0;
    virtual void ResetAddToList() = 0;
    virtual void FillOpenFromList() = 0;
};

// What the navigation shows; the window draws it.
struct NavigationView {
    bool frameGoVisible = false;
    bool backEnabled = false;
    bool continueEnabled = false;
    bool restartVisible = false;
    bool hideVisible = false;
    bool focusPicture = false;  // a request, taken by the window
};

const std::vector<Page>& PagesOf(int topic);
const Page& ExplanationPage(Explanation which);

class TopicPages {
  public:
    TopicPages(NavState& nav, const StartState& start, DemoPages& demo)
        : m_nav(nav), m_start(start), m_demo(demo) {}

    void ShowTopic();
    void StepForward();
    void StepBack();
    void ShowIntroFrame();
    void UpdateTopicButtons();
    void ShowMainPage();
    void ShowExplanation(Explanation which);

    // The frame that ShowIntroFrame made visible, and the details frame's buttons.
    int VisibleFrame() const { return m_visibleFrame; }
    NavigationView& Navigation() { return m_view; }
    const NavigationView& Navigation() const { return m_view; }

  private:
    void RunPage(int topic, int index);
    void Run(const Page& page, int pageIndex);
    bool Stepping() const;

    NavState& m_nav;
    const StartState& m_start;
    DemoPages& m_demo;
    int m_visibleFrame = kMainWindowFrame;
    NavigationView m_view;
};

}  // namespace orbilo::help
