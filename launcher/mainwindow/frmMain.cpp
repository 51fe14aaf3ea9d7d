// The strip's widgets and their wiring to the window's rules, the interpreter and autocompletion.
#include "mainwindow/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <limits>
#include <utility>

#include "core/Texts.h"
#include "core/Twips.h"
#include "format/Utf8.h"
#include "interpreter/Autocompletion.h"
#include "interpreter/Interpreter.h"
#include "launchlist/ListRules.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WindowGeometry.h"

namespace orbilo {
namespace {

// Both strip timers tick once a second.
constexpr int kTimerIntervalMs = 1000;
// Used as the largest length Qt accepts for a line edit, in practice no limit.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

QString CssColour(Rgb colour) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(colour.red).arg(colour.green).arg(colour.blue);
}

// The style hint lets Qt pick some sans serif face when no font of that family is installed.
QFont StripFont(bool bold = true) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kStripFontPoints);
    font.setBold(bold);
    return font;
}

// The rules are bound to the edit's object name, so they do not spread to other line edits. The
// disabled rule paints the light grey background that StripView promises.
QString LineEditStyle(const QString& objectName, const QString& background) {
    return QStringLiteral(
               "QLineEdit#%1 { background: %2; border: 1px solid rgb(96, 96, 96); padding: 0 2px; }"
               "QLineEdit#%1:disabled { background: %3; color: rgb(64, 64, 64); }")
        .arg(objectName, background, CssColour(kLightGrey));
}

// For example, left and right held together give 3, which differs from kLeftButton and so starts
// no drag.
unsigned ButtonBits(Qt::MouseButtons buttons) {
    unsigned bits = 0;
    if (buttons & Qt::LeftButton) bits |= kLeftButton;
    if (buttons & Qt::RightButton) bits |= kRightButton;
    if (buttons & Qt::MiddleButton) bits |= kMiddleButton;
    // Any other button still makes the state "not exactly the left button".
    if (buttons & ~(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) bits |= kMiddleButton << 1;
    return bits;
}

}  // namespace

void UrlDropBox::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that brings URLs without plain text is accepted here. Any drag with plain text gets
    // QLineEdit's own handling.
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")) && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void UrlDropBox::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasFormat(QStringLiteral("text/plain")) && event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dragMoveEvent(event);
}

void UrlDropBox::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    // Only the first URL of the drop is inserted at the cursor, replacing any selection. The
    // change signal then runs TextWebUrlChange.
    if (!data->hasFormat(QStringLiteral("text/plain")) && !data->urls().isEmpty()) {
        insert(data->urls().constFirst().toString());
        event->acceptProposedAction();
        return;
    }
    QLineEdit::dropEvent(event);
}

