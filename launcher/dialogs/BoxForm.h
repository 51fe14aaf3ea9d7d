// What the two box forms share: a tool window belonging to the strip (no minimise or maximise,
// not in the task bar, above the strip) that never takes the keyboard when shown, is laid out in
// twips, and counts closing or minimising its window as its Cancel.
#pragma once

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <functional>

#include "dialogs/BoxDecorations.h"
#include "dialogs/BoxFrames.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace orbilo {

class BoxForm : public QWidget {
  public:
    // onCancel runs when the box closes itself: its Cancel button or its window's close button.
    BoxForm(const char* objectName, std::function<void()> onCancel, QWidget* parent = nullptr);

    // Runs when the window manager's decorations around a box are first seen or change.
    void SetOnDecorationsChanged(std::function<void()> handler) { m_onDecorations = std::move(handler); }
    // Where the decorations the window manager announced for a window are read, before any box
    // was shown.
    void SetAnnouncedDecorations(std::function<QMargins(QWindow*)> source) { m_announced = std::move(source); }

    // The form's controls are made apart from the window, so that the strip can be on the screen
    // before the boxes cost anything; every view method makes them first if still missing.
    // Build makes them (once); SetBeforeFirstBuild names what must happen before a view method
    // first makes them on demand (the owner readies both boxes' windows at once).
    void Build();
    bool Built() const { return m_built; }
    void SetBeforeFirstBuild(std::function<void()> prepare) { m_beforeFirstBuild = std::move(prepare); }

  protected:
    // Makes the controls; runs once, from Build.
    virtual void BuildControls() = 0;
    // Called first by every method that reaches the controls.
    void EnsureBuilt();
    int PxX(int twips) const;
    int PxY(int twips) const;
    QRect Px(const FrameRect& frame) const;
    // Titles, sizes (the form's width is fixed) and places the form's contents, then shows it.
    void ShowPlaced(const std::string& title, int widthTwips, int heightTwips, int leftTwips, int topTwips);
    // Places the contents (not the decorations) at this place.
    void PlaceContents(int leftTwips, int topTwips);
    // The decorations last seen around either box.
    BoxDecorations SeenDecorations() const;
    QGroupBox* MakeFrame(QWidget* parent, const char* objectName, const char* caption,
                         const FrameRect& place);
    // A picture button of BButton's faces with its caption label on it.
    QPushButton* MakePictureButton(QWidget* parent, const char* objectName, QLabel*& label,
                                   const char* labelName, const char* caption);
    void Cancel();
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    double m_dpiX = 96.0;
    double m_dpiY = 96.0;
    std::function<void()> m_onCancel;
    std::function<void()> m_onDecorations;
    std::function<QMargins(QWindow*)> m_announced;
    std::function<void()> m_beforeFirstBuild;
    bool m_built = false;
    void NoteDecorations();
};

}  // namespace orbilo
