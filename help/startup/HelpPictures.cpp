// The help program's pictures, compiled into it from resources/help-pictures.qrc.
#include "startup/HelpPictures.h"

// The resources live in a static library; naming their initialiser keeps the linker from
// dropping them. (The initialiser's name must be declared outside any namespace.)
static void EnsureHelpPictures() {
    static const bool loaded = [] {
        Q_INIT_RESOURCE(help_pictures);
        return true;
    }();
    (void)loaded;
}

namespace orbilo::help {

void LoadHelpPictures() {
    EnsureHelpPictures();
}

QString ButtonFacePath(int index) {
    return QStringLiteral(":/help/ImageBut%1.png").arg(index);
}
QString BackFacePath(int index) {
    return QStringLiteral(":/help/ImageBack%1.png").arg(index);
}
QString ForwardFacePath(int index) {
    return QStringLiteral(":/help/ImageForward%1.png").arg(index);
}
QPixmap HelpBoxPicture(int index) {
    return QPixmap(QStringLiteral(":/help/ImageHelpPics%1.png").arg(index));
}
QPixmap DefaultUserPicture() {
    return QPixmap(QStringLiteral(":/help/UserDefault.png"));
}

QPixmap PreferencesBoxPicture() {
    return QPixmap(QStringLiteral(":/help/PreferencesBox.png"));
}

QString NavButtonStyle(int up, int pressed, int disabled) {
    return QStringLiteral(
               "QPushButton { border-image: url(%1) 0 0 0 0 stretch stretch; border: 0; color: white; }"
               "QPushButton:pressed { border-image: url(%2) 0 0 0 0 stretch stretch; }"
               "QPushButton:disabled { border-image: url(%3) 0 0 0 0 stretch stretch; color: #eef1f4; }"
               "QPushButton:focus { outline: 1px dotted #1a365c; }")
        .arg(ButtonFacePath(up), ButtonFacePath(pressed), ButtonFacePath(disabled));
}

QString FixedFaceStyle(const QString& path) {
    return QStringLiteral("QPushButton { border-image: url(%1) 0 0 0 0 stretch stretch; border: 0; }")
        .arg(path);
}

}  // namespace orbilo::help
