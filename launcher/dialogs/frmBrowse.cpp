// The Add To List form's controls, laid out in twips, each forwarding its user's actions to
// BrowseBox and drawing what the rules decide.
#include "dialogs/frmBrowse.h"

#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <limits>

#include "core/Texts.h"

namespace orbilo {

// Draws the lists' icons by row instead of storing one in each item: filling a list of 100,000
// items one by one takes seconds, all at once a few milliseconds.
class RowIcons : public QStyledItemDelegate {
  public:
    // The delegate holds two icons and picks one per row when the row is painted. The Qt parent
    // given here owns the delegate. For the file list the first icon is empty and the count is
    // never set, so every row gets the second icon.
    RowIcons(QIcon first, QIcon rest, QObject* parent)
        : QStyledItemDelegate(parent), m_first(std::move(first)), m_rest(std::move(rest)) {}
    // Rows before this one take the first icon.
    void SetFirstCount(int count) { m_firstCount = count; }

  protected:
    // The items store no icon of their own. Setting HasDecoration makes the style reserve and draw
    // an icon space anyway. Example: after SetFirstCount(3), rows 0 to 2 draw the first icon and
    // row 3 onward the second.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->features |= QStyleOptionViewItem::HasDecoration;
        option->icon = index.row() < m_firstCount ? m_first : m_rest;
        // Matches the 16 by 16 icon size both lists are given, so the rows do not change height.
        option->decorationSize = QSize(16, 16);
    }

  private:
    QIcon m_first;
    QIcon m_rest;
    // At zero no row takes the first icon until SetFirstCount is called.
    int m_firstCount = 0;
};

namespace {

// Inside a frame: a row of controls below its caption.
constexpr int kInnerLeft = 120;
// Leaves room for the frame's caption above the row; kRowHeight is the row's own height.
constexpr int kInnerTop = 240;
// All of these are twips, turned into pixels by Px, PxX and PxY.
constexpr int kRowHeight = 285;

// The lists above the option frames.
constexpr FrameRect kDriveWork{120, 360, 2580, 330};
// Each label is 240 twips high, so its list starts right below it. The folder label ends at 750 +
// 240 = 990, where DirWork begins; likewise the file label's 360 + 240 = 600 is FileWork's top.
constexpr FrameRect kLabelDirWork{120, 750, 2580, 240};
constexpr FrameRect kDirWork{120, 990, 2580, 3090};
constexpr FrameRect kLabelAddSelect{2760, 360, 2520, 240};
constexpr FrameRect kFileWork{2760, 600, 2520, 3480};
// Width of the Add button. The name box is narrowed by this amount plus three inner margins so
// both fit the frame's one row.
constexpr int kAddButtonWidth = 840;

// While picking, PickTick is called about ten times a second.
constexpr int kTimerFindPathMs = 100;

// The Add To List box's height, which the form has until the rules size it.
constexpr int kBrowseBackHeight = kAddCancelTopAddToList + kFrameAddCancelHeight + 120;

// The texts are UTF-8 C strings; this turns them into QString for the controls.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// Light grey for a disabled box or list, as everywhere on this form.
const QString kGreyWhenDisabled = QStringLiteral(":disabled { background: rgb(192, 192, 192); }");

}  // namespace

// Only the reference to the rules is kept here; nothing in them is called until a control is used.
// Closing the box through BoxForm's cancel path ends in the rules' CancelClick.
frmBrowse::frmBrowse(BrowseBox& logic, QWidget* parent)
    : BoxForm(
          "frmBrowse", [&logic] { logic.CancelClick(); }, parent),
      m_logic(logic) {
    // The form's fixed size is that of the Add To List box. OpenBrowse later resizes the back
    // frame to each layout's height.
    setFixedSize(PxX(kBrowseWidth), PxY(kBrowseBackHeight));
}

