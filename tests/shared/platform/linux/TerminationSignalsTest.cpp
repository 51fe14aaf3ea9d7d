// SIGTERM and SIGHUP reach the event loop as one call per burst, a signal during the ending is
// ignored rather than fatal, and the default handling comes back afterwards.
#include "platform/linux/TerminationSignals.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "TestFiles.h"

namespace orbilo::platform {
namespace {

void PumpFor(int ms) {
    QElapsedTimer pumping;
    pumping.start();
    while (pumping.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void (*Disposition(int number))(int) {
    struct sigaction now {};
    ::sigaction(number, nullptr, &now);
    return now.sa_handler;
}

TEST(TerminationSignalsTest, ABurstIsOneCallAndTheEndingIsNotCutShort) {
    test::TestApplication();
    for (const int number : {SIGTERM, SIGHUP}) {
        int calls = 0;
        {
            TerminationSignals watched([&calls, number] {
                ++calls;
                // What the program does first when the session ends; the next request is ignored
                // rather than ending the process in the middle of the save.
                TerminationSignals::IgnoreFurther();
                ::raise(number);
            });
            ::raise(number);
            ::raise(number);
            EXPECT_EQ(calls, 0) << "the handler must not do the work itself";
            PumpFor(200);
            EXPECT_EQ(calls, 1) << number;
            EXPECT_EQ(Disposition(number), SIG_IGN);
        }
        EXPECT_EQ(Disposition(number), SIG_DFL) << number;
        EXPECT_EQ(Disposition(number == SIGTERM ? SIGHUP : SIGTERM), SIG_DFL);
    }
}

}  // namespace
}  // namespace orbilo::platform
