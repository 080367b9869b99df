// The work runner: answers handed back on the interface thread to the run
// still current, failures as themselves, cancelled and replaced runs
// dropped, and no worker left running once the runner is gone.

#include "platform/concurrent/WorkRunner.h"
#include "platform/services/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace velmora {
namespace {

bool waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Work that tells its progress and then waits, looking at its token, until
// the test lets it go; `stopped` is set as it returns, either way.
struct HeldWork
{
    std::shared_ptr<std::atomic<bool>> release = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> stopped = std::make_shared<std::atomic<bool>>(false);

    int operator()(const WorkControl &control) const
    {
        struct Flag
        {
            std::atomic<bool> &flag;
            ~Flag() { flag = true; }
        } onReturn{*stopped};
        control.step(1, 4);
        *started = true;
        while (!*release) {
            control.cancel.check();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        control.step(4, 4);
        return 7;
    }
};

TEST(WorkRunner, TheAnswerArrivesOnTheInterfaceThreadWithItsProgressBefore)
{
    WorkRunner runner;
    HeldWork work;
    std::vector<std::pair<int, int>> progress;
    int ended = 0;
    QObject::connect(&runner, &WorkRunner::progressChanged,
                     [&](int done, int total) { progress.emplace_back(done, total); });
    QObject::connect(&runner, &WorkRunner::ended, [&] { ++ended; });
    std::optional<int> answer;
    QThread *answeredOn = nullptr;
    runner.start(work, [&](WorkOutcome<int> outcome) {
        answeredOn = QThread::currentThread();
        answer = outcome.take();
    });
    EXPECT_TRUE(runner.isRunning());
    ASSERT_TRUE(waitFor([&] { return !progress.empty(); }));
    EXPECT_EQ(progress.front(), std::make_pair(1, 4));
    EXPECT_FALSE(answer.has_value());
    *work.release = true;
    ASSERT_TRUE(waitFor([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, 7);
    EXPECT_EQ(answeredOn, QCoreApplication::instance()->thread());
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(ended, 1);
}

TEST(WorkRunner, AFailureComesBackAsItself)
{
    WorkRunner runner;
    QString message;
    runner.start([](const WorkControl &) -> int { throw Error(QStringLiteral("no such variant")); },
                 [&](WorkOutcome<int> outcome) {
                     try {
                         outcome.take();
                     } catch (const Error &error) {
                         message = error.message();
                     }
                 });
    runner.wait();
    EXPECT_EQ(message, QStringLiteral("no such variant"));
}

// Cancelled by the runner, replaced by a new run, or stopped by its own
// token: the run's answer is never handed over.
TEST(WorkRunner, ACancelledOrReplacedRunGivesNothing)
{
    WorkRunner runner;
    int ended = 0;
    QObject::connect(&runner, &WorkRunner::ended, [&] { ++ended; });
    int answers = 0;

    HeldWork cancelled;
    runner.start(cancelled, [&](const WorkOutcome<int> &) { ++answers; });
    ASSERT_TRUE(waitFor([&] { return cancelled.started->load(); }));
    runner.cancel();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(ended, 1);
    ASSERT_TRUE(waitFor([&] { return cancelled.stopped->load(); })); // the worker saw its token

    HeldWork replaced;
    runner.start(replaced, [&](const WorkOutcome<int> &) { ++answers; });
    const CancelToken first = runner.token();
    int second = 0;
    runner.start([](const WorkControl &) { return 2; }, [&](WorkOutcome<int> outcome) { second = outcome.take(); });
    EXPECT_TRUE(first.isCancelled());
    EXPECT_FALSE(runner.token().isCancelled());
    *replaced.release = true;
    ASSERT_TRUE(waitFor([&] { return second == 2; }));

    runner.start(
        [](const WorkControl &control) {
            control.cancel.cancel();
            control.cancel.check();
            return 3;
        },
        [&](const WorkOutcome<int> &) { ++answers; });
    runner.wait();
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(ended, 4);
}

TEST(WorkRunner, ItsEndWaitsForTheWorkerAndReleasesWhatTheWorkHeld)
{
    HeldWork work;
    auto shared = std::make_shared<int>(5);
    bool answered = false;
    {
        WorkRunner runner;
        runner.start([work, shared](const WorkControl &control) { return work(control) + *shared; },
                     [&](const WorkOutcome<int> &) { answered = true; });
        ASSERT_TRUE(waitFor([&] { return work.started->load(); }));
        EXPECT_EQ(shared.use_count(), 2);
    }
    EXPECT_TRUE(work.stopped->load());
    EXPECT_EQ(shared.use_count(), 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);

    // The same when the owner only lets go of its run and waits.
    HeldWork again;
    WorkRunner runner;
    runner.start(again, [&](const WorkOutcome<int> &) { answered = true; });
    ASSERT_TRUE(waitFor([&] { return again.started->load(); }));
    runner.cancelAndWait();
    EXPECT_TRUE(again.stopped->load());
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
}

} // namespace
} // namespace velmora
