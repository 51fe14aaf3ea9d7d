// The list form's frames and controls, placed by the main window's rules; every control
// forwards to the boxes' rules and draws what they decide.
#include "dialogs/frmChoose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "core/StripLayout.h"
#include "core/StripPictures.h"
#include "core/Texts.h"
#include "format/MakerInfo.h"

namespace orbilo {
namespace {

// key is joined into control names such as "Frame" + key + "List"; background colours the group
// frame.
struct GroupFrameLook {
    const char* key;  // G in the control names
    Rgb background;
};
// BuildGroup reads entry g for Group g and texts::kGroupFrameCaptions[g] together, so the order
// must match both.
constexpr std::array<GroupFrameLook, 4> kGroupFrames = {{
    {"Prog", {220, 220, 220}},
    {"File", {230, 230, 250}},
    {"Fold", {255, 250, 250}},
    {"Web", {240, 248, 255}},
}};

// Inside a group frame: two rows of a label and a list, the buttons to their right, and the
// rename panel as a third row.
constexpr int kRowHeight = 315;
// Labels start 120 twips in and lists right after them at 120 + 1320 = 1440. The second row starts
// at 600, 45 twips below the first row's end at 240 + 315 = 555.
constexpr FrameRect kLabelName{120, 240, 1320, kRowHeight};
constexpr FrameRect kComboName{1440, 240, 2160, kRowHeight};
constexpr FrameRect kLabelPath{120, 600, 1320, kRowHeight};
constexpr FrameRect kComboPath{1440, 600, 2160, kRowHeight};
// Open starts 120 after the list's end, at 1440 + 2160 + 120 = 3720. Rename starts at 3720 + 900 +
// 120 = 4740. Remove spans both, ending at 3720 + 1920 = 5640 = 4740 + 900.
constexpr FrameRect kButtonOpen{3720, 240, 900, kRowHeight};
constexpr FrameRect kButtonRename{4740, 240, 900, kRowHeight};
constexpr FrameRect kButtonRemove{3720, 600, 1920, kRowHeight};
// The panel sits 60 twips under the second row, at 600 + 315 + 60 = 975. It runs from 120 to 5640,
// the buttons' right edge. The four rects below are relative to it.
constexpr FrameRect kRenamePanel{120, 975, 5520, 375};
// Caption 0 to 1320, text 1320 to 3480, OK 3600 to 4500, Cancel 4620 to 5520, the panel's width.
constexpr FrameRect kRenameCaption{0, 30, 1320, kRowHeight};
constexpr FrameRect kRenameText{1320, 30, 2160, kRowHeight};
constexpr FrameRect kRenameOk{3600, 30, 900, kRowHeight};
constexpr FrameRect kRenameCancel{4620, 30, 900, kRowHeight};

// The Run box: a button and its program's name a row, 240 twips apart.
constexpr int kRunFirstTop = 360;
// Row i's top is 360 + 240i, giving 360, 600, 840 and 1080 for the four rows.
constexpr int kRunStep = 240;
constexpr int kRunButtonLeft = 240;
// The label starts 120 twips after the button's end: 240 + 420 + 120 = 780.
constexpr int kRunButtonWidth = 420;
constexpr int kRunButtonHeight = 225;
constexpr int kRunLabelLeft = 780;

// The Preferences box.
constexpr std::array<int, 3> kOptionTops = {300, 600, 900};
// The three check boxes stand at 300, 600 and 900. The Remember and Shortcut buttons follow at
// 1260 and 1620.
constexpr int kOptionLeft = 240;
constexpr int kOptionWidth = 3360;
constexpr FrameRect kOptionRemember{240, 1260, 3360, 300};
constexpr FrameRect kOptionShortcut{240, 1620, 3360, 300};
// OK runs from 240 to 1860 and Cancel from 1980 to 3600, the same right edge as the rows above.
constexpr FrameRect kOptionOk{240, 1980, 1620, 300};
constexpr FrameRect kOptionCancel{1980, 1980, 1620, 300};

// The Help box.
constexpr FrameRect kImageHelp{120, 240, 1920, 1680};
// The version text stands right of the picture, which ends at 120 + 1920 = 2040.
constexpr FrameRect kLabelHelpVersion{2160, 360, 1440, 255};
constexpr FrameRect kFrameHelpBut{2280, 840, 1200, 780};
constexpr FrameRect kHelpHelp{0, 0, 1200, 330};
// The two buttons are 330 high with 90 between; Web Site ends at 750, inside the 780-high button
// frame.
constexpr FrameRect kHelpWeb{0, 420, 1200, 330};

constexpr FrameRect kImageUser{60, 240, 1320, 1560};

// Qt cuts a line edit's text at 32767 characters unless told otherwise; names are kept whole.
constexpr int kNoLengthLimit = std::numeric_limits<int>::max();

// The label's text doubles as its accessible name; an empty text gives an empty name.
QLabel* MakeLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setAccessibleName(text);
    return label;
}

// A titled frame of the Code List card; nested group boxes need their caption as accessible name.
QGroupBox* CardFrame(const char* caption) {
    // Made without a parent; the layout it is added to gives it one.
    auto* frame = new QGroupBox(QString::fromUtf8(caption));
    frame->setAccessibleName(QString::fromUtf8(caption));
    return frame;
}

// Codes and their meanings, in columns of pairs filled from the top down.
template <std::size_t N>
QGroupBox* CodeTable(const char* caption, const char* note, const std::array<texts::CodeEntry, N>& entries,
                     int columns = 1) {
    // Entries fill a column top to bottom before the next column. rows is the count divided by
    // columns, rounded up. Example: 7 entries in 2 columns give 4 rows, so entry 5 lands in row
    // first + 1, grid column 2.
    QGroupBox* frame = CardFrame(caption);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 0, 4, 1);
    grid->setVerticalSpacing(0);
    grid->setHorizontalSpacing(6);
    int first = 0;
    if (note != nullptr)
        grid->addWidget(MakeLabel(frame, QString::fromUtf8(note)), first++, 0, 1, 2 * columns);
    const int rows = (static_cast<int>(N) + columns - 1) / columns;
    for (std::size_t i = 0; i < N; ++i) {
        const int at = static_cast<int>(i);
        const int row = first + at % rows;
        const int column = 2 * (at / rows);
        grid->addWidget(MakeLabel(frame, QString::fromUtf8(entries[i].code)), row, column);
        grid->addWidget(MakeLabel(frame, QString::fromUtf8(entries[i].meaning)), row, column + 1);
    }
    // The last meaning column takes the spare width, so the pairs stay packed to the left.
    grid->setColumnStretch(2 * columns - 1, 1);
    return frame;
}

