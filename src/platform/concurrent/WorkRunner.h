#pragma once

// Work run away from the interface thread for an owner that lives on it (a
// window, the filter bar, the tools menu): one run at a time, each on a
// thread of its own. While workers run, the interface thread looks every
// 10 ms for those that are done and joins them before it reads what they
// made.
//
// The work is a callable that owns what it reads (copies and shared_ptrs),
// never a pointer into its owner or into a source the owner may let go of.
// It is handed a WorkControl and checks its token between steps. Its answer
// is handed back on the interface thread, to the run still current and not
// cancelled; a failure comes back as itself, a Cancelled as nothing.
//
// Starting a run cancels the one before; cancel() drops the current run at
// once (its worker stops at its next check); the destructor cancels and
// waits for every worker it started, so no work outlives its owner.
//
// Thread contract: WorkRunner is an interface-thread object: every member
// function, and the `finish` callable, run there. The `work` callable runs
// on the worker's thread and sees only what it holds and its WorkControl.

#include "CancelToken.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

// What a run gives back: its value, or its failure.
template <class T> struct WorkOutcome
{
    std::optional<T> value;
    std::exception_ptr error;

    // The value, or the work's failure thrown again as itself.
    T take()
    {
        if (error)
            std::rethrow_exception(error);
        return std::move(*value);
    }
};

class WorkRunner : public QObject
{
    Q_OBJECT

public:
    explicit WorkRunner(QObject *parent = nullptr);
    ~WorkRunner() override; // cancels the run and waits for every worker

    // Runs `work(const WorkControl &)` on a worker, then `finish(WorkOutcome<T>)`
    // on this thread unless the run was cancelled or replaced meanwhile.
    template <class Work, class Finish> void start(Work work, Finish finish);

    bool isRunning() const { return m_run != nullptr; }
    // The token of the current run (a fresh one when none runs).
    CancelToken token() const;
    // Cancels the current run: its answer is dropped, ended() is emitted.
    void cancel();
    // Cancels the current run and waits for every worker to stop (before
    // what the owner shows with them is let go: a corpus change).
    void cancelAndWait();
    // Waits for the current run's worker, then hands its answer over at
    // once (the tests).
    void wait();
    // Waits up to `msecs` for the current run's worker to be done, without
    // handing its answer over (that still waits for the event loop); false
    // while it is still busy (the tests).
    bool waitUntilComputed(int msecs) const;

signals:
    // Now and then while a run tells its progress.
    void progressChanged(int done, int total);
    // The current run ended: answered, failed, cancelled or replaced.
    void ended();

private:
    struct Run;
    struct Worker
    {
        std::shared_ptr<Run> run;
        std::thread thread;
    };

    void launch(std::function<void(const WorkControl &)> body, std::function<void()> deliver);
    void arrive(const std::shared_ptr<Run> &run);
    void endRun();
    void joinAll();
    void look();
    void tellProgress();

    std::shared_ptr<Run> m_run;    // the run whose answer is awaited
    std::vector<Worker> m_workers; // every worker not yet joined
    QTimer m_lookTimer;            // while workers run: who is done, and progress
    QElapsedTimer m_progressClock; // since progress was last told; invalid with no run
};

template <class Work, class Finish> void WorkRunner::start(Work work, Finish finish)
{
    using T = std::invoke_result_t<Work &, const WorkControl &>;
    auto outcome = std::make_shared<WorkOutcome<T>>();
    auto cancelled = std::make_shared<bool>(false);
    launch(
        [work = std::move(work), outcome, cancelled](const WorkControl &control) mutable {
            try {
                outcome->value.emplace(work(control));
            } catch (const Cancelled &) {
                *cancelled = true;
            } catch (...) {
                outcome->error = std::current_exception();
            }
        },
        [finish = std::move(finish), outcome, cancelled]() mutable {
            if (!*cancelled)
                finish(std::move(*outcome));
        });
}

} // namespace velmora
