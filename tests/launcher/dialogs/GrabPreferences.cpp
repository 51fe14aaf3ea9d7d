// Draws the launcher's real Preferences box offscreen into a PNG, for the help program's picture
// of it: the help shows the box exactly as the launcher draws it, without linking the launcher.
// Usage: orbilo_grab_preferences OUT.png             (resources/help/PreferencesBox.png is made so)
//        orbilo_grab_preferences --compare KEPT.png  (fails when KEPT no longer shows the box)
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "FakeServices.h"
#include "RecordingMessageUi.h"
#include "TestEnvironment.h"
#include "app/LauncherWindows.h"

namespace {

using namespace orbilo;
using namespace orbilo::test;

// A fresh user on a fixed disk: the options as a first start sets them.
struct World : FakeServices {
    World() {
        ctx.app.programName = "Orbilo";
        ctx.app.IdleText = "Orbilo";
        ctx.app.versionText = "Version 2.0";
        ctx.app.executableSuffix = ".bin";
        ctx.location.ProgramFolder = "/opt/Orbilo/";
        ctx.options.Options = 2;
        ctx.options.AlwaysOnTop = true;
        windows = std::make_unique<LauncherWindows>(ctx, services, messages, [](int, int) {});
        windows->window.Start();
        windows->strip.ShowStrip();
    }
    Context ctx;
    Services services = Bind();
    RecordingMessageUi ui;
    Messages messages{ctx.app, ctx.user, ctx.siblings, ctx.options, ctx.window, settings, shell, ui};
    std::unique_ptr<LauncherWindows> windows;
};

}  // namespace

// The share of pixels that differ; 1 when the sizes differ.
static double Difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    long differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) differing += x.pixel(col, row) != y.pixel(col, row);
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

int main(int argc, char** argv) {
    const bool compare = argc == 3 && std::string_view(argv[1]) == "--compare";
    if (argc != 2 && !compare) {
        std::fprintf(stderr, "usage: %s OUT.png | --compare KEPT.png\n", argv[0]);
        return 2;
    }
    orbilo::test::EnterPrivateHome();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    World world;
    world.windows->window.CommandMenuClick(Box::Preferences);
    frmChoose& form = world.windows->choose;
    if (!form.FrameOptions->isVisibleTo(&form)) {
        std::fprintf(stderr, "the Preferences box did not open\n");
        return 1;
    }
    const QPixmap picture = form.FrameOptions->grab();
    if (compare) {
        const QImage kept(QString::fromLocal8Bit(argv[2]));
        const double difference = Difference(kept, picture.toImage());
        std::printf("kept %dx%d, drawn %dx%d, %.4f of the pixels differ\n", kept.width(), kept.height(),
                    picture.width(), picture.height(), difference);
        // Font hinting may move a few pixels between machines; a changed box moves many.
        return kept.isNull() || difference > 0.02 ? 1 : 0;
    }
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
