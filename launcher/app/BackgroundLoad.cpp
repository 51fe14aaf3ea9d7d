/*
 * Runs the work on a thread of its own while an application-wide filter swallows input meant for
 * the objects Holds picks, keeping a clone of each event. When the work returns, a queued call
 * brings Finish to this object's thread, which joins the thread, removes the filter, runs done and
 * replays the held input in the order it came. Wait does the same at once but drops that input,
 * and m_done lets Finish act only once.
 */
#include "app/BackgroundLoad.h"

#include <QCoreApplication>
#include <QEvent>

namespace orbilo {
namespace {

// Only keyboard, mouse, wheel and input-method events are held, so paint and expose events still
// pass and the strip draws while the work runs.
bool IsInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::InputMethod:
            return true;
        default:
            return false;
    }
}

}  // namespace

BackgroundLoad::BackgroundLoad(std::function<void()> work, std::function<void()> done, Holds holds)
    : m_finished(std::move(done)), m_holds(std::move(holds)) {
    QCoreApplication::instance()->installEventFilter(this);
    m_thread = std::thread([this, work = std::move(work)] {
        work();
        // Back to the thread of the windows; a Wait() that came first has done it already.
        QMetaObject::invokeMethod(
            this, [this] { Finish(true); }, Qt::QueuedConnection);
    });
}

BackgroundLoad::~BackgroundLoad() {
    if (m_thread.joinable()) m_thread.join();
    if (QCoreApplication::instance() != nullptr) QCoreApplication::instance()->removeEventFilter(this);
}

void BackgroundLoad::Wait() {
    Finish(false);
}

void BackgroundLoad::Finish(bool deliverHeld) {
    if (m_done) return;
    m_done = true;
    m_thread.join();
    QCoreApplication::instance()->removeEventFilter(this);
    m_finished();
    auto held = std::move(m_held);
    if (!deliverHeld) return;
    for (auto& [receiver, event] : held) {
        // A receiver destroyed while its input waited reads null through its QPointer and is
        // skipped.
        if (receiver) QCoreApplication::sendEvent(receiver, event.get());
    }
}

bool BackgroundLoad::eventFilter(QObject* watched, QEvent* event) {
    if (m_done || !IsInput(event->type()) || !m_holds(watched)) return false;
    m_held.emplace_back(watched, event->clone());
    return true;
}

}  // namespace orbilo
