// The Launch List loads while the strip is already up: whatever is typed meanwhile must be
// answered exactly as if the list had been there first.
#include "app/BackgroundLoad.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <future>
#include <string>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "app/LauncherWindows.h"

namespace orbilo::test {
namespace {

// The strip with its wiring over fake services, as the program builds it.
struct StripWorld : FakeServices {
    StripWorld() {
        ctx.app.programName = "Orbilo";
        ctx.app.IdleText = "Orbilo";
        ctx.user.NickName = "Ann";
        windows.window.Start();
        windows.strip.ShowStrip();
    }
    static void Load(LaunchList& list) {
        list[Group::Program].AppendLoaded("notes", "/opt/notes");
        list[Group::Program].AppendLoaded("notepad", "/opt/notepad");
        list[Group::Web].AppendLoaded("news", "https://news.example/");
    }
    struct Box {
        std::string text;
        std::string selected;
        int picked;
        bool operator==(const Box&) const = default;
    };
    Box Seen() {
        QLineEdit* box = windows.strip.TextMain;
        return {box->text().toStdString(), box->selectedText().toStdString(), ctx.interpreter.PickedItem};
    }

    Context ctx;
    Services services = Bind();
    RecordingMessageUi ui;
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui};
    LauncherWindows windows{ctx, services, messages, [](int, int) {}};
};

// Each sequence typed into a strip whose list loaded first, and into one whose list was still
// loading: the box, its selection and the chosen item must end the same.
TEST(BackgroundLoadKeys, KeysTypedDuringTheLoadAreAnsweredAsIfTheListCameFirst) {
    const char* const sequences[] = {"p-nop", "p-no\bx", "w-ne", "P-NO"};
    for (const std::string keys : sequences) {
        SCOPED_TRACE(keys);
        const auto type = [&keys](QLineEdit* box) {
            for (const char c : keys) {
                if (c == '\b') {
                    QTest::keyClick(box, Qt::Key_Backspace);
                } else {
                    QTest::keyClicks(box, QString(QChar(c)));
                }
            }
        };

        StripWorld first;
        StripWorld::Load(first.ctx.launchList);
        type(first.windows.strip.TextMain);
        const auto expected = first.Seen();
        ASSERT_FALSE(expected.text.empty());

        StripWorld late;
        std::promise<void> mayLoad;
        std::shared_future<void> allowed = mayLoad.get_future().share();
        BackgroundLoad load(
            [&late, allowed] {
                allowed.wait();
                StripWorld::Load(late.ctx.launchList);
            },
            [&late] { late.windows.completion.Prepare(); },
            [&late](QObject* receiver) {
                auto* widget = qobject_cast<QWidget*>(receiver);
                return widget != nullptr && widget->window() == &late.windows.strip;
            });
        const auto untouched = late.Seen();
        type(late.windows.strip.TextMain);
        // Nothing reached the box while the list was loading.
        EXPECT_EQ(late.Seen(), untouched);
        mayLoad.set_value();
        ASSERT_TRUE(QTest::qWaitFor([&load] { return load.Done(); }, 5000));
        EXPECT_EQ(late.Seen(), expected);
    }
}

}  // namespace
}  // namespace orbilo::test