frmMain::frmMain(const AppIdentity& app, StripLogic logic, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      m_logic(logic.window),
      m_interpreter(logic.interpreter),
      m_completion(logic.completion),
      m_onClosing(std::move(logic.onClosing)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromStdString(app.programName));
    // The dpi is read once, from the primary screen. Every later pixel and twip conversion of this
    // form uses it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_dpiX = screen->logicalDotsPerInchX();
        m_dpiY = screen->logicalDotsPerInchY();
    }

    setAutoFillBackground(true);
    QPalette surface = palette();
    surface.setColor(QPalette::Window, QColor(kButtonFace.red, kButtonFace.green, kButtonFace.blue));
    setPalette(surface);
    setFont(StripFont());
    // Moves without a button reach the surface too: they pull an off-screen strip back.
    setMouseTracking(true);

    CommandWeb = MakeButton(this, "CommandWeb", QString(), texts::kCommandWebTooltip, kCommandWebLeft,
                            kButtonWidthPixels);
    // The picture is two pixels smaller than the button, leaving room for the one-pixel border on
    // each side.
    const int pictureSize = PxX(kButtonWidthPixels) - 2;
    CommandWeb->setIconSize(QSize(pictureSize, pictureSize));
    CommandWeb->setIcon(QIcon(BButton(kPictureWebHidden)));
    connect(CommandWeb, &QPushButton::clicked, this, [this] { m_logic.CommandWebClick(); });

    TextMain = new QLineEdit(this);
    TextMain->setObjectName(QStringLiteral("TextMain"));
    // Qt cuts a line edit's text at 32767 characters unless told otherwise; a Command or a URL
    // of any length must reach its program whole.
    TextMain->setMaxLength(kNoLengthLimit);
    TextMain->setGeometry(PxX(kTextMainLeft), 0, PxX(kTextMainWidth), PxY(kStripHeightPixels));
    TextMain->setStyleSheet(LineEditStyle(QStringLiteral("TextMain"), CssColour(kTextMainBack)));
    // Key presses, key releases and double clicks in TextMain go through eventFilter before the
    // edit sees them.
    TextMain->installEventFilter(this);
    m_box = TextMainBox(TextMain);
    connect(TextMain, &QLineEdit::textChanged, this, [this](const QString& text) { TextMainChanged(text); });

    for (int i = 0; i < kMenuCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        CommandMenu[index] =
            MakeButton(this, "CommandMenu", QString::fromUtf8(texts::kMenuGlyphs[index]),
                       texts::kCommandMenuTooltips[index], CommandMenuLeft(i), kButtonWidthPixels);
        // Each button carries its index, and its click maps that same index through BoxAt to the
        // box it toggles.
        CommandMenu[index]->setProperty("Index", i);
        connect(CommandMenu[index], &QPushButton::clicked, this,
                [this, i] { m_logic.CommandMenuClick(BoxAt(i)); });
    }

    CommandMin = MakeButton(this, "CommandMin", QString::fromUtf8(texts::kCommandMinCaption),
                            texts::kCommandMinTooltip, kCommandMinLeft, kButtonWidthPixels);
    CommandExit = MakeButton(this, "CommandExit", QString::fromUtf8(texts::kCommandExitCaption),
                             texts::kCommandExitTooltip, kCommandExitLeft, kButtonWidthPixels);
    connect(CommandMin, &QPushButton::clicked, this, [this] { m_logic.CommandMinClick(); });
    connect(CommandExit, &QPushButton::clicked, this, [this] { m_logic.CommandExitClick(); });

    BuildAddUrlBox();

    TimerOnTop = new QTimer(this);
    TimerOnTop->setObjectName(QStringLiteral("TimerOnTop"));
    TimerOnTop->setInterval(kTimerIntervalMs);
    connect(TimerOnTop, &QTimer::timeout, this, [this] { m_logic.TimerOnTopTick(); });
    TimerWatchOnTop = new QTimer(this);
    TimerWatchOnTop->setObjectName(QStringLiteral("TimerWatchOnTop"));
    TimerWatchOnTop->setInterval(kTimerIntervalMs);
    connect(TimerWatchOnTop, &QTimer::timeout, this, [this] { m_logic.TimerWatchOnTopTick(); });

    // The strip starts narrow, at CommandExit's right edge in pixels, the same value MeasureStrip
    // turns into twips. Start resizes it later from those twips.
    setFixedSize(NarrowRightPixels(m_dpiX), PxY(kStripHeightPixels));
    // Focusing the strip window puts the keyboard in TextMain.
    setFocusProxy(TextMain);
}

// Pictures are built on first use and kept in the cache. An index outside the range returns one
// shared null pixmap, and every returned reference lives as long as the form or that static.
const QPixmap& frmMain::BButton(int index) const {
    static const QPixmap none;
    if (index < 0 || index >= kButtonPictureCount) return none;
    QPixmap& picture = m_buttonPictures[static_cast<std::size_t>(index)];
    if (picture.isNull()) picture = ButtonPicture(index);
    return picture;
}

