/*
 * Builds every widget of the help window at fixed pixel positions, sends each user event through
 * Act to exactly one HelpWindow call, and then redraws the whole form from HelpWindow::Model().
 * The picture area stacks eleven intro frames on one rectangle, and Render shows only the one that
 * the model's introFrame names. Frames 10, 5 and 6 hold the imitated main window, Add To List box
 * and Open From List box. The m_rendering flag is raised while Render writes the widgets, so that
 * changes the form makes itself are never reported back as user events. Afterwards ApplyFocus
 * moves the keyboard focus to whatever the logic asked for.
 */
#include "window/frmHelp.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "core/HelpTexts.h"
#include "startup/HelpPictures.h"

namespace orbilo::help {

namespace {

// The picture frames share one place in the picture area.
constexpr QRect kPictureArea{240, 8, 544, 340};
// Has the picture area's own size at origin zero, so each intro frame covers the whole area and
// the frames lie exactly on top of one another.
constexpr QRect kIntroFrame{0, 0, 544, 340};
// 1440 twips per inch at 96 pixels per inch gives 15. It turns Go Back's twip offsets into pixels:
// 120 becomes 8 and 60 becomes 4.
constexpr int kTwipsPerPixel = 15;
// What a window manager's frame usually adds around the window: borders and a title bar.
constexpr QSize kFrameAllowance{8, 30};
// Background for a disabled text box or file list, so that it looks like the greyed boxes being
// imitated.
constexpr const char* kGrey = "#c0c0c0";

// Both overloads read their bytes as UTF-8, so the texts and model strings are expected in that
// encoding.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// A frame that reacts to a click on its surface.
class ClickFrame : public QGroupBox {
  public:
    // onClick may stay empty, and mouseReleaseEvent checks it before calling.
    ClickFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}
    std::function<void()> onClick;

  protected:
    // Only a left button release that lands inside the frame counts, so a press that is dragged
    // off the frame and released outside does nothing. The base handler runs in every case.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
        QGroupBox::mouseReleaseEvent(event);
    }
};

// A text box that tells its clicks and double clicks.
class ClickLineEdit : public QLineEdit {
  public:
    explicit ClickLineEdit(QWidget* parent) : QLineEdit(parent) {}
    std::function<void()> onClick;
    std::function<void()> onDoubleClick;

  protected:
    // The base handler runs first, so the box's cursor and selection are settled before the logic
    // is told. Any left release counts, with no test of where it landed.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && onClick) onClick();
    }
    // Qt also delivers a release before and after the double-click event, so TextMainClick runs
    // around each TextMainDoubleClick.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QLineEdit::mouseDoubleClickEvent(event);
        if (onDoubleClick) onDoubleClick();
    }
};

// The picture area: takes the keyboard focus so that no button keeps it.
class PictureArea : public QWidget {
  public:
    // StrongFocus lets this plain widget take focus by click or Tab. That makes it a place where
    // ApplyFocus can park the focus so that no button looks selected.
    explicit PictureArea(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }
};

// Gives the widget back with its own type so that calls can be chained. An empty accessible name
// leaves Qt's default one untouched.
template <typename W>
W* Named(W* widget, const char* name, const QString& accessible = {}) {
    widget->setObjectName(Q(name));
    if (!accessible.isEmpty()) widget->setAccessibleName(accessible);
    return widget;
}

// The caption doubles as the accessible name; callers override it where a tooltip says more.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* button = Named(new QPushButton(caption, parent), name, caption);
    button->setGeometry(geometry);
    return button;
}

// Gives the button picture faces for its normal, pressed and disabled states in place of the
// platform look.
QPushButton* FaceButton(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    QPushButton* button = Button(parent, name, caption, geometry);
    button->setStyleSheet(NavButtonStyle(kFaceNormal, kFacePressed, kFaceDisabled));
    return button;
}

// Labels that live in a layout are passed an empty QRect, and the layout then decides their size.
QLabel* Label(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
              bool wrap = false) {
    auto* label = Named(new QLabel(text, parent), name);
    label->setGeometry(geometry);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& title, const QRect& geometry) {
    auto* group = Named(new QGroupBox(title, parent), name, title);
    group->setGeometry(geometry);
    return group;
}

// Render calls this for every box after every keystroke. Skipping an unchanged value keeps the
// cursor and selection of the box being typed in. The blocker silences textChanged, and textEdited
// never fires for setText.
void SetText(QLineEdit* edit, const std::string& text) {
    const QString value = Q(text);
    if (edit->text() == value) return;
    const QSignalBlocker block(edit);
    edit->setText(value);
}

// A text box that is disabled is also drawn grey, as the imitated boxes are.
void SetEnabledWhite(QLineEdit* edit, bool enabled) {
    // Clearing the style sheet on enable brings back the normal white background.
    edit->setEnabled(enabled);
    edit->setStyleSheet(enabled ? QString() : QStringLiteral("QLineEdit { background: %1; }").arg(Q(kGrey)));
}

// Rebuilds the rows only when the count or any text differs, so an unchanged list keeps its scroll
// position. Signals stay blocked, so choosing the current row here never reaches ListSelect or
// FileWorkClick.
void SetRows(QListWidget* list, const QStringList& rows, int current) {
    const QSignalBlocker block(list);
    bool same = list->count() == rows.size();
    for (int i = 0; same && i < rows.size(); ++i) same = list->item(i)->text() == rows[i];
    if (!same) {
        list->clear();
        list->addItems(rows);
    }
    list->setCurrentRow(current);
    // setCurrentRow(-1) drops the current item but can leave a row highlighted. Clearing the
    // selection makes -1 show no choice at all.
    if (current < 0) list->clearSelection();
}

}  // namespace

