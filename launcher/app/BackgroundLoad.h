// Work that runs on a thread of its own while the strip is already drawn (the Launch List's load),
// with the user's input to the strip held until it is done, so that nothing typed early is lost
// or answered differently than if the work had been done first.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QEvent;

namespace orbilo {

class BackgroundLoad : public QObject {
  public:
    // Which objects' input waits for the work (the strip's and the boxes' widgets).
    using Holds = std::function<bool(QObject* receiver)>;

    // Starts work at once. When it ends, done runs on this thread, then the held input is
    // delivered in the order it came.
    BackgroundLoad(std::function<void()> work, std::function<void()> done, Holds holds);
    ~BackgroundLoad() override;
    BackgroundLoad(const BackgroundLoad&) = delete;
    BackgroundLoad& operator=(const BackgroundLoad&) = delete;

    // Where the work must be done before going on (the strip closes, the session ends): waits
    // for it and runs done here. Input held so far is dropped: what follows ends the program.
    void Wait();
    bool Done() const { return m_done; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Finish(bool deliverHeld);

    std::function<void()> m_finished;
    Holds m_holds;
    std::thread m_thread;
    bool m_done = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

}  // namespace orbilo