const QPixmap& frmMain::ImageHelpPics(int index) const {
    static const QPixmap none;
    if (index < 0 || index >= kHelpPictureCount) return none;
    QPixmap& picture = m_helpPictures[static_cast<std::size_t>(index)];
    if (picture.isNull()) picture = HelpPicture(index);
    return picture;
}

void frmMain::SetDesktop(Desktop desktop) {
    // A desktop lacking either function is ignored and the one already held stays.
    if (desktop.managerRunning && desktop.giveKeyboard) m_desktop = std::move(desktop);
}

void frmMain::BuildAddUrlBox() {
    FrameWeb = new QFrame(this);
    FrameWeb->setObjectName(QStringLiteral("FrameWeb"));
    // The frame starts where MeasureStrip's wide width begins adding kFrameWebWidth, scaled the
    // same way. The wide strip therefore ends at the frame's right edge.
    FrameWeb->setGeometry(FrameWebLeftPixels(m_dpiX), 0, PxX(kFrameWebWidth), PxY(kStripHeightPixels));
    // A frame is a control of its own: the mouse over it does not drag the strip.
    FrameWeb->setAttribute(Qt::WA_NoMousePropagation);
    // The frame starts hidden; Start shows it through ShowFrameWeb when the option asks for it.
    FrameWeb->hide();

    auto* caption = new QLabel(QString::fromUtf8(texts::kFrameWebCaption), FrameWeb);
    caption->setObjectName(QStringLiteral("LabelWeb"));
    caption->setGeometry(PxX(kLabelWebLeft), 0, PxX(kLabelWebWidth), PxY(kStripHeightPixels));
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(StripFont(false));

    TextWebUrl = new UrlDropBox(FrameWeb);
    TextWebUrl->setObjectName(QStringLiteral("TextWebUrl"));
    TextWebUrl->setMaxLength(kNoLengthLimit);
    TextWebUrl->setGeometry(PxX(kTextWebUrlLeft), 0, PxX(kTextWebUrlWidth), PxY(kStripHeightPixels));
    TextWebUrl->setStyleSheet(LineEditStyle(QStringLiteral("TextWebUrl"), QStringLiteral("palette(base)")));
    TextWebUrl->setFont(StripFont(false));
    TextWebUrl->setAcceptDrops(true);
    TextWebUrl->installEventFilter(this);
    connect(TextWebUrl, &QLineEdit::textChanged, this, [this] { m_logic.TextWebUrlChange(); });

    auto* nameLabel = new QLabel(QString::fromUtf8(texts::kLabelWebNameCaption), FrameWeb);
    nameLabel->setObjectName(QStringLiteral("LabelWebName"));
    nameLabel->setGeometry(PxX(kLabelWebNameLeft), 0, PxX(kLabelWebNameWidth), PxY(kStripHeightPixels));
    nameLabel->setAlignment(Qt::AlignCenter);
    nameLabel->setFont(StripFont(false));

    TextWebName = new QLineEdit(FrameWeb);
    TextWebName->setObjectName(QStringLiteral("TextWebName"));
    TextWebName->setMaxLength(kNoLengthLimit);
    TextWebName->setGeometry(PxX(kTextWebNameLeft), 0, PxX(kTextWebNameWidth), PxY(kStripHeightPixels));
    TextWebName->setStyleSheet(LineEditStyle(QStringLiteral("TextWebName"), QStringLiteral("palette(base)")));
    TextWebName->setFont(StripFont(false));
    // The name box starts disabled, matching the empty URL.
    TextWebName->setEnabled(false);
    TextWebName->installEventFilter(this);
    connect(TextWebName, &QLineEdit::textChanged, this, [this] { m_logic.TextWebNameChange(); });
    connect(TextWebName, &QLineEdit::returnPressed, this, [this] { m_logic.TextWebNameEnter(); });

    CommandAddWeb = new QPushButton(QString::fromUtf8(texts::kCommandAddWebCaption), FrameWeb);
    CommandAddWeb->setObjectName(QStringLiteral("CommandAddWeb"));
    // Like the strip's buttons, Add never takes the focus, so the keyboard stays in the box being
    // typed in.
    CommandAddWeb->setFocusPolicy(Qt::NoFocus);
    CommandAddWeb->setGeometry(PxX(kCommandAddWebLeft), 0, PxX(kCommandAddWebWidth), PxY(kStripHeightPixels));
    CommandAddWeb->setStyleSheet(PictureButtonStyle(kPictureUp, kPicturePressed, kPictureDisabled) +
                                 QStringLiteral("QPushButton#CommandAddWeb { padding: 0; }"));
    CommandAddWeb->setEnabled(false);
    connect(CommandAddWeb, &QPushButton::clicked, this, [this] { m_logic.CommandAddWebClick(); });

    FrameAddedInfo = new QLabel(QString::fromUtf8(texts::kSiteAddedInfo), FrameWeb);
    FrameAddedInfo->setObjectName(QStringLiteral("FrameAddedInfo"));
    FrameAddedInfo->setGeometry(PxX(kAddedInfoLeft), 0, PxX(kAddedInfoWidth), PxY(kStripHeightPixels));
    FrameAddedInfo->setAlignment(Qt::AlignCenter);
    FrameAddedInfo->setFont(StripFont(false));
    FrameAddedInfo->setStyleSheet(
        QStringLiteral("QLabel#FrameAddedInfo { background: rgb(255, 250, 205); color: rgb(0, 90, 20);"
                       " border: 1px solid rgb(150, 140, 60); }"));
    FrameAddedInfo->setCursor(Qt::PointingHandCursor);
    // A press on the note goes to FrameAddedInfoClick through the event filter, which hides it.
    FrameAddedInfo->installEventFilter(this);
    FrameAddedInfo->hide();
}