// Every control is a child of FrameBrowseBack or of one of its frames, placed in twips converted
// to pixels. Each control's user signals are wired to one call on the rules. The event filter is
// installed last, over all the children made here.
void frmBrowse::BuildControls() {
    const int backHeight = kBrowseBackHeight;
    // The caption is only the form's starting title; OpenBrowse replaces it with the layout's
    // backCaption.
    FrameBrowseBack = MakeFrame(this, "FrameBrowseBack",
                                (std::string(texts::kTitleAddToList) + texts::kBackCaptionSuffix).c_str(),
                                {0, 0, kBrowseWidth, backHeight});

    // A 1 by 1 widget that takes focus only by click or by code. FocusPictureNo puts the focus
    // here so that it rests on no visible control.
    PictureNo = new QWidget(FrameBrowseBack);
    PictureNo->setObjectName(QStringLiteral("PictureNo"));
    PictureNo->setGeometry(0, 0, 1, 1);
    PictureNo->setFocusPolicy(Qt::ClickFocus);

    // The rules hear of a drive choice only through activated, which Qt emits for user choices and
    // not for setCurrentIndex.
    DriveWork = new QComboBox(FrameBrowseBack);
    DriveWork->setObjectName(QStringLiteral("DriveWork"));
    DriveWork->setAccessibleName(Text(texts::kCaptionDriveWork));
    DriveWork->setGeometry(Px(kDriveWork));
    // The lambda passes the chosen index to DriveChange.
    connect(DriveWork, &QComboBox::activated, this, [this](int index) { m_logic.DriveChange(index); });

    LabelDirWork = new QLabel(Text(texts::kLabelDirWork), FrameBrowseBack);
    LabelDirWork->setObjectName(QStringLiteral("LabelDirWork"));
    LabelDirWork->setGeometry(Px(kLabelDirWork));
    DirWork = new QListWidget(FrameBrowseBack);
    DirWork->setObjectName(QStringLiteral("DirWork"));
    DirWork->setAccessibleName(Text(texts::kLabelDirWork));
    DirWork->setGeometry(Px(kDirWork));
    // Uniform sizes spare Qt measuring each row, which matters for very long lists.
    DirWork->setUniformItemSizes(true);
    DirWork->setIconSize(QSize(16, 16));
    // The delegate is kept so ShowFolders can set how many rows get the open-folder icon. Its Qt
    // parent is DirWork.
    m_folderIcons = new RowIcons(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 style()->standardIcon(QStyle::SP_DirClosedIcon), DirWork);
    DirWork->setItemDelegate(m_folderIcons);
    LabelDirWork->setBuddy(DirWork);
    // itemActivated comes from a double-click or Enter; the rules get the row number, not the
    // text.
    connect(DirWork, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_logic.FolderChange(DirWork->row(item)); });

    LabelAddSelect = new QLabel(Text(texts::kLabelAddSelect), FrameBrowseBack);
    LabelAddSelect->setObjectName(QStringLiteral("LabelAddSelect"));
    LabelAddSelect->setGeometry(Px(kLabelAddSelect));
    FileWork = new QListWidget(FrameBrowseBack);
    FileWork->setObjectName(QStringLiteral("FileWork"));
    FileWork->setAccessibleName(Text(texts::kLabelAddSelect));
    FileWork->setGeometry(Px(kFileWork));
    FileWork->setUniformItemSizes(true);
    FileWork->setIconSize(QSize(16, 16));
    // Nothing keeps a pointer to this delegate; FileWork owns it as its Qt parent.
    FileWork->setItemDelegate(new RowIcons(QIcon(), style()->standardIcon(QStyle::SP_FileIcon), FileWork));
    // The selector becomes "QListWidget:disabled {...}", so the grey applies only while the list
    // is disabled.
    FileWork->setStyleSheet(QStringLiteral("QListWidget") + kGreyWhenDisabled);
    LabelAddSelect->setBuddy(FileWork);
    // The arrow keys move the selection without sending the keyboard on; a click does.
    connect(FileWork, &QListWidget::currentRowChanged, this,
            [this](int row) { m_logic.FileClick(row, false); });
    // A click that changes the row first raises currentRowChanged, reported as false. The release
    // then reports itemClicked for the same row as true.
    connect(FileWork, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { m_logic.FileClick(FileWork->row(item), true); });
    // A double-click or Enter on a file goes to FileActivate.
    connect(FileWork, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_logic.FileActivate(FileWork->row(item)); });

    FrameBrowseOption =
        MakeFrame(FrameBrowseBack, "FrameBrowseOption", texts::kCaptionBrowseOption, kFrameBrowseOption);
    // The group box's caption is also its accessible name.
    FrameBrowseOption->setAccessibleName(Text(texts::kCaptionBrowseOption));
    // "Folder" needs more room than "Prog." and "File".
    constexpr std::array<int, 3> kOptionLefts = {60, 840, 1500};
    // The buttons sit edge to edge. 60 + 780 = 840, 840 + 660 = 1500, and the last ends at 1500 +
    // 1020 = 2520.
    constexpr std::array<int, 3> kOptionWidths = {780, 660, 1020};
    // All three buttons share one object name; the Index property tells them apart.
    for (std::size_t i = 0; i < OptionBrowse.size(); ++i) {
        OptionBrowse[i] = new QRadioButton(Text(texts::kOptionBrowseCaptions[i]), FrameBrowseOption);
        OptionBrowse[i]->setObjectName(QStringLiteral("OptionBrowse"));
        OptionBrowse[i]->setProperty("Index", static_cast<int>(i));
        OptionBrowse[i]->setGeometry(Px({kOptionLefts[i], kInnerTop, kOptionWidths[i], kRowHeight}));
    }
    // Chosen when the form is made, before the rules hear of any change.
    OptionBrowse[0]->setChecked(true);
    // In a group of radio buttons, toggled fires for the button turning off as well as the one
    // turning on. Only the checked one forwards, so each change reaches OptionChange once.
    for (std::size_t i = 0; i < OptionBrowse.size(); ++i) {
        connect(OptionBrowse[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked) m_logic.OptionChange(static_cast<int>(i));
        });
    }

    // The picture button brings its own caption label, returned through LabelFindPath.
    FrameFindPath = MakeFrame(FrameBrowseBack, "FrameFindPath", texts::kCaptionFindPath, kFrameFindPath);
    FrameFindPath->setAccessibleName(Text(texts::kCaptionFindPath));
    CommandFindPath = MakePictureButton(FrameFindPath, "CommandFindPath", LabelFindPath, "LabelFindPath",
                                        texts::kLabelFindPath);
    CommandFindPath->setAccessibleName(Text(texts::kLabelFindPath));
    // The frame has room for the button only; its instructions come with the pointer and the
    // screen reader.
    const QString howTo = Text(texts::kFindPathHowTo) + QLatin1Char(' ') + Text(texts::kFindPathResult);
    // The same text serves as tooltip and as accessible description.
    CommandFindPath->setToolTip(howTo);
    CommandFindPath->setAccessibleDescription(howTo);
    // The button spans the frame less an inner margin on each side.
    CommandFindPath->setGeometry(
        Px({kInnerLeft, kInnerTop, kFrameFindPath.width - 2 * kInnerLeft, kRowHeight}));
    // The timer exists from the start but runs only between StartPicking and EndPicking.
    TimerFindPath = new QTimer(this);
    TimerFindPath->setObjectName(QStringLiteral("TimerFindPath"));
    TimerFindPath->setInterval(kTimerFindPathMs);
    // Each tick lets the rules look at where the pointer is while the button holds it.
    connect(TimerFindPath, &QTimer::timeout, this, [this] { m_logic.PickTick(); });

    FrameAddPath = MakeFrame(FrameBrowseBack, "FrameAddPath", texts::kCaptionAddPath, kFrameAddPath);
    FrameAddPath->setAccessibleName(Text(texts::kCaptionAddPath));
    // Filled only by SetPathText from the rules.
    TextAddPath = new QLineEdit(FrameAddPath);
    TextAddPath->setObjectName(QStringLiteral("TextAddPath"));
    TextAddPath->setAccessibleName(Text(texts::kCaptionAddPath));
    TextAddPath->setAccessibleDescription(Text(texts::kLabelAddPath));
    // The frame has one row: the label that says not to type stands in the empty box.
    TextAddPath->setPlaceholderText(Text(texts::kLabelAddPath));
    // Qt cuts a line edit's text at 32767 characters unless told otherwise; paths and names of
    // any length are kept whole.
    TextAddPath->setMaxLength(std::numeric_limits<int>::max());
    // The user cannot type in it, but the text can still be selected and copied.
    TextAddPath->setReadOnly(true);
    TextAddPath->setGeometry(Px({kInnerLeft, kInnerTop, kFrameAddPath.width - 2 * kInnerLeft, kRowHeight}));

    FrameAddToList = MakeFrame(FrameBrowseBack, "FrameAddToList", texts::kCaptionAddToList, kFrameAddToList);
    FrameAddToList->setAccessibleName(Text(texts::kCaptionAddToList));
    // Starts disabled; the rules enable it through SetNameEnabled.
    TextAddName = new QLineEdit(FrameAddToList);
    TextAddName->setObjectName(QStringLiteral("TextAddName"));
    TextAddName->setAccessibleName(Text(texts::kCaptionAddToList));
    TextAddName->setMaxLength(std::numeric_limits<int>::max());
    // The width is the frame width less a margin at each end, a gap and the Add button, so the box
    // and the button share one row.
    TextAddName->setGeometry(
        Px({kInnerLeft, kInnerTop, kFrameAddToList.width - 3 * kInnerLeft - kAddButtonWidth, kRowHeight}));
    TextAddName->setEnabled(false);
    TextAddName->setStyleSheet(QStringLiteral("QLineEdit") + kGreyWhenDisabled);
    // textEdited fires only for the user's typing, not for setText. A name set by SetNameText
    // therefore does not come back into NameChange.
    connect(TextAddName, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_logic.NameChange(text.toStdString()); });
    // Enter in the name box goes to NameEnter.
    connect(TextAddName, &QLineEdit::returnPressed, this, [this] { m_logic.NameEnter(); });
    CommandAddOK =
        MakePictureButton(FrameAddToList, "CommandAddOK", LabelAddOK, "LabelAddOK", texts::kCaptionAddOK);
    CommandAddOK->setAccessibleName(Text(texts::kCaptionAddOK));
    // The button stands at the right margin. It starts 30 twips above the row and is 60 taller,
    // overhanging it by 30 at top and bottom.
    CommandAddOK->setGeometry(Px({kFrameAddToList.width - kInnerLeft - kAddButtonWidth, kInnerTop - 30,
                                  kAddButtonWidth, kRowHeight + 60}));
    // Disabled until the rules find something to add.
    CommandAddOK->setEnabled(false);
    connect(CommandAddOK, &QPushButton::clicked, this, [this] { m_logic.AddClick(); });

    // A bare frame holding only the Open button. OpenBrowse shows it as layout.selectVisible says.
    FrameSelect = new QFrame(FrameBrowseBack);
    FrameSelect->setObjectName(QStringLiteral("FrameSelect"));
    FrameSelect->setFrameShape(QFrame::NoFrame);
    FrameSelect->setGeometry(Px(kFrameSelect));
    CommandSelectOK = MakePictureButton(FrameSelect, "CommandSelectOK", LabelSelectOK, "LabelSelectOK",
                                        texts::kCaptionSelectOK);
    CommandSelectOK->setAccessibleName(Text(texts::kCaptionSelectOK));
    CommandSelectOK->setGeometry(0, 0, PxX(kFrameSelect.width), PxY(kFrameSelect.height));
    // Disabled until the rules allow opening.
    CommandSelectOK->setEnabled(false);
    connect(CommandSelectOK, &QPushButton::clicked, this, [this] { m_logic.OpenClick(); });

    // Starts at the Add To List box's cancel row; OpenBrowse moves it to layout.cancelTop.
    FrameAddCancel = new QFrame(FrameBrowseBack);
    FrameAddCancel->setObjectName(QStringLiteral("FrameAddCancel"));
    FrameAddCancel->setFrameShape(QFrame::NoFrame);
    FrameAddCancel->setGeometry(
        Px({kFrameAddCancelLeft, kAddCancelTopAddToList, kFrameAddCancelWidth, kFrameAddCancelHeight}));
    CommandAddCancel = MakePictureButton(FrameAddCancel, "CommandAddCancel", LabelAddCancel, "LabelAddCancel",
                                         texts::kCancel);
    CommandAddCancel->setAccessibleName(Text(texts::kCancel));
    CommandAddCancel->setGeometry(0, 0, PxX(kFrameAddCancelWidth), PxY(kFrameAddCancelHeight));
    // Cancel goes through BoxForm, so the button and the other ways BoxForm offers to close end in
    // the same call.
    connect(CommandAddCancel, &QPushButton::clicked, this, [this] { Cancel(); });

    // Shares its top and height with FrameAddCancel, and OpenBrowse moves both together. It stays
    // hidden until ShowAddedInfo.
    FrameAddedInfo = new QLabel(FrameBrowseBack);
    FrameAddedInfo->setObjectName(QStringLiteral("FrameAddedInfo"));
    FrameAddedInfo->setFrameShape(QFrame::Box);
    FrameAddedInfo->setAlignment(Qt::AlignCenter);
    FrameAddedInfo->setWordWrap(true);
    FrameAddedInfo->setGeometry(
        Px({kBrowseAddedInfoLeft, kAddCancelTopAddToList, kBrowseAddedInfoWidth, kFrameAddCancelHeight}));
    FrameAddedInfo->hide();

    // This must come after every control is made: a child created later would not pass through
    // eventFilter.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

