#include "WorkRunner.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace velmora {

namespace {

// How often the interface thread looks for workers that are done, and how
// often it tells progress.
constexpr int kLookMs = 10;
constexpr int kProgressMs = 100;

} // namespace

// One run. The worker writes the counters and, last, `finished`; the
// interface thread reads them. What the work made is handed over through
// the thread's start and join alone, never through Qt's event queue, so
// the order is plain to the thread sanitizer as to the machine.
struct WorkRunner::Run
{
    WorkControl control;
    std::atomic<int> done{0};
    std::atomic<int> total{0};
    std::atomic<bool> finished{false};
    int shownDone = -1;
    int shownTotal = -1;
    std::function<void()> deliver;
};

WorkRunner::WorkRunner(QObject *parent)
    : QObject(parent)
{
    m_lookTimer.setInterval(kLookMs);
    connect(&m_lookTimer, &QTimer::timeout, this, &WorkRunner::look);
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
    m_lookTimer.stop();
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
    m_progressClock.start();
    // The worker holds its run (and so the counters) until it is joined.
    std::thread thread([run, body = std::move(body)]() mutable {
        body(run->control);
        body = nullptr; // what the work held is released on its own thread
        run->finished.store(true, std::memory_order_release);
    });
    m_workers.push_back({run, std::move(thread)});
    m_lookTimer.start();
}

void WorkRunner::look()
{
    std::vector<std::shared_ptr<Run>> finished;
    for (const Worker &worker : m_workers)
        if (worker.run->finished.load(std::memory_order_acquire))
            finished.push_back(worker.run);
    for (const std::shared_ptr<Run> &run : finished)
        arrive(run);
    if (m_progressClock.isValid() && m_progressClock.elapsed() >= kProgressMs) {
        m_progressClock.start();
        tellProgress();
    }
}

void WorkRunner::arrive(const std::shared_ptr<Run> &run)
{
    const auto worker = std::find_if(m_workers.begin(), m_workers.end(),
                                     [&run](const Worker &w) { return w.run == run; });
    if (worker == m_workers.end())
        return; // handed over already by wait()
    worker->thread.join();
    m_workers.erase(worker);
    if (m_workers.empty())
        m_lookTimer.stop();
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
    m_progressClock.invalidate();
    emit ended();
}

void WorkRunner::wait()
{
    if (m_run)
        arrive(m_run);
}

bool WorkRunner::waitUntilComputed(int msecs) const
{
    const QDeadlineTimer deadline(msecs);
    while (m_run && !m_run->finished.load(std::memory_order_acquire)) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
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