std::string TextMainBox::Text() const {
    return m_edit->text().toStdString();
}

void TextMainBox::SetText(const std::string& text) {
    m_edit->setText(QString::fromStdString(text));
}

void TextMainBox::Focus() {
    m_edit->setFocus();
}

void frmMain::TextMainChanged(const QString& text) {
    // The completion's own replacement is a change too; it would only find the same candidate.
    if (m_applyingCompletion) return;
    const auto completed = m_completion.OnChange(text.toStdString());
    if (!completed) return;
    // setText below emits textChanged synchronously, re-entering this method; the flag makes that
    // inner call return at once.
    m_applyingCompletion = true;
    const QString shown = QString::fromStdString(completed->text);
    TextMain->setText(shown);
    // Positions arrive in characters; the line edit counts UTF-16 units.
    const std::string& utf8 = completed->text;
    // For example, in "a😀b" a selection starting at character 3 lies 6 bytes into the UTF-8 text,
    // which is 4 UTF-16 units.
    const auto units = [&](int characters) {
        const auto bytes = CodePointOffset(utf8, static_cast<std::size_t>(characters));
        return static_cast<int>(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(bytes)).size());
    };
    if (completed->selLength > 0) {
        const int start = units(completed->selStart);
        TextMain->setSelection(start, units(completed->selStart + completed->selLength) - start);
    } else {
        TextMain->setCursorPosition(static_cast<int>(shown.size()));
    }
    m_applyingCompletion = false;
}

// Returning true swallows the key. Enter and Escape are consumed. Backspace is reported and still
// reaches the edit, so it deletes. A printable character reaches the edit only when the
// interpreter returns false. Every other key, such as the arrows, reaches the edit unreported.
bool frmMain::HandleTextMainKey(QKeyEvent* key) {
    InstructionKey pressed;
    switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressed.kind = InstructionKey::Kind::Enter;
            m_interpreter.OnKeyPress(pressed);
            return true;
        case Qt::Key_Backspace:
            pressed.kind = InstructionKey::Kind::Backspace;
            m_interpreter.OnKeyPress(pressed);
            return false;
        case Qt::Key_Escape:
            pressed.kind = InstructionKey::Kind::Escape;
            m_interpreter.OnKeyPress(pressed);
            return true;
        default:
            break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    pressed.kind = InstructionKey::Kind::Character;
    pressed.text = text.toStdString();
    return m_interpreter.OnKeyPress(pressed);
}

