// The strip: the Add URL button, the instruction box TextMain, the seven box buttons, the
// minimise and exit buttons and the Add URL box. It draws what its logic tells it and forwards
// every event to one logic call.
#pragma once

#include <QLineEdit>
#include <QPixmap>
#include <QPoint>
#include <QWindow>
#include <QWidget>
#include <array>
#include <functional>

#include "core/AppIdentity.h"
#include "core/StripLayout.h"
#include "core/StripPictures.h"
#include "interpreter/InstructionBox.h"
#include "mainwindow/StripView.h"

class QFrame;
class QLabel;
class QPushButton;
class QTimer;

namespace orbilo {

class Autocompletion;
class Interpreter;
class MainWindow;

// TextMain as the interpreter sees it.
class TextMainBox : public InstructionBox {
  public:
    explicit TextMainBox(QLineEdit* edit) : m_edit(edit) {}
    std::string Text() const override;
    void SetText(const std::string& text) override;
    void Focus() override;

  private:
    QLineEdit* m_edit;
};

// The URL box takes text dropped from a browser; a drop that brings only a list of addresses
// gives the first of them.
class UrlDropBox : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// What the strip forwards to: the window's rules, the instruction box's keys (the interpreter)
// and changes (autocompletion), and the save when the strip closes. The rules draw through the
// strip, so the app builds them after it and hands them over here by reference.
struct StripLogic {
    MainWindow& window;
    Interpreter& interpreter;
    Autocompletion& completion;
    std::function<void(int topTwips, int leftTwips)> onClosing;
};

class frmMain : public QWidget, public StripView {
  public:
    frmMain(const AppIdentity& app, StripLogic logic, QWidget* parent = nullptr);

    InstructionBox& Box() { return m_box; }

    // Shows the strip and asks for the keyboard, as a start or an activation from another
    // instance does.
    void ShowStrip();
    // Restores a minimised strip, raises it and gives it the keyboard.
    void BringForward();

    // What the strip needs to know of the desktop it runs on. Until told, it assumes a window
    // manager, which Qt's own activation then serves.
    struct Desktop {
        std::function<bool()> managerRunning;
        std::function<void(QWindow*)> giveKeyboard;
    };
    void SetDesktop(Desktop desktop);

    // StripView
    ScreenMetrics Screen() const override;
    TwipsPoint StripPosition() const override;
    void MoveStrip(TwipsPoint position) override;
    void SetStripSize(int widthTwips, int heightTwips) override;
    void ShowFrameWeb(bool shown) override;
    void SetCommandWebPicture(bool boxShown) override;
    void ShowRunButton(bool shown) override;
    void SetMenuCaption(int index, const std::string& caption) override;
    std::string InstructionText() const override;
    void SetInstructionText(const std::string& text) override;
    void SelectInstructionText() override;
    void FocusTextMain() override;
    std::string WebUrl() const override;
    std::string WebName() const override;
    void SetWebUrl(const std::string& text) override;
    void SetWebName(const std::string& text) override;
    void EnableWebName(bool enabled) override;
    void EnableAddWeb(bool enabled) override;
    void FocusWebName() override;
    void ShowAddedInfo(bool shown) override;
    void SetTimerOnTop(bool enabled) override;
    void SetTimerWatchOnTop(bool enabled) override;
    void MakeTopmost() override;
    void MakeNotTopmost() override;
    void StartSystemMove() override;
    void MinimizeStrip() override;
    bool IsMinimized() const override;
    void CloseStrip() override;

    QPushButton* CommandWeb = nullptr;
    QLineEdit* TextMain = nullptr;
    std::array<QPushButton*, kMenuCount> CommandMenu{};
    QPushButton* CommandMin = nullptr;
    QPushButton* CommandExit = nullptr;
    QFrame* FrameWeb = nullptr;
    UrlDropBox* TextWebUrl = nullptr;
    QLineEdit* TextWebName = nullptr;
    QPushButton* CommandAddWeb = nullptr;
    QLabel* FrameAddedInfo = nullptr;
    QTimer* TimerOnTop = nullptr;
    QTimer* TimerWatchOnTop = nullptr;
    // The hidden picture arrays, each picture decoded when first asked for: the strip shows one
    // at start, and decoding the others would only delay it. An empty pixmap outside the arrays.
    const QPixmap& BButton(int index) const;
    const QPixmap& ImageHelpPics(int index) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    mutable std::array<QPixmap, kButtonPictureCount> m_buttonPictures;
    mutable std::array<QPixmap, kHelpPictureCount> m_helpPictures;
    int PxX(int designPixels) const;
    int PxY(int designPixels) const;
    QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                            const char* tooltip, int left, int width);
    void BuildAddUrlBox();
    bool HandleFunctionKey(const QKeyEvent* key);
    bool HandleTextMainKey(QKeyEvent* key);
    void TextMainChanged(const QString& text);
    void SurfaceMouse(const QMouseEvent* event, SurfaceEvent kind);

    MainWindow& m_logic;
    Interpreter& m_interpreter;
    Autocompletion& m_completion;
    std::function<void(int, int)> m_onClosing;
    double m_dpiX = kDesignDpi;
    double m_dpiY = kDesignDpi;
    TextMainBox m_box{nullptr};
    bool m_applyingCompletion = false;
    // The last place the logic asked for, so a strip that was not moved since reports the
    // twips it was given rather than a rounded-back value.
    bool m_placed = false;
    TwipsPoint m_placedTwips;
    QPoint m_placedPixels;
    // Without a window manager to move the window, the strip follows the mouse itself.
    bool m_manualDrag = false;
    // Minimised without a window manager: hidden until the next activation.
    bool m_hiddenAsMinimized = false;
    Desktop m_desktop{[] { return true; }, [](QWindow* window) {
                          if (window != nullptr) window->requestActivate();
                      }};
    QPoint m_lastPointerGlobal;
    QPoint m_dragOffset;
};

}  // namespace orbilo