// Each child's events pass here before they reach the child.
bool frmBrowse::eventFilter(QObject* watched, QEvent* event) {
    // A press in any control of an inactive box hands the keyboard over, when a taker was set.
    // Without a taker nothing is asked.
    if (event->type() == QEvent::MouseButtonPress && !isActiveWindow() && m_takeKeyboard) {
        m_takeKeyboard(windowHandle());
    }
    // A disabled button starts no picking, and a release after EndPicking disabled it is not
    // reported.
    if (watched == CommandFindPath && CommandFindPath->isEnabled()) {
        // Picking runs from the press to the real release, wherever the pointer went meanwhile:
        // the button holds the pointer, so the release comes here.
        if (event->type() == QEvent::MouseButtonPress) m_logic.PickPress();
        if (event->type() == QEvent::MouseButtonRelease) m_logic.PickRelease();
    }
    // A click on the shown added-info label goes to the rules.
    if (watched == FrameAddedInfo && event->type() == QEvent::MouseButtonRelease) m_logic.AddedInfoClick();
    // The base class decides whether the event is consumed; the calls above never consume it.
    return BoxForm::eventFilter(watched, event);
}

// The frames are shown and placed first, then the rules fill the controls, and only then is the
// form shown.
void frmBrowse::OpenBrowse(const BrowseLayout& layout) {
    EnsureBuilt();
    FrameBrowseBack->setTitle(QString::fromStdString(layout.backCaption));
    FrameBrowseOption->setVisible(layout.addFramesVisible);
    FrameFindPath->setVisible(layout.addFramesVisible);
    FrameAddPath->setVisible(layout.addFramesVisible);
    FrameAddToList->setVisible(layout.addFramesVisible);
    FrameSelect->setVisible(layout.selectVisible);
    // Only the vertical place changes; the left edge set in BuildControls stays.
    FrameAddCancel->move(FrameAddCancel->x(), PxY(layout.cancelTop));
    FrameAddedInfo->move(FrameAddedInfo->x(), PxY(layout.cancelTop));
    // The back frame takes the layout's height, which may be shorter than the form's starting
    // fixed size.
    FrameBrowseBack->resize(PxX(kBrowseWidth), PxY(layout.height));
    // The lists are read afresh, the option chosen and the boxes emptied by the rules.
    m_logic.Opened(layout.box);
    // The rules have filled the form by now, so it appears already filled.
    ShowPlaced(layout.title, kBrowseWidth, layout.height, layout.left, layout.top);
}