int frmMain::PxX(int designPixels) const {
    return ScaledPixels(designPixels, m_dpiX);
}

int frmMain::PxY(int designPixels) const {
    return ScaledPixels(designPixels, m_dpiY);
}

QPushButton* frmMain::MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                                 const char* tooltip, int left, int width) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(QString::fromUtf8(tooltip));
    button->setFocusPolicy(Qt::NoFocus);
    // Every button is as high as the strip and sits at its top, placed in design pixels scaled to
    // this screen.
    button->setGeometry(PxX(left), 0, PxX(width), PxY(kStripHeightPixels));
    button->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; border: 1px outset rgb(224, 224, 224); padding: 0; }"
                       "QPushButton:pressed { border-style: inset; }")
            .arg(CssColour(kButtonFace)));
    return button;
}

void frmMain::ShowStrip() {
    // Qt takes a move to where a window that is not yet shown already stands (0, 0, the top left
    // corner) for no move at all, and leaves a window whose place was never set to the window
    // manager, which may put it anywhere (openbox centres it). The window itself is told the
    // place, so it asks for it as the user's.
    if (m_placed) {
        // winId creates the native window, so windowHandle is not null before the first show.
        winId();
        if (QWindow* handle = windowHandle()) handle->setPosition(m_placedPixels);
    }
    show();
    activateWindow();
    TextMain->setFocus();
}

void frmMain::BringForward() {
    // Clearing the flag lets IsMinimized report false, so the watch timer can resume floating
    // after a strip that was only hidden comes back.
    m_hiddenAsMinimized = false;
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    TextMain->setFocus();
}

ScreenMetrics frmMain::Screen() const {
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = TwipsPerPixel(m_dpiX);
    metrics.twipsPerPixelY = TwipsPerPixel(m_dpiY);
    // The whole screen's geometry is used, not its free area. Without a primary screen the sizes
    // keep their defaults.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.widthTwips = PixelsToTwips(screen->geometry().width(), m_dpiX);
        metrics.heightTwips = PixelsToTwips(screen->geometry().height(), m_dpiY);
    }
    return metrics;
}

TwipsPoint frmMain::StripPosition() const {
    // The exact twips last requested are returned while the window stands at the pixels they gave.
    // A twip value that is not a whole number of pixels would otherwise come back changed, and a
    // saved position would drift across runs.
    if (m_placed && pos() == m_placedPixels) return m_placedTwips;
    return {PixelsToTwips(x(), m_dpiX), PixelsToTwips(y(), m_dpiY)};
}

void frmMain::MoveStrip(TwipsPoint position) {
    // The place is recorded before moving, so StripPosition right after finds a match. ShowStrip
    // uses the same pixels for a window not yet shown.
    m_placedPixels = QPoint(TwipsToPixels(position.left, m_dpiX), TwipsToPixels(position.top, m_dpiY));
    m_placedTwips = position;
    m_placed = true;
    move(m_placedPixels);
}

void frmMain::SetStripSize(int widthTwips, int heightTwips) {
    // A fixed size keeps the user and window manager from resizing the strip.
    setFixedSize(TwipsToPixels(widthTwips, m_dpiX), TwipsToPixels(heightTwips, m_dpiY));
}

void frmMain::ShowFrameWeb(bool shown) {
    FrameWeb->setVisible(shown);
}

void frmMain::SetCommandWebPicture(bool boxShown) {
    CommandWeb->setIcon(QIcon(BButton(boxShown ? kPictureWebShown : kPictureWebHidden)));
}

void frmMain::ShowRunButton(bool shown) {
    CommandMenu[BoxIndex(Box::Run)]->setVisible(shown);
}