frmHelp::frmHelp(HelpWindow& logic, std::function<void()> onExit)
    : m_logic(logic), m_onExit(std::move(onExit)) {
    // The object name is the one the imitated program's main form uses, not the class name.
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(Q(texts::kMainWindowTitle));
    setAccessibleName(Q(texts::kMainWindowTitle));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);
    // The size is fixed, and every geometry below is an absolute pixel rectangle inside this 792
    // by 528 area.
    setFixedSize(792, 528);

    PictureMain = Named(new PictureArea(this), "PictureMain", Q(texts::kMainWindowCaption));
    PictureMain->setGeometry(kPictureArea);
    // Frames 0 to 10 are all created hidden at the same spot. Render makes exactly one of them
    // visible.
    for (int i = 0; i < 11; ++i) {
        auto* frame = Group(PictureMain, "FrameIntro", QString(), kIntroFrame);
        frame->setProperty("index", i);
        FrameIntro[static_cast<std::size_t>(i)] = frame;
        frame->hide();
    }
    // Slots 10, 5 and 6 carry the three working imitations. The builders must run before Render,
    // which reads their widgets.
    BuildMainDemo(FrameIntro[10]);
    BuildAddToList(FrameIntro[5]);
    BuildOpenFromList(FrameIntro[6]);
    BuildTopicFrames();

    BuildLeftColumn();
    BuildDetails();

    CommandTopic = Button(this, "CommandTopic", Q(texts::kShowTopic), QRect(8, 496, 128, 26));
    CommandActivate = Button(this, "CommandActivate", Q(texts::kLabelActivate), QRect(144, 496, 160, 26));
    CommandExit = Button(this, "CommandExit", Q(texts::kExit), QRect(696, 496, 88, 26));
    // Every action button goes through Act, so the logic call, the full redraw and the focus
    // change happen in that order.
    connect(CommandTopic, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandTopicClick(); }); });
    connect(CommandActivate, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandActivateClick(); }); });
    // Exit does not pass through the logic. close() leads to closeEvent, which ends the program.
    connect(CommandExit, &QPushButton::clicked, this, [this] { close(); });

    // With no primary screen the window keeps the position Qt gives it, and only the render step
    // below still runs.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Logical DPI converts pixels to twips. At 96 DPI this is 15, and the max with 1.0 keeps a
        // reported zero from dividing by zero.
        const double twipsPerPixel = 1440.0 / std::max(1.0, screen->logicalDotsPerInch());
        const QRect area = screen->geometry();
        // PlacementFor works in twips. A 1920 by 1080 screen at 96 DPI is passed as 28800 by
        // 16200.
        const WindowPlacement place = PlacementFor(static_cast<int>(area.width() * twipsPerPixel),
                                                   static_cast<int>(area.height() * twipsPerPixel));
        // On the smallest screens the window and its frame stay whole on the screen.
        const QRect free = screen->availableGeometry();
        // Twips go back to pixels from the screen's corner, capped so the window plus
        // kFrameAllowance ends inside the free area. With a free right edge of 1919, left can be
        // at most 1920 - 792 - 8 = 1120.
        const int left = std::min(area.left() + static_cast<int>(place.leftTwips / twipsPerPixel),
                                  free.right() + 1 - width() - kFrameAllowance.width());
        const int top = std::min(area.top() + static_cast<int>(place.topTwips / twipsPerPixel),
                                 free.bottom() + 1 - height() - kFrameAllowance.height());
        // If the free area is smaller than the window, these lower bounds win over the caps above,
        // keeping the top left corner and title bar on screen.
        move(std::max(free.left(), left), std::max(free.top(), top));
    }
    // Draws the model as it stands at construction, so every widget matches the model before the
    // window is ever shown.
    Render();
}

void frmHelp::BuildLeftColumn() {
    FrameTopic = Group(this, "FrameTopic", Q(texts::kFrameTopic), QRect(8, 8, 226, 340));
    // Topic 0 has no visible button, but it is still a radio button in the same group box. When
    // Render checks it for topic 0, Qt's auto-exclusivity clears whichever visible topic was
    // checked.
    OptionTopic[0] = Named(new QRadioButton(FrameTopic), "OptionTopic", Q(texts::kMainWindowCaption));
    OptionTopic[0]->hide();
    for (int i = 1; i < 13; ++i) {
        const QString title = Q(texts::kTopicTitles[static_cast<std::size_t>(i)]);
        auto* option = Named(new QRadioButton(title, FrameTopic), "OptionTopic", title);
        // Rows are 26 pixels apart from y 22. Topic 12 sits at 308 to 330, inside the 340 pixel
        // frame.
        option->setGeometry(8, 22 + (i - 1) * 26, 214, 22);
        OptionTopic[static_cast<std::size_t>(i)] = option;
        // clicked is used rather than toggled, because toggled would also fire when Render checks
        // a button for the model.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { Act([this, i] { m_logic.OptionTopicClick(i); }); });
    }

    // Shares FrameTopic's rectangle, and Render shows exactly one of the two, depending on
    // topicListShown.
    FrameHelp = Group(this, "FrameHelp", Q(texts::kFrameHelp), QRect(8, 8, 226, 340));
    auto* column = new QVBoxLayout(FrameHelp);
    column->setSpacing(5);
    // The first help labels fill slots from 0 in order, and the closing label is put in slot 9 by
    // hand after the two parent labels.
    for (std::size_t i = 0; i < texts::kHelpOnHelpTop.size(); ++i) {
        LabelHelp[i] = Label(FrameHelp, "LabelHelp", Q(texts::kHelpOnHelpTop[i]), QRect(), true);
        column->addWidget(LabelHelp[i]);
    }
    // Render shows the two parent labels only together with the Activate button.
    LabelParent[0] = Label(FrameHelp, "LabelParent", Q(texts::kParentLabel0), QRect(), true);
    LabelParent[1] = Label(FrameHelp, "LabelParent", Q(texts::kParentLabel1), QRect(), true);
    QFont bold = LabelParent[1]->font();
    bold.setBold(true);
    LabelParent[1]->setFont(bold);
    LabelHelp[9] = Label(FrameHelp, "LabelHelp", Q(texts::kHelpOnHelpLast), QRect(), true);
    column->addWidget(LabelParent[0]);
    column->addWidget(LabelParent[1]);
    column->addWidget(LabelHelp[9]);
    column->addStretch(1);
}

