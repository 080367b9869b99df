/*
 * Stops a long computation through a shared atomic flag that the computation itself polls.
 */
#include "CancelToken.h"

namespace velmora {

CancelToken::CancelToken()
    : m_cancelled(std::make_shared<std::atomic<bool>>(false))
{ }

void CancelToken::cancel() const noexcept
{
    // Relaxed order is enough, since the flag publishes no other data.
    m_cancelled->store(true, std::memory_order_relaxed);
}

bool CancelToken::isCancelled() const noexcept
{
    return m_cancelled->load(std::memory_order_relaxed);
}

void CancelToken::check() const
{
    if (isCancelled())
        throw Cancelled{};
}

void WorkControl::step(int done, int total) const
{
    cancel.check();
    if (progress)
        progress(done, total);
}

} // namespace velmora