template <std::size_t N>
QGroupBox* NameColumns(const char* caption, const std::array<const char*, N>& names, int columns) {
    QGroupBox* frame = CardFrame(caption);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(4, 0, 4, 1);
    grid->setVerticalSpacing(0);
    const int rows = (static_cast<int>(N) + columns - 1) / columns;
    for (std::size_t i = 0; i < N; ++i) {
        const int at = static_cast<int>(i);
        grid->addWidget(MakeLabel(frame, QString::fromUtf8(names[i])), at % rows, at / rows);
    }
    return frame;
}

}  // namespace

int LaunchGroupModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : m_rows;
}

QVariant LaunchGroupModel::data(const QModelIndex& index, int role) const {
    // Rows past the count from the last Reload, and roles other than display, edit and accessible
    // text, give an empty QVariant.
    if (!index.isValid() || index.row() >= m_rows ||
        (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)) {
        return {};
    }
    // One model shows names and the other paths of the same group, chosen by m_column.
    const std::string_view text =
        m_column == Column::Names ? m_group.NameAt(index.row()) : m_group.PathAt(index.row());
    // The text is copied into a QString at once, so the view into the group is not kept.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void LaunchGroupModel::Reload() {
    // Count and revision are read inside the reset, so attached views re-read every row from the
    // group's current state.
    beginResetModel();
    // Records which revision of the group the model was last filled from.
    m_revision = m_group.Revision();
    m_rows = m_group.Count();
    endResetModel();
}

// Only references and the rules are kept; no control is made here.
frmChoose::frmChoose(const AppIdentity& app, const Location& location, const SiblingState& siblings,
                     const UserSettings& user, const LaunchList& launchList, ChooseLogic logic,
                     std::function<void()> onCancel, QWidget* parent)
    : BoxForm("frmChoose", std::move(onCancel), parent),
      m_app(app),
      m_location(location),
      m_siblings(siblings),
      m_user(user),
      m_launchList(launchList),
      m_logic(logic) {
    // The starting height is that of the Preferences frame; OpenChoose resizes the back frame to
    // each layout's height.
    setFixedSize(PxX(kChooseWidth), PxY(kFrameOptions.height));
}