void frmHelp::BuildDetails() {
    FrameInfo = Group(this, "FrameInfo", Q(texts::kFrameInfoDefault), QRect(8, 350, 576, 140));
    // A long page scrolls rather than being cut off.
    auto* scroll = Named(new QScrollArea(FrameInfo), "ScrollInfo", Q(texts::kFrameInfoDefault));
    scroll->setGeometry(6, 18, 456, 118);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both the viewport and the label left unfilled, the group box background shows through
    // behind the text.
    scroll->viewport()->setAutoFillBackground(false);
    // Made without a parent; setWidget below puts it into the scroll area, which then owns it.
    LabelInfo = Label(nullptr, "LabelInfo", QString(), QRect(), true);
    LabelInfo->setAttribute(Qt::WA_TranslucentBackground);
    // Plain text keeps topic pages from being read as rich text when they happen to contain angle
    // brackets.
    LabelInfo->setTextFormat(Qt::PlainText);
    LabelInfo->setContentsMargins(4, 0, 4, 0);
    scroll->setWidget(LabelInfo);
    LabelInfo->setAutoFillBackground(false);

    // Each of these plain containers holds a button group, so Render can hide a group with one
    // visibility switch driven by the navigation view.
    FrameHide = Named(new QWidget(FrameInfo), "FrameHide");
    FrameHide->setGeometry(468, 16, 100, 28);
    CommandHide = Button(FrameHide, "CommandHide", Q(texts::kHideTopicButton), QRect(0, 0, 100, 26));
    connect(CommandHide, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandHideClick(); }); });

    FrameRestart = Named(new QWidget(FrameInfo), "FrameRestart");
    FrameRestart->setGeometry(468, 48, 100, 28);
    CommandRestart = Button(FrameRestart, "CommandRestart", Q(texts::kRestartTopic), QRect(0, 0, 100, 26));
    connect(CommandRestart, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandRestartClick(); }); });

    FrameGo = Named(new QWidget(FrameInfo), "FrameGo");
    FrameGo->setGeometry(464, 74, 108, 64);
    ImageGoBack = Named(new QPushButton(FrameGo), "ImageGoBack", Q(texts::kGoBack));
    // Starts at 120 / 15 = 8 pixels. Render moves it to backLeftTwips / 15 on every pass, so the
    // pressed value 60 shifts it left to 4 pixels.
    ImageGoBack->setGeometry(kGoBackLeftTwips / kTwipsPerPixel, 4, 32, 32);
    LabelGoBack = Label(FrameGo, "LabelGoBack", Q(texts::kGoBack), QRect(0, 40, 52, 16));
    LabelGoBack->setAlignment(Qt::AlignCenter);
    ImageGoContinue = Named(new QPushButton(FrameGo), "ImageGoContinue", Q(texts::kContinue));
    ImageGoContinue->setGeometry(64, 4, 32, 32);
    LabelContinue = Label(FrameGo, "LabelContinue", Q(texts::kContinue), QRect(52, 40, 56, 16));
    LabelContinue->setAlignment(Qt::AlignCenter);
    // Qt emits released before clicked, so the logic sees GoBackMouseDown, then GoBackMouseUp,
    // then GoBackClick, and each is followed by its own redraw.
    connect(ImageGoBack, &QPushButton::pressed, this, [this] { Act([this] { m_logic.GoBackMouseDown(); }); });
    connect(ImageGoBack, &QPushButton::released, this, [this] { Act([this] { m_logic.GoBackMouseUp(); }); });
    connect(ImageGoBack, &QPushButton::clicked, this, [this] { Act([this] { m_logic.GoBackClick(); }); });
    connect(ImageGoContinue, &QPushButton::pressed, this,
            [this] { Act([this] { m_logic.ContinueMouseDown(); }); });
    connect(ImageGoContinue, &QPushButton::released, this,
            [this] { Act([this] { m_logic.ContinueMouseUp(); }); });
    connect(ImageGoContinue, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.ContinueClick(); }); });

    FrameUser = Group(this, "FrameUser", Q(texts::kFrameUser), QRect(592, 350, 192, 140));
    ImageUser = Named(new QLabel(FrameUser), "ImageUser", Q(texts::kFrameUser));
    ImageUser->setGeometry(16, 20, 160, 114);
    ImageUser->setAlignment(Qt::AlignCenter);
    // The built-in picture stays until LoadUserPicture is given a file that loads.
    ImageUser->setPixmap(DefaultUserPicture());
}

