// The help program's hidden picture store (FrameBut): the imitation's button faces ImageBut,
// the Go Back and Continue faces, the imitated Help box's pictures and the default user picture.
#pragma once

#include <QPixmap>
#include <QString>

namespace orbilo::help {

inline constexpr int kPictureOkUp = 4;
inline constexpr int kPictureOkDown = 1;
inline constexpr int kPictureOkDisabled = 2;

// Makes the pictures available; called once before any window is built.
void LoadHelpPictures();

QString ButtonFacePath(int index);   // ImageBut 0 to 7
QString BackFacePath(int index);     // ImageBack 0 to 2
QString ForwardFacePath(int index);  // ImageForward 0 to 2
QPixmap HelpBoxPicture(int index);   // ImageHelpPics 0 and 1
QPixmap DefaultUserPicture();
// The launcher's Preferences box as its own form draws it (grabbed from the real form).
QPixmap PreferencesBoxPicture();
// A style sheet giving a push button the up, pressed and disabled faces of ImageBut.
QString NavButtonStyle(int up, int pressed, int disabled);
// A style sheet showing one fixed face, whatever the button's state.
QString FixedFaceStyle(const QString& path);

}  // namespace orbilo::help