// Every frame is built and then hidden; OpenChoose alone decides which are shown and where.
void frmChoose::BuildControls() {
    FrameChooseBack = new QFrame(this);
    FrameChooseBack->setObjectName(QStringLiteral("FrameChooseBack"));
    FrameChooseBack->setFrameShape(QFrame::NoFrame);

    // One group frame and its controls per entry of GroupFrames, all filled from the launch list.
    for (std::size_t g = 0; g < GroupFrames.size(); ++g) BuildGroup(g, m_launchList);
    BuildRun(m_siblings);
    BuildOptions(m_location);
    BuildHelp(m_app);
    BuildCodeList();

    FrameCancel = new QFrame(FrameChooseBack);
    FrameCancel->setObjectName(QStringLiteral("FrameCancel"));
    FrameCancel->setFrameShape(QFrame::NoFrame);
    FrameCancel->setGeometry(Px({kFrameCancelLeft, 0, kFrameCancelWidth, kFrameCancelHeight}));
    CommandListCancel =
        MakePictureButton(FrameCancel, "CommandListCancel", LabelCancel, "LabelCancel", texts::kCancel);
    CommandListCancel->setAccessibleName(QString::fromUtf8(texts::kCancel));
    CommandListCancel->setGeometry(0, 0, PxX(kFrameCancelWidth), PxY(kFrameCancelHeight));
    connect(CommandListCancel, &QPushButton::clicked, this, [this] { Cancel(); });

    BuildUser(m_user);

    // These frames, like the group frames below, start hidden.
    for (QWidget* frame : {static_cast<QWidget*>(FrameRun), static_cast<QWidget*>(FrameOptions),
                           static_cast<QWidget*>(FrameHelp), static_cast<QWidget*>(FrameCommand),
                           static_cast<QWidget*>(FrameCancel), static_cast<QWidget*>(FrameUser)}) {
        frame->hide();
    }
    for (QGroupBox* frame : GroupFrames) frame->hide();
    // The back frame is sized once all of its children exist.
    FrameChooseBack->setGeometry(0, 0, PxX(kChooseWidth), PxY(kFrameOptions.height));
}

// The label's object name is "Label" followed by the button's. The label pointer stays local, so
// the caption is reached only through the button.
QPushButton* frmChoose::PictureButton(QWidget* parent, const QString& objectName, const char* caption,
                                      const FrameRect& place) {
    QLabel* label = nullptr;
    const QByteArray name = objectName.toLatin1();
    const QByteArray labelName = QByteArrayLiteral("Label") + name;
    QPushButton* button = MakePictureButton(parent, name.constData(), label, labelName.constData(), caption);
    button->setAccessibleName(QString::fromUtf8(caption));
    button->setGeometry(Px(place));
    return button;
}