void frmHelp::BuildMainDemo(QGroupBox* frame) {
    // The strip.
    CommandX = Button(frame, "CommandX", Q(texts::kExitCaption), QRect(8, 22, 22, 24));
    CommandX->setAccessibleName(Q(texts::kExitTip));
    CommandX->setToolTip(Q(texts::kExitTip));
    CommandMin = Button(frame, "CommandMin", Q(texts::kMinCaption), QRect(32, 22, 22, 24));
    CommandMin->setAccessibleName(Q(texts::kMinTip));
    CommandMin->setToolTip(Q(texts::kMinTip));
    // Kept under its own type so the click callbacks can be set, and stored as a plain QLineEdit
    // for the rest of the form.
    auto* textMain = new ClickLineEdit(frame);
    TextMain = Named(static_cast<QLineEdit*>(textMain), "TextMain", Q(texts::kTextMainDemo).trimmed());
    TextMain->setGeometry(58, 22, 250, 24);
    textMain->onClick = [this] { Act([this] { m_logic.TextMainClick(); }); };
    textMain->onDoubleClick = [this] { Act([this] { m_logic.TextMainDoubleClick(); }); };
    // Called directly rather than through Act, so this edit changes the model without a redraw or
    // a focus change after it. textEdited fires only for typing, never for SetText.
    connect(TextMain, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_logic.TextMainChange(text.toStdString()); });
    CommandWeb = Button(frame, "CommandWeb", QString(), QRect(310, 22, 28, 24));
    CommandWeb->setAccessibleName(Q(texts::kWebTip));
    CommandWeb->setToolTip(Q(texts::kWebTip));
    connect(CommandX, &QPushButton::clicked, this, [this] { Act([this] { m_logic.CommandXClick(); }); });
    connect(CommandMin, &QPushButton::clicked, this, [this] { Act([this] { m_logic.CommandMinClick(); }); });
    connect(CommandWeb, &QPushButton::clicked, this, [this] { Act([this] { m_logic.CommandWebClick(); }); });
    // Seven buttons 28 pixels apart from x 340; the last one spans 508 to 534, inside the 544
    // pixel frame.
    for (int i = 0; i < 7; ++i) {
        const auto at = static_cast<std::size_t>(i);
        auto* button =
            Button(frame, "CommandMenu", Q(texts::kMenuCaptions[at]), QRect(340 + i * 28, 22, 26, 24));
        button->setAccessibleName(Q(texts::kMenuTips[at]));
        button->setToolTip(Q(texts::kMenuTips[at]));
        CommandMenu[at] = button;
        connect(button, &QPushButton::clicked, this,
                [this, i] { Act([this, i] { m_logic.CommandMenuClick(i); }); });
    }

    // The legend: a pointer line from each button down to its label, the leftmost shortest.
    const auto pointer = [frame](int x, int bottom, const char* text, bool right) {
        auto* line = new QFrame(frame);
        line->setFrameShape(QFrame::VLine);
        line->setStyleSheet(QStringLiteral("color: #5d6b7a;"));
        line->setGeometry(x, 48, 1, bottom - 48);
        auto* label = Label(frame, "LabelLegend", Q(text),
                            right ? QRect(x + 4, bottom - 8, 220, 14) : QRect(x - 324, bottom - 8, 320, 14));
        label->setAlignment((right ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    };
    pointer(324, 76, texts::kLegend[0], false);
    // The line for each menu button is 12 pixels longer than the one to its left, from 90 down to
    // 162. That stacks the seven labels in separate rows with the leftmost nearest the strip.
    for (int i = 0; i < 7; ++i)
        pointer(353 + i * 28, 90 + i * 12, texts::kLegend[static_cast<std::size_t>(i + 1)], false);
    pointer(43, 62, texts::kLegend[8], true);
    auto* files = Label(frame, "LabelLegend", Q(texts::kLegend[9]), QRect(120, 48, 180, 14));
    files->setAlignment(Qt::AlignCenter);
    Label(frame, "LabelLegend", Q(texts::kLegendExit), QRect(10, 96, 80, 14));

    // The boxes under the strip.
    FrameWeb = Group(frame, "FrameWeb", Q(texts::kAddUrl), QRect(8, 168, 332, 62));
    TextWebUrl = Named(new QLineEdit(FrameWeb), "TextWebUrl", Q(texts::kAddUrl));
    TextWebUrl->setGeometry(8, 16, 316, 20);
    TextWebName = Named(new QLineEdit(FrameWeb), "TextWebName", Q(texts::kLaunchName));
    TextWebName->setGeometry(8, 38, 240, 20);
    TextWebName->setPlaceholderText(Q(texts::kLaunchName));
    CommandAddWeb = Button(FrameWeb, "CommandAddWeb", Q(texts::kAdd), QRect(254, 36, 70, 24));
    connect(TextWebUrl, &QLineEdit::textEdited, this, [this](const QString& text) {
        Act([this, text] { m_logic.TextWebUrlChange(text.toStdString()); });
    });
    connect(TextWebName, &QLineEdit::textEdited, this, [this](const QString& text) {
        Act([this, text] { m_logic.TextWebNameChange(text.toStdString()); });
    });
    connect(TextWebName, &QLineEdit::returnPressed, this,
            [this] { Act([this] { m_logic.TextWebNameEnter(); }); });
    connect(CommandAddWeb, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandAddWebClick(); }); });

    // Kept under its own type only to set onClick. The notice reports a left release anywhere on
    // its surface.
    auto* added = new ClickFrame(Q(texts::kUrlAdded), frame);
    FrameUrlAdded = Named(static_cast<QGroupBox*>(added), "FrameUrlAdded", Q(texts::kUrlAdded));
    FrameUrlAdded->setGeometry(8, 168, 332, 62);
    added->onClick = [this] { Act([this] { m_logic.FrameUrlAddedClick(); }); };

    // FrameRun and FrameLaunchHelp start at the same corner, and the model's flags decide which of
    // them shows.
    FrameRun = Group(frame, "FrameRun", Q(texts::kFrameRun), QRect(344, 168, 192, 56));
    CommandRun1 = Button(FrameRun, "CommandRun1", Q(texts::kRun1), QRect(8, 22, 84, 26));
    CommandRun2 = Button(FrameRun, "CommandRun2", Q(texts::kRun2), QRect(100, 22, 84, 26));
    // Both run buttons make the same logic call.
    connect(CommandRun1, &QPushButton::clicked, this, [this] { Act([this] { m_logic.CommandRunClick(); }); });
    connect(CommandRun2, &QPushButton::clicked, this, [this] { Act([this] { m_logic.CommandRunClick(); }); });

    FrameLaunchHelp = Group(frame, "FrameLaunchHelp", Q(texts::kLauncherName), QRect(344, 168, 192, 166));
    CommandHelpHelp = Button(FrameLaunchHelp, "CommandHelpHelp", Q(texts::kHelpHelp), QRect(8, 22, 84, 26));
    CommandHelpWeb = Button(FrameLaunchHelp, "CommandHelpWeb", Q(texts::kHelpWeb), QRect(100, 22, 84, 26));
    LabelHelpVersion = Label(FrameLaunchHelp, "LabelHelpVersion", QString(), QRect(10, 52, 180, 14));
    ImageHelp = Named(new QLabel(FrameLaunchHelp), "ImageHelp", Q(texts::kHelpHelp));
    ImageHelp->setGeometry(32, 70, 128, 90);
    ImageHelp->setScaledContents(true);
    connect(CommandHelpHelp, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandHelpHelpClick(); }); });
    connect(CommandHelpWeb, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandHelpWebClick(); }); });

    FrameIntro10 = Group(frame, "FrameIntro10", Q(texts::kMainWindowCaption), QRect(8, 232, 332, 106));
    LabelIntro10 = Label(FrameIntro10, "LabelIntro10", QString(), QRect(8, 14, 318, 92), true);
}

