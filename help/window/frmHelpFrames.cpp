// The picture frames that carry the topics' own pictures and texts (0 to 4 and 7 to 9); the
// imitations (5, 6 and 10) are built in frmHelp.cpp. Everything here is drawn once: the pages only
// choose which frame is visible and set its caption and, for frame 9, its two labels.
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/HelpTexts.h"
#include "core/TopicTexts.h"
#include "format/MakerInfo.h"
#include "startup/HelpPictures.h"
#include "window/frmHelp.h"

namespace orbilo::help {

namespace {

// Makes every text label of the topic frames as plain text, so no string is read as markup,
// wrapped and pinned top-left. Bold starts from the label's own font, so the family and size it
// takes from its parent stay. Each label gets the same object name, so anything that selects by
// that name reaches them all.
QLabel* Text(QWidget* parent, const char* text, bool bold = false, int indent = 0) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QStringLiteral("LabelIntroText"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A margin, not QLabel's indent, which would also push a top-aligned text down.
    if (indent > 0) label->setContentsMargins(indent, 0, 0, 0);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// Passing the frame to the layout's constructor installs the layout on that frame. The caller only
// adds rows, and only the spacing between rows differs per frame.
QVBoxLayout* Column(QWidget* frame, int spacing) {
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(10, 6, 10, 6);
    column->setSpacing(spacing);
    return column;
}

// A cell of the reference card: one line, never wrapped, so the columns take its width.
QLabel* Cell(QWidget* parent, const char* text, bool bold = false) {
    // Text turns wrapping on, so it is switched back off here after the label is made.
    QLabel* label = Text(parent, text, bold);
    label->setWordWrap(false);
    return label;
}

// The title doubles as the accessible name, so a sub-frame made with an empty title also needs its
// accessible name set by the caller.
QGroupBox* SubFrame(QWidget* parent, const char* title) {
    auto* group = new QGroupBox(QString::fromUtf8(title), parent);
    group->setObjectName(QStringLiteral("FrameIntro8Sub"));
    group->setAccessibleName(QString::fromUtf8(title));
    return group;
}

}  // namespace

// Dereferences FrameIntro[0] to [4] and [7] to [9], so those frames must exist before this runs.
// Each block gives its frame the frame's only layout.
void frmHelp::BuildTopicFrames() {
    // 0: what Orbilo and OrbiloHelp need, and what the portable folder holds.
    {
        QWidget* frame = FrameIntro[0];
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(10, 8, 10, 8);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(4);
        grid->addWidget(Text(frame, texts::kFrame0Launcher, true), 0, 0);
        grid->addWidget(Text(frame, texts::kFrame0Help, true), 0, 1);
        // Row 0 holds the two bold headings. The left list starts below it at row 1.
        int row = 1;
        for (const char* line : texts::kFrame0LauncherNeeds) grid->addWidget(Text(frame, line, false, 6), row++, 0);
        // The right list restarts at row 1, so the two lists run side by side.
        row = 1;
        for (const char* line : texts::kFrame0HelpNeeds) grid->addWidget(Text(frame, line, false, 6), row++, 1);
        // The portable section starts below the left list. With four launcher lines, those take
        // rows 1 to 4 and the portable heading lands on row 5.
        row = static_cast<int>(texts::kFrame0LauncherNeeds.size()) + 1;
        grid->addWidget(Text(frame, texts::kFrame0Portable, true), row++, 0, 1, 2);
        for (const char* line : texts::kFrame0PortableHolds) grid->addWidget(Text(frame, line, false, 6), row++, 0, 1, 2);
        grid->addWidget(Text(frame, texts::kFrame0Install), row++, 0, 1, 2);
        // The stretch row after the last line takes the spare height, which keeps the text at the
        // top.
        grid->setRowStretch(row, 1);
        // With stretches of 3 and 2, the left column gets three fifths of any spare width.
        grid->setColumnStretch(0, 3);
        grid->setColumnStretch(1, 2);
    }
    // 1: the two programs, alone and together.
    {
        QVBoxLayout* column = Column(FrameIntro[1], 3);
        for (std::size_t i = 0; i < texts::kFrame1Lines.size(); ++i) {
            const bool title = i == 0 || i == 2 || i == 5 || i == 8;
            column->addWidget(Text(FrameIntro[1], texts::kFrame1Lines[i], title, title ? 0 : 12));
        }
        column->addStretch(1);
    }
    // 2: setting up on removable media.
    {
        QVBoxLayout* column = Column(FrameIntro[2], 6);
        column->addWidget(Text(FrameIntro[2], texts::kFrame2Title, true));
        column->addWidget(Text(FrameIntro[2], texts::kFrame2SameMachine, false, 12));
        // Steps are indented by 24 pixels, twice the indent of the line above them, so they read
        // as its sub-items.
        for (const char* step : texts::kFrame2Steps) column->addWidget(Text(FrameIntro[2], step, false, 24));
        // The stretch sits before the last text, which pins that text to the foot of the frame.
        column->addStretch(1);
        column->addWidget(Text(FrameIntro[2], texts::kFrame2Bottom));
    }
    // 3: the features.
    {
        QVBoxLayout* column = Column(FrameIntro[3], 7);
        for (const char* line : texts::kFrame3Lines) column->addWidget(Text(FrameIntro[3], line));
        column->addStretch(1);
    }
    // 4: the launcher's Preferences box as it is drawn, with its three options explained.
    {
        auto* row = new QHBoxLayout(FrameIntro[4]);
        row->setContentsMargins(10, 8, 10, 8);
        row->setSpacing(12);
        ImageInFrame = new QLabel(FrameIntro[4]);
        ImageInFrame->setObjectName(QStringLiteral("ImageInFrame"));
        ImageInFrame->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        const QPixmap picture = PreferencesBoxPicture();
        ImageInFrame->setPixmap(picture);
        ImageInFrame->setAccessibleName(QString::fromUtf8(texts::kPreferencesPictureName));
        row->addWidget(ImageInFrame, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* onTop = SubFrame(FrameIntro[4], texts::kFrame4OnTopTitle);
        // Replaces the object name SubFrame set, so this box is not matched with frame 8's
        // sub-frames.
        onTop->setObjectName(QStringLiteral("FrameOnTop"));
        auto* inner = new QVBoxLayout(onTop);
        inner->setSpacing(3);
        for (const char* line : texts::kFrame4OnTop) inner->addWidget(Text(onTop, line));
        column->addWidget(onTop);
        column->addWidget(Text(FrameIntro[4], texts::kFrame4StartTitle, true));
        column->addWidget(Text(FrameIntro[4], texts::kFrame4Start, false, 8));
        column->addWidget(Text(FrameIntro[4], texts::kFrame4AddUrlTitle, true));
        column->addWidget(Text(FrameIntro[4], texts::kFrame4AddUrl, false, 8));
        column->addStretch(1);
        // The text column gets stretch 1, so it takes all width the picture leaves.
        row->addLayout(column, 1);
    }
    // 7: what Codes are.
    {
        QVBoxLayout* column = Column(FrameIntro[7], 6);
        for (std::size_t i = 0; i < texts::kFrame7Lines.size(); ++i)
            column->addWidget(Text(FrameIntro[7], texts::kFrame7Lines[i], false, i >= 6 ? 16 : 0));
        column->addStretch(1);
    }
    // 8: the reference card, the Code characters above and the predefined names below.
    {
        // The whole card fits the frame in a smaller type.
        QFont small = FrameIntro[8]->font();
        // The 7-point font goes onto both sub-frames before their labels are created, so those
        // labels are made in the smaller type.
        small.setPointSize(7);
        QVBoxLayout* column = Column(FrameIntro[8], 2);
        column->setContentsMargins(6, 2, 6, 4);
        // Without a title, the box gets its accessible name from the two heading strings instead.
        FrameIntro8Sub[0] = SubFrame(FrameIntro[8], "");
        FrameIntro8Sub[0]->setFont(small);
        FrameIntro8Sub[0]->setAccessibleName(QStringLiteral("%1 %2").arg(QString::fromUtf8(texts::kFrame8FirstChar),
                                                                         QString::fromUtf8(texts::kFrame8SecondChar)));
        auto* codes = new QGridLayout(FrameIntro8Sub[0]);
        codes->setContentsMargins(6, 2, 6, 2);
        codes->setHorizontalSpacing(4);
        codes->setVerticalSpacing(0);
        // Each heading spans four grid columns. Each table below takes two (key and meaning), so
        // each heading covers two tables' width.
        codes->addWidget(Cell(FrameIntro8Sub[0], texts::kFrame8FirstChar, true), 0, 0, 1, 4);
        codes->addWidget(Cell(FrameIntro8Sub[0], texts::kFrame8SecondChar, true), 0, 4, 1, 4);
        int tableColumn = 0;
        int lowest = 0;
        // Each table fills two grid columns: its underlined caption on row 1, its second caption
        // line on row 2 and its entries from row 3. lowest follows the tallest table: with 5 and 7
        // entries, lowest becomes 10.
        for (const texts::CodeTable& table : texts::kCodeTables) {
            QLabel* caption = Text(FrameIntro8Sub[0], table.caption, true);
            QFont font = caption->font();
            font.setUnderline(true);
            caption->setFont(font);
            codes->addWidget(caption, 1, tableColumn, 1, 2);
            codes->addWidget(Text(FrameIntro8Sub[0], table.captionLine2), 2, tableColumn, 1, 2);
            // Reads table.rows only up to table.count.
            for (int r = 0; r < table.count; ++r) {
                codes->addWidget(Cell(FrameIntro8Sub[0], table.rows[r].key), 3 + r, tableColumn);
                codes->addWidget(Cell(FrameIntro8Sub[0], table.rows[r].meaning), 3 + r, tableColumn + 1);
            }
            lowest = std::max(lowest, 3 + table.count);
            tableColumn += 2;
        }
        // The note goes on the first row below every table and spans all eight columns.
        codes->addWidget(Text(FrameIntro8Sub[0], texts::kTelephoneNote), lowest, 0, 1, 8);
        column->addWidget(FrameIntro8Sub[0]);

        FrameIntro8Sub[1] = SubFrame(FrameIntro[8], "");
        FrameIntro8Sub[1]->setFont(small);
        FrameIntro8Sub[1]->setAccessibleName(QString::fromUtf8(texts::kFrame8SpecialFolders));
        auto* names = new QGridLayout(FrameIntro8Sub[1]);
        names->setContentsMargins(6, 2, 6, 2);
        names->setHorizontalSpacing(8);
        names->setVerticalSpacing(0);
        // Each list in two columns, the first half on the left.
        const auto twoColumns = [&](const auto& list, int firstColumn) {
            const int half = static_cast<int>((list.size() + 1) / 2);
            for (int i = 0; i < static_cast<int>(list.size()); ++i)
                names->addWidget(Cell(FrameIntro8Sub[1], list[static_cast<std::size_t>(i)]), 1 + i % half,
                                 firstColumn + i / half);
        };
        names->addWidget(Cell(FrameIntro8Sub[1], texts::kFrame8SpecialFolders, true), 0, 0, 1, 2);
        twoColumns(texts::kFrame8FolderNames, 0);
        names->addWidget(Cell(FrameIntro8Sub[1], texts::kFrame8ControlPanel, true), 0, 2, 1, 2);
        twoColumns(texts::kFrame8AppletNames, 2);
        // The email and programs entries share column 4. Row 3 stays empty as a gap between them.
        names->addWidget(Cell(FrameIntro8Sub[1], texts::kFrame8Email, true), 0, 4);
        names->addWidget(Cell(FrameIntro8Sub[1], kBugReportAddress), 1, 4);
        names->addWidget(Cell(FrameIntro8Sub[1], kSuggestionsAddress), 2, 4);
        names->addWidget(Cell(FrameIntro8Sub[1], texts::kFrame8Programs, true), 4, 4);
        names->addWidget(Cell(FrameIntro8Sub[1], texts::kFrame8ProgramsText), 5, 4);
        // Row 10, below these entries, takes the spare height, which keeps the names at the top.
        names->setRowStretch(10, 1);
        // Stretch 1 gives the names box the leftover height. The codes box keeps its natural
        // height.
        column->addWidget(FrameIntro8Sub[1], 1);
    }
    // 9: the general picture between the page's two labels.
    {
        QVBoxLayout* column = Column(FrameIntro[9], 8);
        // Both labels start empty and share one object name.
        LabelIntroMe[0] = Text(FrameIntro[9], "");
        LabelIntroMe[0]->setObjectName(QStringLiteral("LabelIntroMe"));
        ImageDefault = new QLabel(FrameIntro[9]);
        ImageDefault->setObjectName(QStringLiteral("ImageDefault"));
        ImageDefault->setPixmap(DefaultUserPicture());
        ImageDefault->setAlignment(Qt::AlignCenter);
        LabelIntroMe[1] = Text(FrameIntro[9], "");
        LabelIntroMe[1]->setObjectName(QStringLiteral("LabelIntroMe"));
        column->addWidget(LabelIntroMe[0]);
        // Stretch 1 lets the centred picture take all height between the two labels.
        column->addWidget(ImageDefault, 1);
        column->addWidget(LabelIntroMe[1]);
    }
}

}  // namespace orbilo::help