void frmChoose::BuildGroup(std::size_t g, const LaunchList& launchList) {
    // g doubles as the Group value and as the index into the look, caption and panel tables.
    const auto group = static_cast<Group>(g);
    const QString key = QString::fromLatin1(kGroupFrames[g].key);
    const QString caption = QString::fromUtf8(texts::kGroupFrameCaptions[g]);
    QGroupBox* frame = MakeFrame(FrameChooseBack, ("Frame" + key.toStdString() + "List").c_str(),
                                 texts::kGroupFrameCaptions[g],
                                 {kGroupFrameLeft, kGroupFrameFirstTop, kGroupFrameWidth, kGroupFrameHeight});
    frame->setAccessibleName(caption);
    const Rgb colour = kGroupFrames[g].background;
    // The selector names this frame's object, so the colour does not spread to nested group boxes
    // or other children.
    frame->setStyleSheet(QStringLiteral("QGroupBox#%1 { background: rgb(%2, %3, %4); }")
                             .arg(frame->objectName())
                             .arg(colour.red)
                             .arg(colour.green)
                             .arg(colour.blue));
    GroupFrames[g] = frame;
    GroupControls& c = Groups[g];

    // Builds a label and its list and makes the label the list's buddy. The model is shared in and
    // owned by the form.
    const auto makeList = [&](const char* labelText, const FrameRect& labelPlace, const FrameRect& listPlace,
                              const QString& name, LaunchGroupModel* model) {
        QLabel* label = MakeLabel(frame, QString::fromUtf8(labelText));
        label->setGeometry(Px(labelPlace));
        auto* list = new GroupList(
            [this, group] {
                // Only the names model is checked: RefreshGroup reloads both models together, so
                // it stands for both. When it is stale, the rules are told the group's list
                // changed.
                if (Of(group).names->Stale()) m_logic.list.ListChanged(group);
            },
            frame);
        list->setObjectName(name);
        list->setModel(model);
        list->setAccessibleName(QString::fromUtf8(labelText));
        list->setAccessibleDescription(caption);
        list->setGeometry(Px(listPlace));
        label->setBuddy(list);
        return list;
    };
    // Both models read the same group of the launch list, one per column.
    c.names = new LaunchGroupModel(launchList[group], LaunchGroupModel::Column::Names, this);
    c.paths = new LaunchGroupModel(launchList[group], LaunchGroupModel::Column::Paths, this);
    c.nameList = makeList(texts::kLabelListName, kLabelName, kComboName, "ComboList" + key + "Name", c.names);
    c.pathList = makeList(texts::kLabelListPath, kLabelPath, kComboPath, "ComboList" + key + "Path", c.paths);
    // activated comes from the user's choice only, so SelectItem setting the index does not call
    // back here.
    connect(c.nameList, &QComboBox::activated, this,
            [this, group](int row) { m_logic.list.NameListClick(group, row); });
    connect(c.pathList, &QComboBox::activated, this,
            [this, group](int row) { m_logic.list.PathListClick(group, row); });

    // Object names follow the key, for instance CommandListProgOpen for the Prog group.
    c.open = PictureButton(frame, "CommandList" + key + "Open", texts::kListOpen, kButtonOpen);
    c.rename = PictureButton(frame, "CommandList" + key + "Rename", texts::kListRename, kButtonRename);
    c.remove = PictureButton(frame, "CommandList" + key + "Remove", texts::kListRemove, kButtonRemove);
    connect(c.open, &QPushButton::clicked, this, [this, group] { m_logic.list.OpenClick(group); });
    connect(c.rename, &QPushButton::clicked, this, [this, group] { m_logic.list.RenameClick(group); });
    connect(c.remove, &QPushButton::clicked, this, [this, group] { m_logic.list.RemoveClick(group); });

    const QString panelCaption = QString::fromUtf8(texts::kRenamePanelCaptions[g]);
    c.renamePanel = new QFrame(frame);
    // The panel, its text box and its buttons take names built from the same key.
    c.renamePanel->setObjectName("FrameList" + key + "Rename");
    c.renamePanel->setAccessibleName(panelCaption);
    c.renamePanel->setGeometry(Px(kRenamePanel));
    QLabel* panelLabel = MakeLabel(c.renamePanel, panelCaption);
    panelLabel->setGeometry(Px(kRenameCaption));
    c.renameText = new QLineEdit(c.renamePanel);
    c.renameText->setObjectName("TextList" + key + "Rename");
    c.renameText->setAccessibleName(panelCaption);
    // Without this, Qt would cut a longer name at 32767 characters.
    c.renameText->setMaxLength(kNoLengthLimit);
    c.renameText->setGeometry(Px(kRenameText));
    panelLabel->setBuddy(c.renameText);
    c.renameOk = PictureButton(c.renamePanel, "CommandList" + key + "RenOK", texts::kOk, kRenameOk);
    c.renameCancel =
        PictureButton(c.renamePanel, "CommandList" + key + "RenCancel", texts::kCancel, kRenameCancel);
    // Only the user's typing reaches RenameTextChange; clear and setText do not.
    connect(c.renameText, &QLineEdit::textEdited, this,
            [this, group](const QString& text) { m_logic.list.RenameTextChange(group, text.toStdString()); });
    connect(c.renameText, &QLineEdit::returnPressed, this,
            [this, group] { m_logic.list.RenameEnter(group); });
    connect(c.renameOk, &QPushButton::clicked, this, [this, group] { m_logic.list.RenameOkClick(group); });
    connect(c.renameCancel, &QPushButton::clicked, this,
            [this, group] { m_logic.list.RenameCancelClick(group); });
    // Hidden until ShowRenamePanel opens it.
    c.renamePanel->hide();
}