void frmBrowse::ClearBrowseFields() {
    EnsureBuilt();
    // The rules empty the fields themselves and redraw them through this view.
    m_logic.ClearFields();
}

void frmBrowse::HideBrowse() {
    EnsureBuilt();
    // The rules hear of the hiding before the window goes.
    m_logic.Hidden();
    hide();
}

BoxDecorations frmBrowse::Decorations() const {
    // The announced decorations are read from the box's own window, made with its controls.
    const_cast<frmBrowse*>(this)->EnsureBuilt();
    return SeenDecorations();
}

void frmBrowse::MoveBrowse(int left, int top) {
    EnsureBuilt();
    // The pieces are placed without touching what they show.
    PlaceContents(left, top);
}

void frmBrowse::ShowDrives(const std::vector<std::string>& captions, int selected) {
    EnsureBuilt();
    // The blocker keeps clear, addItem and setCurrentIndex from raising any combo box signal. A
    // selected of -1 leaves no drive shown.
    const QSignalBlocker blocker(DriveWork);
    DriveWork->clear();
    for (const std::string& caption : captions) DriveWork->addItem(QString::fromStdString(caption));
    DriveWork->setCurrentIndex(selected);
}

// The open rows must come first in rows, since the delegate gives the open icon to the rows before
// the count. Example: five rows of which the first three are open set the count to 3, so rows 0 to
// 2 draw the open icon.
void frmBrowse::ShowFolders(const std::vector<FolderRow>& rows, int current) {
    EnsureBuilt();
    const QSignalBlocker blocker(DirWork);
    // The open-folder icon marks the way down to the current folder; the names stay bare so
    // that typing a name finds its row.
    int open = 0;
    // Building all names first and adding them with one addItems is the fast fill that RowIcons
    // makes possible.
    QStringList items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const FolderRow& row : rows) {
        if (row.open) ++open;
        items.append(QString::fromStdString(row.text));
    }
    // The count is set before the refill, so the first paint of the new rows uses it.
    m_folderIcons->SetFirstCount(open);
    DirWork->clear();
    DirWork->addItems(items);
    DirWork->setCurrentRow(current);
    // For current -1, item returns null and nothing is scrolled.
    if (QListWidgetItem* item = DirWork->item(current)) DirWork->scrollToItem(item);
}

