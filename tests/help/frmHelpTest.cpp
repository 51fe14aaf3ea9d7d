// The help window's form: every control a user reaches carries its accessible name, and the
// widgets forward to the logic and draw what it decides.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FakeServices.h"
#include "RecordingHelpUi.h"
#include "startup/HelpPictures.h"
#include "window/frmHelp.h"

namespace orbilo::help::test {
namespace {

using orbilo::test::FakeServices;

struct Fixture {
    Fixture() {
        LoadHelpPictures();
        services.fileSystem.AddDrive("/", 2, "/");
        services.fileSystem.AddFolder("/home/ann");
        services.fileSystem.AddFile("/home/ann/tool.bin");
        ctx.start.OwnFolder = "/home/ann/";
        ctx.start.LauncherPresent = true;
        ctx.start.StartingUp = true;
        window.Load();
        window.Shown();
        form.Render();
    }
    FakeServices services;
    HelpContext ctx;
    RecordingHelpUi ui;
    HelpMessages messages{ctx.start, ctx.message, ui};
    HelpStartup startup{ctx, services.Bind(), messages};
    HelpWindow window{ctx, services.fileSystem, messages, startup};
    bool exited = false;
    frmHelp form{window, [this] { exited = true; }};
};

TEST(frmHelpForm, EveryControlHasAnAccessibleName) {
    Fixture f;
    // Visit every topic so that each imitation has been filled.
    for (int topic : {5, 7}) {
        f.window.OptionTopicClick(topic);
        f.form.Render();
    }
    std::vector<QString> unnamed;
    for (QWidget* widget : f.form.findChildren<QWidget*>()) {
        const bool reached = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QComboBox*>(widget) ||
                             widget == f.form.PictureMain;
        if (!reached) continue;
        if (const auto* line = qobject_cast<QLineEdit*>(widget);
            line && line->parent() == widget->parentWidget() &&
            qobject_cast<QComboBox*>(widget->parentWidget()))
            continue;  // a combo box's own editor
        QString name = widget->accessibleName();
        if (name.isEmpty()) {
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) name = button->text();
        }
        if (name.trimmed().isEmpty()) unnamed.push_back(widget->objectName());
    }
    EXPECT_TRUE(unnamed.empty()) << unnamed.front().toStdString() << " and " << unnamed.size() - 1 << " more";
}

TEST(frmHelpForm, ClicksReachTheLogicAndItsDecisionsAreDrawn) {
    Fixture f;
    f.form.show();
    EXPECT_TRUE(f.form.FrameHelp->isVisibleTo(&f.form));
    EXPECT_TRUE(f.form.CommandActivate->isVisibleTo(&f.form));
    QTest::mouseClick(f.form.CommandMenu[5], Qt::LeftButton);
    EXPECT_EQ(f.form.CommandMenu[5]->text(), "||");
    EXPECT_TRUE(f.form.FrameLaunchHelp->isVisibleTo(&f.form));
    EXPECT_TRUE(f.form.PictureMain->hasFocus() || !f.form.isActiveWindow());

    QTest::mouseClick(f.form.CommandTopic, Qt::LeftButton);
    EXPECT_EQ(f.form.CommandTopic->text(), "Hide Topic");
    EXPECT_TRUE(f.form.FrameTopic->isVisibleTo(&f.form));
    EXPECT_TRUE(f.form.OptionTopic[1]->isChecked());

    QTest::mouseClick(f.form.OptionTopic[5], Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_TRUE(f.form.FrameIntro[5]->isVisibleTo(&f.form));
    EXPECT_FALSE(f.form.TextAddName->isEnabled());
    QTest::mouseClick(f.form.OptionBrowse[2], Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_FALSE(f.form.FileWork->isEnabled());
    EXPECT_EQ(f.form.TextAddPath->text(), "/home/ann");
    QTest::keyClicks(f.form.TextAddName, "home");
    EXPECT_TRUE(f.form.CommandAddOK->isEnabled());
    QTest::keyClick(f.form.TextAddName, Qt::Key_Return);
    EXPECT_TRUE(f.form.FrameAddedInfo->isVisibleTo(&f.form));
    EXPECT_EQ(f.form.TextAddName->text(), "");

    f.form.close();
    EXPECT_TRUE(f.exited);
}

TEST(frmHelpForm, TheUserPictureAndCaptionOrTheDesignedOnes) {
    Fixture f;
    const QString designed = f.form.FrameUser->title();
    f.form.LoadUserPicture("/nonexistent/me.png", "Ann at the sea");
    EXPECT_EQ(f.form.FrameUser->title(), designed);

    const QString path = QDir::temp().filePath(
        QStringLiteral("orbilo-help-user-%1.png").arg(QCoreApplication::applicationPid()));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
    f.form.LoadUserPicture(path.toStdString(), "Ann at the sea");
    QFile::remove(path);
    EXPECT_EQ(f.form.FrameUser->title(), "Ann at the sea");
    const QImage shown = f.form.ImageUser->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
}

}  // namespace
}  // namespace orbilo::help::test