void frmChoose::BuildRun(const SiblingState& siblings) {
    FrameRun = MakeFrame(FrameChooseBack, "FrameRun", texts::kCaptionRun,
                         {kFrameRunLeft, kFrameRunTop, kFrameRunWidth, FrameRunHeight(siblings.SiblingLast)});
    FrameRun->setAccessibleName(QString::fromUtf8(texts::kCaptionRun));
    // Four rows, as the box was drawn: a fifth sibling or more (the registry has room for nine)
    // is started by its name in the instruction box ("r." completes it), as every sibling can be.
    for (std::size_t i = 0; i < CommandRun.size(); ++i) {
        const int top = kRunFirstTop + kRunStep * static_cast<int>(i);
        // A row is shown only up to SiblingLast and only while a name exists for it. Example:
        // SiblingLast 2 shows rows 0 to 2 and hides row 3; SiblingLast -1 shows none.
        const bool shown = static_cast<int>(i) <= siblings.SiblingLast && i < siblings.SiblingNames.size();
        const QString name = shown ? QString::fromStdString(siblings.SiblingNames[i]) : QString();
        // The button's caption is the program it starts.
        QLabel* face = nullptr;
        // The button's own face label is empty and discarded; LabelRun beside it carries the name.
        CommandRun[i] = MakePictureButton(FrameRun, "CommandRun", face, "CommandRunFace", "");
        CommandRun[i]->setProperty("Index", static_cast<int>(i));
        CommandRun[i]->setAccessibleName(name);
        CommandRun[i]->setGeometry(Px({kRunButtonLeft, top, kRunButtonWidth, kRunButtonHeight}));
        LabelRun[i] = MakeLabel(FrameRun, name);
        LabelRun[i]->setObjectName(QStringLiteral("LabelRun"));
        LabelRun[i]->setProperty("Index", static_cast<int>(i));
        LabelRun[i]->setGeometry(
            Px({kRunLabelLeft, top, kFrameRunWidth - kRunLabelLeft - 120, kRunButtonHeight}));
        LabelRun[i]->setBuddy(CommandRun[i]);
        const int index = static_cast<int>(i);
        // The row index is captured by value for each button.
        connect(CommandRun[i], &QPushButton::clicked, this, [this, index] { m_logic.suite.RunClick(index); });
        CommandRun[i]->setVisible(shown);
        LabelRun[i]->setVisible(shown);
    }
}

void frmChoose::BuildOptions(const Location& location) {
    FrameOptions = MakeFrame(FrameChooseBack, "FrameOptions", texts::kCaptionOptions, kFrameOptions);
    FrameOptions->setAccessibleName(QString::fromUtf8(texts::kCaptionOptions));
    // Every click sends the states of all three boxes, not just the one clicked.
    for (std::size_t k = 0; k < CheckOptionMain.size(); ++k) {
        const QString caption = QString::fromUtf8(texts::kOptionCaptions[k]);
        CheckOptionMain[k] = new QCheckBox(caption, FrameOptions);
        CheckOptionMain[k]->setObjectName(QStringLiteral("CheckOptionMain"));
        CheckOptionMain[k]->setProperty("Index", static_cast<int>(k));
        CheckOptionMain[k]->setAccessibleName(caption.trimmed());
        CheckOptionMain[k]->setGeometry(Px({kOptionLeft, kOptionTops[k], kOptionWidth, kRowHeight}));
        // clicked fires only for the user's clicks. SetOptionChecks calling setChecked therefore
        // does not reach CheckClick.
        connect(CheckOptionMain[k], &QCheckBox::clicked, this,
                [this] { m_logic.preferences.CheckClick(Checks()); });
    }
    // Starting with the session belongs to a computer, not to a stick carried between them.
    CheckOptionMain[0]->setEnabled(!location.RemovableMode);
    CommandOptionRemember =
        PictureButton(FrameOptions, "CommandOptionRemember", texts::kOptionRemember, kOptionRemember);
    CommandOptionShortcut =
        PictureButton(FrameOptions, "CommandOptionShortcut", texts::kOptionShortcut, kOptionShortcut);
    CommandOptionOK = PictureButton(FrameOptions, "CommandOptionOK", texts::kOk, kOptionOk);
    CommandOptionCancel = PictureButton(FrameOptions, "CommandOptionCancel", texts::kCancel, kOptionCancel);
    // Remember starts disabled; the rules enable it, as ReEnableRemember does after a refused add.
    CommandOptionRemember->setEnabled(false);
    // OK starts disabled, as Prepare also sets it.
    CommandOptionOK->setEnabled(false);
    connect(CommandOptionRemember, &QPushButton::clicked, this,
            [this] { m_logic.preferences.RememberClick(); });
    connect(CommandOptionShortcut, &QPushButton::clicked, this,
            [this] { m_logic.preferences.ShortcutClick(); });
    connect(CommandOptionOK, &QPushButton::clicked, this, [this] { m_logic.preferences.OkClick(Checks()); });
    connect(CommandOptionCancel, &QPushButton::clicked, this, [this] { m_logic.preferences.CancelClick(); });
}