void frmBrowse::ShowFiles(const std::vector<std::string>& names) {
    EnsureBuilt();
    // The rules ignore the selection changes a refill raises (ResettingFileList).
    QStringList items;
    items.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names) items.append(QString::fromStdString(name));
    FileWork->clear();
    FileWork->addItems(items);
    // Row -1 and a cleared selection leave no file chosen after a refill.
    FileWork->setCurrentRow(-1);
    FileWork->clearSelection();
}

void frmBrowse::SetOption(int index) {
    EnsureBuilt();
    // An index outside 0 to 2 changes nothing.
    if (index < 0 || index >= static_cast<int>(OptionBrowse.size())) return;
    // Signals are blocked on all three buttons, because checking one unchecks another and both
    // would otherwise raise toggled.
    for (QRadioButton* option : OptionBrowse) option->blockSignals(true);
    OptionBrowse[static_cast<std::size_t>(index)]->setChecked(true);
    for (QRadioButton* option : OptionBrowse) option->blockSignals(false);
}

void frmBrowse::SetFileListEnabled(bool enabled) {
    EnsureBuilt();
    FileWork->setEnabled(enabled);
    // The label is greyed with its list.
    LabelAddSelect->setEnabled(enabled);
}

void frmBrowse::SetFindPathEnabled(bool enabled) {
    EnsureBuilt();
    CommandFindPath->setEnabled(enabled);
}