void frmHelp::BuildAddToList(QGroupBox* frame) {
    // The three browse options sit 80 pixels apart; their index is the option number passed to
    // OptionBrowseClick.
    for (int i = 0; i < 3; ++i) {
        const QString caption = Q(texts::kBrowseOptions[static_cast<std::size_t>(i)]);
        auto* option = Named(new QRadioButton(caption, frame), "OptionBrowse", caption);
        option->setGeometry(10 + i * 80, 18, 76, 20);
        OptionBrowse[static_cast<std::size_t>(i)] = option;
        connect(option, &QRadioButton::clicked, this,
                [this, i] { Act([this, i] { m_logic.OptionBrowseClick(i); }); });
    }
    DriveWork = Named(new QComboBox(frame), "DriveWork", QStringLiteral("Drive"));
    DriveWork->setGeometry(10, 42, 200, 22);
    DirWork = Named(new QListWidget(frame), "DirWork", QStringLiteral("Folder"));
    DirWork->setGeometry(10, 68, 200, 152);
    LabelAddSelect = Label(frame, "LabelAddSelect", QString(), QRect(218, 46, 170, 16));
    FileWork = Named(new QListWidget(frame), "FileWork", QStringLiteral("File"));
    FileWork->setGeometry(218, 68, 170, 152);
    // activated fires only on a user choice, never for the setCurrentIndex that Render makes.
    connect(DriveWork, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { Act([this, index] { m_logic.DriveWorkChange(index); }); });
    // A folder opens on activation, usually a double click or Enter, not on a single click.
    connect(DirWork, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = DirWork->row(item);
        Act([this, row] { m_logic.DirWorkChange(row); });
    });
    connect(FileWork, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int row = FileWork->row(item);
        Act([this, row] { m_logic.FileWorkClick(row); });
    });
    // This signal also covers moving the current row with the keyboard. The m_rendering check
    // drops rows that Render sets itself.
    connect(FileWork, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_rendering) Act([this, row] { m_logic.FileWorkClick(row); });
    });

    FrameAddPath = Group(frame, "FrameAddPath", QString(), QRect(10, 224, 378, 44));
    TextAddPath = Named(new QLineEdit(FrameAddPath), "TextAddPath");
    TextAddPath->setGeometry(8, 18, 362, 22);
    connect(TextAddPath, &QLineEdit::textEdited, this, [this](const QString& text) {
        Act([this, text] { m_logic.TextAddPathChange(text.toStdString()); });
    });

    FrameAddToList = Group(frame, "FrameAddToList", Q(texts::kFrameAddToList), QRect(10, 272, 290, 50));
    TextAddName = Named(new QLineEdit(FrameAddToList), "TextAddName", Q(texts::kFrameAddToList));
    TextAddName->setGeometry(8, 20, 196, 22);
    CommandAddOK = FaceButton(FrameAddToList, "CommandAddOK", Q(texts::kAdd), QRect(210, 19, 72, 24));
    connect(TextAddName, &QLineEdit::textEdited, this, [this](const QString& text) {
        Act([this, text] { m_logic.TextAddNameChange(text.toStdString()); });
    });
    connect(TextAddName, &QLineEdit::returnPressed, this,
            [this] { Act([this] { m_logic.TextAddNameEnter(); }); });
    connect(CommandAddOK, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandAddOKClick(); }); });

    FrameAddCancel = Group(frame, "FrameAddCancel", Q(texts::kFrameAddCancel), QRect(306, 272, 82, 50));
    CommandAddCancel =
        FaceButton(FrameAddCancel, "CommandAddCancel", Q(texts::kCancel), QRect(6, 19, 70, 24));
    connect(CommandAddCancel, &QPushButton::clicked, this,
            [this] { Act([this] { m_logic.CommandAddCancelClick(); }); });

    FrameFindPath = Group(frame, "FrameFindPath", Q(texts::kFrameFindPath), QRect(394, 18, 146, 250));
    CommandProgramPath =
        FaceButton(FrameFindPath, "CommandProgramPath", Q(texts::kFindProgramPath), QRect(6, 20, 134, 26));
    Label(FrameFindPath, "LabelFindPath", Q(texts::kFindPathText1), QRect(6, 50, 136, 140), true);
    Label(FrameFindPath, "LabelFindPath", Q(texts::kFindPathText2), QRect(6, 194, 136, 52), true);
    // The pressed and released pair reports the button's down state as true and then false, each
    // followed by a redraw.
    connect(CommandProgramPath, &QPushButton::pressed, this,
            [this] { Act([this] { m_logic.CommandProgramPathMouse(true); }); });
    connect(CommandProgramPath, &QPushButton::released, this,
            [this] { Act([this] { m_logic.CommandProgramPathMouse(false); }); });

    // The notice is narrower than its words: they wrap inside it rather than in its caption.
    auto* info = new ClickFrame(QString(), frame);
    FrameAddedInfo = Named(static_cast<QGroupBox*>(info), "FrameAddedInfo", Q(texts::kAddedInfo));
    FrameAddedInfo->setGeometry(394, 272, 146, 50);
    auto* notice = Label(FrameAddedInfo, "LabelAddedInfo", Q(texts::kAddedInfo), QRect(6, 6, 134, 40), true);
    notice->setAlignment(Qt::AlignCenter);
    // The label lets mouse events through, so a click on the text still reaches the frame's
    // onClick.
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    info->onClick = [this] { Act([this] { m_logic.FrameAddedInfoClick(); }); };
}