void frmChoose::BuildHelp(const AppIdentity& app) {
    // The frame's caption is the program's name.
    FrameHelp = MakeFrame(FrameChooseBack, "FrameHelp", app.programName.c_str(), kFrameHelp);
    FrameHelp->setAccessibleName(QString::fromStdString(app.programName));
    ImageHelp = new QLabel(FrameHelp);
    ImageHelp->setObjectName(QStringLiteral("ImageHelp"));
    ImageHelp->setAccessibleName(QString::fromUtf8(texts::kTitleHelp));
    ImageHelp->setGeometry(Px(kImageHelp));
    // The picture is stretched to fill the label, whatever its own size.
    ImageHelp->setScaledContents(true);
    LabelHelpVersion = MakeLabel(FrameHelp, QString::fromStdString(app.versionText));
    LabelHelpVersion->setObjectName(QStringLiteral("LabelHelpVersion"));
    LabelHelpVersion->setAlignment(Qt::AlignCenter);
    LabelHelpVersion->setGeometry(Px(kLabelHelpVersion));
    FrameHelpBut = new QFrame(FrameHelp);
    FrameHelpBut->setObjectName(QStringLiteral("FrameHelpBut"));
    FrameHelpBut->setGeometry(Px(kFrameHelpBut));
    CommandHelpHelp = PictureButton(FrameHelpBut, "CommandHelpHelp", texts::kHelpHelp, kHelpHelp);
    CommandHelpWeb = PictureButton(FrameHelpBut, "CommandHelpWeb", texts::kHelpWebSite, kHelpWeb);
    // Help and Web Site go to the suite's buttons; closing the box is theirs to decide.
    connect(CommandHelpHelp, &QPushButton::clicked, this, [this] { m_logic.suite.HelpClick(); });
    connect(CommandHelpWeb, &QPushButton::clicked, this, [this] { m_logic.suite.WebSiteClick(); });
}

