// The shared behaviour of the box forms frmBrowse and frmChoose.
#include "dialogs/BoxForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "core/StripPictures.h"
#include "core/Twips.h"

namespace orbilo {
namespace {

// Both boxes are tool windows of the same program: the window manager decorates them alike, so
// what one showed serves the other's first opening too.
QMargins g_decorations;

}  // namespace

BoxForm::BoxForm(const char* objectName, std::function<void()> onCancel, QWidget* parent)
    // The close button is named so that the window manager is told the functions the box
    // allows (move and close); naming none would let it offer all, minimise and maximise too.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_onCancel(std::move(onCancel)) {
    setObjectName(QString::fromLatin1(objectName));
    // Showing a box leaves the keyboard with the strip's instruction box.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        m_dpiX = screen->logicalDotsPerInchX();
        m_dpiY = screen->logicalDotsPerInchY();
    }
}

void BoxForm::Build() {
    if (m_built) return;
    m_built = true;
    BuildControls();
}

void BoxForm::EnsureBuilt() {
    if (m_built) return;
    if (m_beforeFirstBuild) m_beforeFirstBuild();
    Build();
}

int BoxForm::PxX(int twips) const {
    return TwipsToPixels(twips, m_dpiX);
}

int BoxForm::PxY(int twips) const {
    return TwipsToPixels(twips, m_dpiY);
}

QRect BoxForm::Px(const FrameRect& frame) const {
    return QRect(PxX(frame.left), PxY(frame.top), PxX(frame.width), PxY(frame.height));
}

void BoxForm::ShowPlaced(const std::string& title, int widthTwips, int heightTwips, int leftTwips,
                         int topTwips) {
    setWindowTitle(QString::fromStdString(title));
    setFixedSize(PxX(widthTwips), PxY(heightTwips));
    PlaceContents(leftTwips, topTwips);
    // A box the window manager minimised anyway must come back when opened.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    show();
}

QGroupBox* BoxForm::MakeFrame(QWidget* parent, const char* objectName, const char* caption,
                              const FrameRect& place) {
    auto* frame = new QGroupBox(QString::fromUtf8(caption), parent);
    frame->setObjectName(QString::fromLatin1(objectName));
    frame->setGeometry(Px(place));
    return frame;
}

QPushButton* BoxForm::MakePictureButton(QWidget* parent, const char* objectName, QLabel*& label,
                                        const char* labelName, const char* caption) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setStyleSheet(PictureButtonStyle(kPictureUp, kPicturePressed, kPictureDisabled));
    button->setCursor(Qt::PointingHandCursor);
    label = new QLabel(QString::fromUtf8(caption), button);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold; background: transparent;"));
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    return button;
}

void BoxForm::Cancel() {
    if (m_onCancel) m_onCancel();
}

void BoxForm::closeEvent(QCloseEvent* event) {
    // The box stays loaded for the whole run; closing its window closes the box instead.
    event->ignore();
    Cancel();
}

void BoxForm::PlaceContents(int leftTwips, int topTwips) {
    // A window's geometry is its contents' place (the decorations go around it, whatever the
    // window manager), unlike move(), which places the decorations once they are known.
    setGeometry(QRect(QPoint(PxX(leftTwips), PxY(topTwips)), size()));
}

BoxDecorations BoxForm::SeenDecorations() const {
    // Before a box was first shown the window manager's announcement stands in; a box is then
    // placed right from its first opening.
    if (g_decorations.isNull() && m_announced) g_decorations = m_announced(windowHandle());
    return {PixelsToTwips(g_decorations.left(), m_dpiX), PixelsToTwips(g_decorations.top(), m_dpiY),
            PixelsToTwips(g_decorations.right(), m_dpiX), PixelsToTwips(g_decorations.bottom(), m_dpiY)};
}

void BoxForm::NoteDecorations() {
    if (!isVisible()) return;
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const QMargins seen(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    // While the window manager frames the window again after a hide, Qt may briefly report no
    // decorations at all; the last ones seen stay (and none are the default anyway).
    if (seen.isNull() || seen == g_decorations) return;
    g_decorations = seen;
    // Placed again after this event, not inside the paint that found the decorations.
    if (m_onDecorations) QMetaObject::invokeMethod(this, [this] { if (m_onDecorations) m_onDecorations(); }, Qt::QueuedConnection);
}

void BoxForm::paintEvent(QPaintEvent* event) {
    // The first paint follows the mapping, when the window manager has framed the window.
    NoteDecorations();
    QWidget::paintEvent(event);
}

void BoxForm::moveEvent(QMoveEvent* event) {
    NoteDecorations();
    QWidget::moveEvent(event);
}

void BoxForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A window manager may still minimise a box (a key binding, a menu): the box is then closed,
    // so its menu button never shows "||" for a box nobody sees.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Cancel();
}

}  // namespace orbilo