// Every array below is indexed by group: 0 for programs and 1 for files, the same order the logic
// and RenderOpenFromList use.
void frmHelp::BuildOpenFromList(QGroupBox* frame) {
    const std::array<const char*, 2> captions = {texts::kFrameProgList, texts::kFrameFileList};
    const std::array<const char*, 2> renameCaptions = {texts::kProgRenameCaption, texts::kFileRenameCaption};
    const std::array<const char*, 2> frameNames = {"FrameProgList", "FrameFileList"};
    const std::array<const char*, 2> nameNames = {"ComboListProgName", "ComboListFileName"};
    const std::array<const char*, 2> pathNames = {"ComboListProgPath", "ComboListFilePath"};
    const std::array<const char*, 2> openNames = {"CommandListProgOpen", "CommandListFileOpen"};
    const std::array<const char*, 2> removeNames = {"CommandListProgRemove", "CommandListFileRemove"};
    const std::array<const char*, 2> renameNames = {"CommandListProgRename", "CommandListFileRename"};
    const std::array<const char*, 2> renameFrames = {"FrameListProgRename", "FrameListFileRename"};
    for (int g = 0; g < 2; ++g) {
        const auto at = static_cast<std::size_t>(g);
        // The two groups stand side by side, 270 pixels apart.
        QGroupBox* group = Group(frame, frameNames[at], Q(captions[at]), QRect(8 + g * 270, 18, 262, 210));
        FrameList[at] = group;
        ComboListName[at] = Named(new QListWidget(group), nameNames[at], QStringLiteral("Name"));
        ComboListName[at]->setGeometry(8, 20, 100, 84);
        ComboListPath[at] = Named(new QListWidget(group), pathNames[at], QStringLiteral("Path"));
        ComboListPath[at]->setGeometry(112, 20, 142, 84);
        CommandListOpen[at] = FaceButton(group, openNames[at], Q(texts::kOpen), QRect(8, 110, 58, 24));
        CommandListRemove[at] =
            FaceButton(group, removeNames[at], Q(texts::kRemoveFromList), QRect(70, 110, 116, 24));
        CommandListRename[at] =
            FaceButton(group, renameNames[at], Q(texts::kRename), QRect(190, 110, 64, 24));
        FrameListRename[at] = Group(group, renameFrames[at], Q(renameCaptions[at]), QRect(8, 140, 246, 62));
        TextListRename[at] =
            Named(new QLineEdit(FrameListRename[at]), "TextListRename", Q(renameCaptions[at]));
        TextListRename[at]->setGeometry(8, 18, 230, 20);
        CommandListRenameOK[at] =
            FaceButton(FrameListRename[at], "CommandListRenameOK", Q(texts::kOk), QRect(8, 40, 60, 20));
        CommandListRenameCancel[at] = FaceButton(FrameListRename[at], "CommandListRenameCancel",
                                                 Q(texts::kCancel), QRect(74, 40, 70, 20));

        // The name and path lists show the same rows, so a new row in either one reports the same
        // index to ListSelect. Render then selects that row in both lists.
        connect(ComboListName[at], &QListWidget::currentRowChanged, this, [this, g](int row) {
            if (!m_rendering) Act([this, g, row] { m_logic.ListSelect(g, row); });
        });
        connect(ComboListPath[at], &QListWidget::currentRowChanged, this, [this, g](int row) {
            if (!m_rendering) Act([this, g, row] { m_logic.ListSelect(g, row); });
        });
        connect(CommandListOpen[at], &QPushButton::clicked, this,
                [this, g] { Act([this, g] { m_logic.ListOpenClick(g); }); });
        connect(CommandListRemove[at], &QPushButton::clicked, this,
                [this, g] { Act([this, g] { m_logic.ListRemoveClick(g); }); });
        connect(CommandListRename[at], &QPushButton::clicked, this,
                [this, g] { Act([this, g] { m_logic.ListRenameClick(g); }); });
        // Rename typing goes through Act, so the OK button's enabled state is redrawn after each
        // key.
        connect(TextListRename[at], &QLineEdit::textEdited, this, [this, g](const QString& text) {
            Act([this, g, text] { m_logic.ListRenameTextChange(g, text.toStdString()); });
        });
        connect(TextListRename[at], &QLineEdit::returnPressed, this,
                [this, g] { Act([this, g] { m_logic.ListRenameEnter(g); }); });
        connect(CommandListRenameOK[at], &QPushButton::clicked, this,
                [this, g] { Act([this, g] { m_logic.ListRenameOKClick(g); }); });
        connect(CommandListRenameCancel[at], &QPushButton::clicked, this,
                [this, g] { Act([this, g] { m_logic.ListRenameCancelClick(g); }); });
    }
    // No caption is given; the accessible name carries the first line of the notice instead.
    FrameOpenInfo = Group(frame, "FrameOpenInfo", QString(), QRect(8, 232, 528, 84));
    FrameOpenInfo->setAccessibleName(Q(texts::kOpenInfo1));
    Label(FrameOpenInfo, "LabelOpenInfo", Q(texts::kOpenInfo1), QRect(8, 10, 512, 34), true);
    Label(FrameOpenInfo, "LabelOpenInfo", Q(texts::kOpenInfo2), QRect(8, 48, 512, 30), true);
    Label(frame, "LabelOpenUnder", Q(texts::kOpenUnder), QRect(8, 318, 528, 16));
}