void frmChoose::BuildCodeList() {
    FrameCommand = MakeFrame(FrameChooseBack, "FrameCommand", texts::kCaptionCommand, kFrameCommand);
    FrameCommand->setAccessibleName(QString::fromUtf8(texts::kCaptionCommand));
    // A reference card: small print, so that the whole card fits its frame.
    FrameCommand->setStyleSheet(QStringLiteral("QLabel, QGroupBox { font-size: 10px; }"));
    // Two columns of tables side by side in row 0, and the predefined names spanning both columns
    // in row 1.
    auto* card = new QGridLayout(FrameCommand);
    card->setContentsMargins(6, 14, 6, 4);
    card->setSpacing(3);

    auto* first = new QVBoxLayout;
    first->setSpacing(1);
    first->addWidget(MakeLabel(FrameCommand, QString::fromUtf8(texts::kCodeFirstCaption)));
    first->addWidget(CodeTable(texts::kCodeItemFrame, nullptr, texts::kCodeItems));
    first->addWidget(
        CodeTable(texts::kCodeSubstituteFrame, texts::kCodeSubstituteBeforeNote, texts::kCodeDomains, 2));
    // The stretch keeps the tables at the top of the column.
    first->addStretch(1);
    card->addLayout(first, 0, 0);

    auto* second = new QVBoxLayout;
    second->setSpacing(1);
    second->addWidget(MakeLabel(FrameCommand, QString::fromUtf8(texts::kCodeSecondCaption)));
    second->addWidget(CodeTable(texts::kCodeTypeFrame, nullptr, texts::kCodeTypes));
    second->addWidget(
        CodeTable(texts::kCodeSubstituteFrame, texts::kCodeSubstituteAfterNote, texts::kCodeSchemes));
    // The two addresses are listed in one column.
    const std::array<const char*, 2> addresses = {kSuggestionsAddress, kBugReportAddress};
    second->addWidget(NameColumns(texts::kCodeMailCaption, addresses, 1));
    const std::array<const char*, 1> siblings = {texts::kCodeSiblingsEntry};
    second->addWidget(NameColumns(texts::kCodeSiblingsCaption, siblings, 1));
    second->addStretch(1);
    card->addLayout(second, 0, 1);

    QGroupBox* predefined = CardFrame(texts::kCodePredefinedCaption);
    auto* lists = new QVBoxLayout(predefined);
    lists->setContentsMargins(4, 0, 4, 2);
    lists->setSpacing(1);
    lists->addWidget(NameColumns(texts::kCodeFoldersCaption, texts::kCodeFolderNames, 4));
    lists->addWidget(NameColumns(texts::kCodePanelsCaption, texts::kCodePanelNames, 4));
    // The predefined names frame spans both card columns.
    card->addWidget(predefined, 1, 0, 1, 2);
}