void frmMain::SetMenuCaption(int index, const std::string& caption) {
    // An index outside the buttons is ignored.
    if (index < 0 || index >= kMenuCount) return;
    CommandMenu[static_cast<std::size_t>(index)]->setText(QString::fromStdString(caption));
}

std::string frmMain::InstructionText() const {
    return TextMain->text().toStdString();
}

void frmMain::SetInstructionText(const std::string& text) {
    TextMain->setText(QString::fromStdString(text));
}

void frmMain::SelectInstructionText() {
    TextMain->selectAll();
}

void frmMain::FocusTextMain() {
    TextMain->setFocus();
    // The keyboard comes back to the strip from a box the user was working in. Qt may still
    // count the strip active while a clicked box that was just hidden held the focus (the
    // server then puts it on the root window, or the window manager on a window of its choice),
    // so the keyboard is asked for whatever Qt believes.
    if (!isVisible() || IsMinimized()) return;
    m_desktop.giveKeyboard(windowHandle());
}

std::string frmMain::WebUrl() const {
    return TextWebUrl->text().toStdString();
}

std::string frmMain::WebName() const {
    return TextWebName->text().toStdString();
}

void frmMain::SetWebUrl(const std::string& text) {
    // The blocker suppresses textChanged until the end of the scope, so no handler runs; callers
    // run TextWebUrlChange or TextWebNameChange themselves.
    const QSignalBlocker quiet(TextWebUrl);
    TextWebUrl->setText(QString::fromStdString(text));
}

void frmMain::SetWebName(const std::string& text) {
    const QSignalBlocker quiet(TextWebName);
    TextWebName->setText(QString::fromStdString(text));
}

void frmMain::EnableWebName(bool enabled) {
    TextWebName->setEnabled(enabled);
}

void frmMain::EnableAddWeb(bool enabled) {
    CommandAddWeb->setEnabled(enabled);
}

void frmMain::FocusWebName() {
    TextWebName->setFocus();
}

void frmMain::ShowAddedInfo(bool shown) {
    FrameAddedInfo->setVisible(shown);
    // Raised so the note is drawn above the Add URL controls it shares the frame with.
    if (shown) FrameAddedInfo->raise();
}

void frmMain::SetTimerOnTop(bool enabled) {
    // Enabling a running timer keeps its rhythm: a tick is never pulled forward by re-enabling.
    if (!enabled) {
        TimerOnTop->stop();
    } else if (!TimerOnTop->isActive()) {
        TimerOnTop->start();
    }
}

void frmMain::SetTimerWatchOnTop(bool enabled) {
    if (!enabled) {
        TimerWatchOnTop->stop();
    } else if (!TimerWatchOnTop->isActive()) {
        TimerWatchOnTop->start();
    }
}

void frmMain::MakeTopmost() {
    // Changing the hint on the window handle (not the widget) keeps the window mapped: no flicker.
    if (QWindow* handle = windowHandle()) {
        // The hint changes only when it differs, so the once-a-second tick costs no more than a
        // raise.
        if (!handle->flags().testFlag(Qt::WindowStaysOnTopHint))
            handle->setFlag(Qt::WindowStaysOnTopHint, true);
    }
    raise();
}

void frmMain::MakeNotTopmost() {
    if (QWindow* handle = windowHandle()) {
        if (handle->flags().testFlag(Qt::WindowStaysOnTopHint))
            handle->setFlag(Qt::WindowStaysOnTopHint, false);
    }
}

void frmMain::StartSystemMove() {
    // The fallback drag is used when there is no native window or the platform refuses the system
    // move. The offset keeps the grab point under the pointer, taken from the last press or move.
    if (QWindow* handle = windowHandle(); handle != nullptr && handle->startSystemMove()) return;
    m_manualDrag = true;
    m_dragOffset = m_lastPointerGlobal - pos();
}