void frmBrowse::SetPathText(const std::string& text) {
    EnsureBuilt();
    TextAddPath->setText(QString::fromStdString(text));
    // With the cursor at 0 a long path shows its start, not its end.
    TextAddPath->setCursorPosition(0);
}

void frmBrowse::SetNameText(const std::string& text) {
    EnsureBuilt();
    // setText raises no textEdited, so NameChange is not called back.
    TextAddName->setText(QString::fromStdString(text));
}

void frmBrowse::SetNameEnabled(bool enabled) {
    EnsureBuilt();
    TextAddName->setEnabled(enabled);
}

void frmBrowse::FocusName() {
    EnsureBuilt();
    // A box never takes the keyboard from another program by itself; once the user works in
    // it, it has the keyboard and the focus moves within it.
    TextAddName->setFocus(Qt::OtherFocusReason);
}

void frmBrowse::FocusPictureNo() {
    EnsureBuilt();
    // Moves the focus to the hidden 1 by 1 widget.
    PictureNo->setFocus(Qt::OtherFocusReason);
}

void frmBrowse::SetAddEnabled(bool enabled) {
    EnsureBuilt();
    // Enables or disables the Add button.
    CommandAddOK->setEnabled(enabled);
}

void frmBrowse::SetOpenEnabled(bool enabled) {
    EnsureBuilt();
    // Enables or disables the Open button.
    CommandSelectOK->setEnabled(enabled);
}

void frmBrowse::ShowAddedInfo(const std::string& text) {
    EnsureBuilt();
    // The text is also the label's accessible name, so a screen reader announces it.
    FrameAddedInfo->setText(QString::fromStdString(text));
    FrameAddedInfo->setAccessibleName(QString::fromStdString(text));
    FrameAddedInfo->show();
}

void frmBrowse::HideAddedInfo() {
    EnsureBuilt();
    FrameAddedInfo->hide();
}

// While the mouse is grabbed, every mouse event goes to the button, which shows the forbidden
// cursor, wherever the pointer is.
void frmBrowse::StartPicking() {
    EnsureBuilt();
    CommandFindPath->grabMouse(QCursor(Qt::ForbiddenCursor));
    // The timer runs until EndPicking stops it.
    TimerFindPath->start();
}

void frmBrowse::EndPicking() {
    EnsureBuilt();
    // The timer stops first, so no PickTick follows the end.
    TimerFindPath->stop();
    // The grab is released only if this button still holds it; a grab held by another widget is
    // left alone.
    if (QWidget::mouseGrabber() == CommandFindPath) CommandFindPath->releaseMouse();
}

}  // namespace orbilo
