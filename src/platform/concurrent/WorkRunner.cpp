#include "WorkRunner.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <atomic>

namespace velmora {

// One run. The worker writes the counters; the interface thread reads
// them. `body` and `deliver` are handed over through the thread's start
// and join, which order them for the sanitizer as for the machine.
struct WorkRunner::Run
{
    WorkControl control;
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    int shownDone = -1;
    int shownTotal = -1;
    std::function<void()> deliver;
};

WorkRunner::WorkRunner(QObject *parent)
    : QObject(parent)
{
    m_progressTimer.setInterval(100);
    connect(&m_progressTimer, &QTimer::timeout, this, &WorkRunner::tellProgress);
}

// No signal is emitted here: the owner is already being destroyed.
WorkRunner::~WorkRunner()
{
    joinAll();
}

void WorkRunner::joinAll()
{
    for (Worker &worker : m_workers)
        worker.run->control.cancel.cancel();
    for (Worker &worker : m_workers)
        worker.thread.join();
    m_workers.clear();
}

CancelToken WorkRunner::token() const
{
    return m_run ? m_run->control.cancel : CancelToken();
}

void WorkRunner::launch(std::function<void(const WorkControl &)> body, std::function<void()> deliver)
{
    cancel();
    auto run = std::make_shared<Run>();
    run->deliver = std::move(deliver);
    Run *counters = run.get();
    run->control.progress = [counters](int done, int total) {
        counters->done.store(done, std::memory_order_relaxed);
        counters->total.store(total, std::memory_order_relaxed);
    };
    m_run = run;
    m_progressTimer.start();
    // The worker holds its run (and so the counters) until it is joined;
    // it posts its end to this object, which the destructor outlives by
    // joining it.
    std::thread thread([this, run, body = std::move(body)]() mutable {
        body(run->control);
        body = nullptr; // what the work held is released on its own thread
        QMetaObject::invokeMethod(
            this, [this, run] { arrive(run); }, Qt::QueuedConnection);
    });
    m_workers.push_back({run, std::move(thread)});
}

void WorkRunner::arrive(const std::shared_ptr<Run> &run)
{
    const auto worker = std::find_if(m_workers.begin(), m_workers.end(),
                                     [&run](const Worker &w) { return w.run == run; });
    if (worker == m_workers.end())
        return; // handed over already by wait()
    worker->thread.join();
    m_workers.erase(worker);
    if (run != m_run)
        return; // cancelled or replaced
    const bool cancelled = run->control.cancel.isCancelled();
    std::function<void()> deliver = std::move(run->deliver);
    endRun();
    if (!cancelled)
        deliver();
}

void WorkRunner::cancel()
{
    if (!m_run)
        return;
    m_run->control.cancel.cancel();
    endRun();
}

void WorkRunner::cancelAndWait()
{
    cancel();
    joinAll();
}

void WorkRunner::endRun()
{
    m_run.reset();
    m_progressTimer.stop();
    emit ended();
}

void WorkRunner::wait()
{
    if (m_run)
        arrive(m_run);
}

void WorkRunner::tellProgress()
{
    if (!m_run)
        return;
    Run &run = *m_run;
    const int done = run.done.load(std::memory_order_relaxed);
    const int total = run.total.load(std::memory_order_relaxed);
    if (done == run.shownDone && total == run.shownTotal)
        return;
    run.shownDone = done;
    run.shownTotal = total;
    emit progressChanged(done, total);
}

} // namespace velmora