void frmMain::MinimizeStrip() {
    // With a window manager the strip is minimised in the usual way; otherwise it is hidden and
    // flagged.
    if (m_desktop.managerRunning()) {
        showMinimized();
        return;
    }
    // Nobody could iconify the window or give it back: the strip hides instead, and the next
    // start of the program (the running instance's activation) shows it again.
    m_hiddenAsMinimized = true;
    hide();
}

bool frmMain::IsMinimized() const {
    // A strip hidden in place of minimising also counts as minimised, so the watch timer keeps
    // waiting.
    return isMinimized() || m_hiddenAsMinimized;
}

void frmMain::CloseStrip() {
    close();
}

bool frmMain::HandleFunctionKey(const QKeyEvent* key) {
    // Auto-repeated releases are ignored, so a held key acts once. F1 to F12 become 1 to 12
    // because Qt numbers those keys consecutively.
    if (key->isAutoRepeat() || key->key() < Qt::Key_F1 || key->key() > Qt::Key_F12) return false;
    m_logic.FunctionKey(key->key() - Qt::Key_F1 + 1);
    return true;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Function keys act on release in every text box of the strip.
    if ((watched == TextMain || watched == TextWebUrl || watched == TextWebName) &&
        event->type() == QEvent::KeyRelease && HandleFunctionKey(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (watched == TextMain && event->type() == QEvent::KeyPress) {
        return HandleTextMainKey(static_cast<QKeyEvent*>(event));
    }
    // The double click goes to the interpreter and is swallowed, so the edit does not select a
    // word.
    if (watched == TextMain && event->type() == QEvent::MouseButtonDblClick) {
        m_interpreter.OnDoubleClick();
        return true;
    }
    if (watched == FrameAddedInfo && event->type() == QEvent::MouseButtonPress) {
        m_logic.FrameAddedInfoClick();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmMain::keyReleaseEvent(QKeyEvent* event) {
    // Catches function keys released while the focus is on the strip itself rather than in one of
    // its text boxes.
    if (!HandleFunctionKey(event)) QWidget::keyReleaseEvent(event);
}

void frmMain::SurfaceMouse(const QMouseEvent* event, SurfaceEvent kind) {
    m_logic.SurfaceMouse(ButtonBits(event->buttons()), kind);
}

void frmMain::mousePressEvent(QMouseEvent* event) {
    // The pointer is recorded before the logic runs, because StartSystemMove's fallback takes its
    // offset from this press.
    m_lastPointerGlobal = event->globalPosition().toPoint();
    SurfaceMouse(event, SurfaceEvent::Press);
}

void frmMain::mouseMoveEvent(QMouseEvent* event) {
    // A manual drag moves the window directly, bypassing the logic, until the left button alone is
    // no longer held. Those moves leave m_placed stale, so StripPosition then converts the real
    // pixels.
    if (m_manualDrag) {
        if (event->buttons() == Qt::LeftButton) {
            move(event->globalPosition().toPoint() - m_dragOffset);
            return;
        }
        m_manualDrag = false;
    }
    m_lastPointerGlobal = event->globalPosition().toPoint();
    SurfaceMouse(event, SurfaceEvent::Move);
}

void frmMain::mouseReleaseEvent(QMouseEvent* event) {
    // The drag has ended, by the system's move loop or our own: the logic keeps the final place
    // on screen.
    m_manualDrag = false;
    SurfaceMouse(event, SurfaceEvent::Release);
    QWidget::mouseReleaseEvent(event);
}

void frmMain::closeEvent(QCloseEvent* event) {
    event->accept();
    if (m_onClosing) {
        // The handler is taken out before it runs, so a second close event cannot run it again. It
        // receives the position's top first, then its left.
        const auto handler = std::exchange(m_onClosing, nullptr);
        const TwipsPoint position = StripPosition();
        handler(position.top, position.left);
    }
    // Closing the strip by any means ends the program and every other window with it.
    QApplication::quit();
}

}  // namespace orbilo