void frmChoose::BuildUser(const UserSettings& user) {
    FrameUser = MakeFrame(FrameChooseBack, "FrameUser", user.PicCaption.c_str(),
                          {kFrameUserLeft, 0, kFrameUserWidth, kFrameUserHeight});
    FrameUser->setAccessibleName(QString::fromStdString(user.PicCaption));
    ImageUser = new QLabel(FrameUser);
    ImageUser->setObjectName(QStringLiteral("ImageUser"));
    ImageUser->setAccessibleName(QString::fromStdString(user.PicCaption));
    ImageUser->setGeometry(Px(kImageUser));
    ImageUser->setAlignment(Qt::AlignCenter);
    // With no picture file the frame shows its caption over an empty label.
    if (user.UserPic.empty()) return;
    // A file that is no picture (damaged, or of a format this computer cannot read) shows our own
    // picture instead: the frame still stands for the user under their caption.
    QPixmap picture(QString::fromStdString(user.UserPic));
    if (picture.isNull()) picture = DefaultUserPicture();
    // The label's size is already set, so the picture is scaled to it, keeping its proportions.
    ImageUser->setPixmap(picture.scaled(ImageUser->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

OptionChecks frmChoose::Checks() const {
    // The order matches OptionChecks: the Options bits 1, 2 and 4.
    return {CheckOptionMain[0]->isChecked(), CheckOptionMain[1]->isChecked(),
            CheckOptionMain[2]->isChecked()};
}

void frmChoose::OpenChoose(const ChooseLayout& layout) {
    EnsureBuilt();
    for (std::size_t g = 0; g < GroupFrames.size(); ++g) {
        // Group frames move only vertically; their left edge stays as built.
        GroupFrames[g]->move(GroupFrames[g]->x(), PxY(layout.groupTop[g]));
        GroupFrames[g]->setVisible(layout.groupVisible[g]);
    }
    FrameRun->setVisible(layout.runVisible);
    FrameOptions->setVisible(layout.optionsVisible);
    FrameHelp->setVisible(layout.helpVisible);
    FrameCommand->setVisible(layout.commandVisible);
    // The Cancel button's caption and accessible name change with each layout.
    LabelCancel->setText(QString::fromStdString(layout.cancelCaption));
    CommandListCancel->setAccessibleName(QString::fromStdString(layout.cancelCaption));
    FrameCancel->move(FrameCancel->x(), PxY(layout.cancelTop));
    FrameCancel->setVisible(layout.cancelVisible);
    FrameUser->move(FrameUser->x(), PxY(layout.userTop));
    FrameUser->setVisible(layout.userVisible);
    // The back frame takes the layout's height before the form is shown placed.
    FrameChooseBack->resize(PxX(kChooseWidth), PxY(layout.height));
    ShowPlaced(layout.title, kChooseWidth, layout.height, layout.left, layout.top);
}

void frmChoose::HideChoose() {
    EnsureBuilt();
    hide();
}

BoxDecorations frmChoose::Decorations() const {
    // The announced decorations are read from the box's own window, made with its controls.
    const_cast<frmChoose*>(this)->EnsureBuilt();
    return SeenDecorations();
}

void frmChoose::MoveChoose(int left, int top) {
    EnsureBuilt();
    PlaceContents(left, top);
}

void frmChoose::PrepareListBox() {
    EnsureBuilt();
    // The list rules prepare the group boxes themselves and redraw through this view.
    m_logic.list.Prepare();
}

void frmChoose::PrepareOptionsBox(bool startWithWindows, bool alwaysOnTop, bool showAddUrlBoxAtStart,
                                  bool shortcutEnabled) {
    EnsureBuilt();
    // The three bools become the check states in bit order 1, 2, 4.
    m_logic.preferences.Prepare({startWithWindows, alwaysOnTop, showAddUrlBoxAtStart}, shortcutEnabled);
}

void frmChoose::ShowHelpPicture(int index) {
    EnsureBuilt();
    // The picture comes from HelpPicture for the given index.
    ImageHelp->setPixmap(HelpPicture(index));
}

void frmChoose::RefreshGroup(Group group) {
    EnsureBuilt();
    GroupControls& c = Of(group);
    // Both models are reloaded together, which is what lets the stale check look at the names
    // model alone.
    c.names->Reload();
    c.paths->Reload();
}

void frmChoose::SelectItem(Group group, int position) {
    EnsureBuilt();
    GroupControls& c = Of(group);
    // Names and paths are kept on the same row. setCurrentIndex raises no activated, so the rules
    // are not called back.
    c.nameList->setCurrentIndex(position);
    c.pathList->setCurrentIndex(position);
}

void frmChoose::EnableItemButtons(Group group, bool enabled) {
    EnsureBuilt();
    GroupControls& c = Of(group);
    // Open, Remove and Rename are always enabled or disabled together.
    c.open->setEnabled(enabled);
    c.remove->setEnabled(enabled);
    c.rename->setEnabled(enabled);
}

void frmChoose::ShowRenamePanel(Group group, bool shown) {
    EnsureBuilt();
    GroupControls& c = Of(group);
    // The Rename button shows the open-panel picture while the panel is up and the plain one
    // otherwise. The Picture property records which.
    const int face = shown ? kPicturePanelOpen : kPictureUp;
    c.rename->setStyleSheet(PictureButtonStyle(face, kPicturePressed, kPictureDisabled));
    c.rename->setProperty("Picture", face);
    c.renamePanel->setVisible(shown);
    if (shown) {
        // The box was shown without the keyboard; typing a name needs it.
        activateWindow();
        // The focus goes to the text box once the window has the keyboard.
        c.renameText->setFocus();
    }
}

void frmChoose::ClearRenameText(Group group) {
    EnsureBuilt();
    GroupControls& c = Of(group);
    c.renameText->clear();
    // The focus moves only when the panel is showing, so a hidden panel takes no focus.
    if (c.renamePanel->isVisible()) c.renameText->setFocus();
}

void frmChoose::EnableRenameOk(Group group, bool enabled) {
    EnsureBuilt();
    Of(group).renameOk->setEnabled(enabled);
}

void frmChoose::SetOptionChecks(const OptionChecks& checks) {
    EnsureBuilt();
    // setChecked raises no clicked, so the rules are not called back.
    for (std::size_t k = 0; k < CheckOptionMain.size(); ++k) CheckOptionMain[k]->setChecked(checks[k]);
}

void frmChoose::EnableOptionOk(bool enabled) {
    EnsureBuilt();
    CommandOptionOK->setEnabled(enabled);
}

void frmChoose::EnableShortcut(bool enabled) {
    EnsureBuilt();
    // Enables or disables Create Desktop Shortcut.
    CommandOptionShortcut->setEnabled(enabled);
}

void frmChoose::EnableRemember(bool enabled) {
    EnsureBuilt();
    // Remember My Computer is enabled or disabled only as the rules say.
    CommandOptionRemember->setEnabled(enabled);
}

}  // namespace orbilo