void frmHelp::Act(const std::function<void()>& call) {
    // Widget changes made during Render can still emit signals, and this guard drops them, so a
    // redraw never turns into a new logic call.
    if (m_rendering) return;
    call();
    Render();
    // Focus comes after the redraw, because a widget that is still hidden or disabled cannot take
    // the focus.
    ApplyFocus();
}

void frmHelp::ApplyFocus() {
    // Called once after each action, and every case moves the focus to one fixed widget.
    switch (m_logic.TakeFocusRequest()) {
        case FocusRequest::None:
            break;
        case FocusRequest::PictureMain:
            PictureMain->setFocus();
            break;
        case FocusRequest::TextAddName:
            TextAddName->setFocus();
            break;
        case FocusRequest::ProgRename:
            TextListRename[0]->setFocus();
            break;
        case FocusRequest::FileRename:
            TextListRename[1]->setFocus();
            break;
    }
}

void frmHelp::BringForward() {
    // A minimised window is first restored to its normal size, then shown, raised and activated so
    // it comes to the front.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void frmHelp::LoadUserPicture(const std::string& file, const std::string& caption) {
    // An empty name or a file that does not load as an image leaves the current picture and
    // caption as they are.
    if (file.empty()) return;
    QPixmap picture(Q(file));
    if (picture.isNull()) return;
    // Scales the picture to fit the label's 160 by 114 box while keeping its proportions, so one
    // side may fall short.
    ImageUser->setPixmap(picture.scaled(ImageUser->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    FrameUser->setTitle(Q(caption));
    FrameUser->setAccessibleName(Q(caption));
    ImageUser->setAccessibleName(Q(caption));
}

void frmHelp::Render() {
    // The flag stays raised until the last sub-render has finished, covering every signal the
    // updates below may trigger.
    m_rendering = true;
    const WindowModel& model = m_logic.Model();
    FrameTopic->setVisible(model.topicListShown);
    FrameHelp->setVisible(!model.topicListShown);
    {
        // selectedTopic indexes OptionTopic directly. Checking one button unchecks the others, and
        // 0 checks the hidden button, which leaves no visible topic checked.
        QRadioButton* option = OptionTopic[static_cast<std::size_t>(model.selectedTopic)];
        const QSignalBlocker block(option);
        option->setChecked(true);
    }
    CommandTopic->setText(Q(model.labelTopic));
    CommandTopic->setAccessibleName(Q(model.labelTopic));
    const bool activate = model.activateVisible;
    CommandActivate->setVisible(activate);
    LabelParent[0]->setVisible(activate);
    LabelParent[1]->setVisible(activate);

    // Exactly one frame ends up visible, so introFrame must be from 0 to 10.
    for (int i = 0; i < 11; ++i) FrameIntro[static_cast<std::size_t>(i)]->setVisible(i == model.introFrame);
    QGroupBox* visible = FrameIntro[static_cast<std::size_t>(model.introFrame)];
    visible->setTitle(Q(model.introCaption));
    visible->setAccessibleName(Q(model.introCaption));
    PictureMain->setAccessibleName(Q(model.introCaption));
    LabelIntroMe[0]->setText(Q(model.introMeUpper));
    LabelIntroMe[1]->setText(Q(model.introMeLower));
    // An empty line of text hides its label completely instead of leaving a blank row.
    LabelIntroMe[0]->setVisible(!model.introMeUpper.empty());
    LabelIntroMe[1]->setVisible(!model.introMeLower.empty());
    FrameInfo->setTitle(Q(model.infoCaption));
    FrameInfo->setAccessibleName(Q(model.infoCaption));
    LabelInfo->setText(Q(model.infoText));

    const NavigationView& nav = model.navigation;
    FrameHide->setVisible(nav.hideVisible);
    FrameRestart->setVisible(nav.restartVisible);
    FrameGo->setVisible(nav.frameGoVisible);
    ImageGoBack->setEnabled(nav.backEnabled);
    ImageGoContinue->setEnabled(nav.continueEnabled);
    ImageGoBack->setStyleSheet(FixedFaceStyle(BackFacePath(model.backFace)));
    ImageGoContinue->setStyleSheet(FixedFaceStyle(ForwardFacePath(model.continueFace)));
    // Only x follows the model. For example, backLeftTwips 60 puts the button at 60 / 15 = 4
    // pixels and keeps its y.
    ImageGoBack->move(model.backLeftTwips / kTwipsPerPixel, ImageGoBack->y());

    RenderMainDemo();
    RenderAddToList();
    RenderOpenFromList();
    m_rendering = false;
}

void frmHelp::RenderMainDemo() {
    const MainDemoModel& main = m_logic.Model().main;
    for (std::size_t i = 0; i < CommandMenu.size(); ++i) CommandMenu[i]->setText(Q(main.menuCaptions[i]));
    CommandWeb->setIcon(QIcon(ButtonFacePath(main.webFace)));
    // The picture faces are set only once the demo is dressed. The run and help buttons use the
    // normal face for their disabled state too, so they look the same when disabled.
    if (main.dressed) {
        CommandAddWeb->setStyleSheet(NavButtonStyle(kFaceNormal, kFacePressed, kFaceDisabled));
        const QString face = NavButtonStyle(kFaceNormal, kFacePressed, kFaceNormal);
        for (QPushButton* button : {CommandRun1, CommandRun2, CommandHelpHelp, CommandHelpWeb})
            button->setStyleSheet(face);
        CommandWeb->setStyleSheet(
            QStringLiteral("QPushButton:pressed { border-image: url(%1); }").arg(ButtonFacePath(1)));
    }
    LabelHelpVersion->setText(Q(main.versionText));
    SetText(TextMain, main.textMain);
    SetText(TextWebUrl, main.textWebUrl);
    SetText(TextWebName, main.textWebName);
    SetEnabledWhite(TextWebName, main.webNameEnabled);
    CommandAddWeb->setEnabled(main.addWebEnabled);
    // The two frames share one rectangle, so FrameWeb shows only when its flag is set and the
    // added notice is not.
    FrameWeb->setVisible(main.frameWebVisible && !main.frameUrlAddedVisible);
    FrameUrlAdded->setVisible(main.frameUrlAddedVisible);
    FrameRun->setVisible(main.frameRunVisible);
    FrameLaunchHelp->setVisible(main.frameLaunchHelpVisible);
    FrameIntro10->setVisible(main.frameIntro10Visible);
    LabelIntro10->setText(Q(main.labelIntro10));
    ImageHelp->setPixmap(HelpBoxPicture(main.helpPicture));
}

void frmHelp::RenderAddToList() {
    const BrowseModel& browse = m_logic.Model().browse;
    {
        QRadioButton* option = OptionBrowse[static_cast<std::size_t>(browse.option)];
        const QSignalBlocker block(option);
        option->setChecked(true);
    }
    {
        // The drive list is rebuilt only when a name differs. It stays silenced, so setting the
        // index does not count as a user choice, and -1 leaves no drive shown.
        const QSignalBlocker block(DriveWork);
        QStringList names;
        for (const BrowseVolume& volume : browse.drives) names << Q(volume.name);
        bool same = DriveWork->count() == names.size();
        for (int i = 0; same && i < names.size(); ++i) same = DriveWork->itemText(i) == names[i];
        if (!same) {
            DriveWork->clear();
            DriveWork->addItems(names);
        }
        DriveWork->setCurrentIndex(browse.drive);
    }
    QStringList folders;
    // Each depth level indents by two spaces, so a folder at depth 3 is drawn with six leading
    // spaces.
    for (const FolderRow& row : browse.folders)
        folders << QString(row.depth * 2, QLatin1Char(' ')) + Q(row.label);
    SetRows(DirWork, folders, browse.folderRow);
    QStringList files;
    for (const std::string& file : browse.files) files << Q(file);
    SetRows(FileWork, files, browse.file);
    FileWork->setEnabled(browse.fileListEnabled);
    FileWork->setStyleSheet(
        browse.fileListEnabled ? QString() : QStringLiteral("QListWidget { background: %1; }").arg(Q(kGrey)));
    CommandProgramPath->setEnabled(browse.programPathEnabled);
    LabelAddSelect->setText(Q(browse.labelAddSelect));
    FrameAddPath->setTitle(Q(browse.addPathCaption));
    FrameAddPath->setAccessibleName(Q(browse.addPathCaption));
    TextAddPath->setAccessibleName(Q(browse.addPathCaption));
    SetText(TextAddPath, browse.textAddPath);
    SetText(TextAddName, browse.textAddName);
    SetEnabledWhite(TextAddName, browse.nameEnabled);
    CommandAddOK->setEnabled(browse.addOkEnabled);
    FrameAddedInfo->setVisible(browse.addedInfoVisible);
    // The cursor is set on the whole form, not only on the program path button.
    if (browse.noDropPointer) {
        setCursor(Qt::ForbiddenCursor);
    } else {
        unsetCursor();
    }
}

void frmHelp::RenderOpenFromList() {
    const WindowModel& model = m_logic.Model();
    const HelpContext& ctx = m_logic.Context();
    // Rows and their selection come from the context's demo lists, while the button states come
    // from the model. Both lists of a group use the same selected index.
    const std::array<const OpenListGroup*, 2> groups = {&ctx.demo.programs, &ctx.demo.files};
    for (std::size_t g = 0; g < 2; ++g) {
        const OpenListGroup& lists = *groups[g];
        const ListGroupModel& group = model.openList.groups[g];
        QStringList names;
        QStringList paths;
        for (const std::string& name : lists.names) names << Q(name);
        for (const std::string& path : lists.paths) paths << Q(path);
        SetRows(ComboListName[g], names, lists.selected);
        SetRows(ComboListPath[g], paths, lists.selected);
        CommandListOpen[g]->setEnabled(group.buttonsEnabled);
        CommandListRemove[g]->setEnabled(group.buttonsEnabled);
        CommandListRename[g]->setEnabled(group.buttonsEnabled);
        // Only the normal face of Rename follows the model; its pressed and disabled faces stay
        // fixed.
        CommandListRename[g]->setStyleSheet(NavButtonStyle(group.renameFace, kFacePressed, kFaceDisabled));
        FrameListRename[g]->setVisible(lists.renameOpen);
        SetText(TextListRename[g], group.renameText);
        CommandListRenameOK[g]->setEnabled(group.renameOkEnabled);
    }
    FrameOpenInfo->setVisible(model.openList.openInfoVisible);
}

void frmHelp::closeEvent(QCloseEvent* event) {
    // Nothing is stored at exit: closing ends the program at once.
    event->accept();
    // When an exit callback was given, it runs after the event is accepted.
    if (m_onExit) m_onExit();
}

}  // namespace orbilo::help
