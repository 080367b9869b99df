#pragma once

// How a computation that runs away from the interface thread is stopped,
// and how it tells how far it got. One token type serves every such
// computation: filters, claim checks, variant tables, chance estimates,
// comparisons and the loading of profiles.
//
// Thread contract: a token is copied to the worker before the work starts;
// every copy shares one flag, and cancel(), isCancelled() and check() are
// safe from any thread on any copy.

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace velmora {

// Thrown by check() once the token was cancelled. The work runner catches
// it and shows nothing: a cancelled computation has no answer.
class Cancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};

class CancelToken
{
public:
    CancelToken(); // not cancelled
    void cancel() const noexcept;
    bool isCancelled() const noexcept;
    // Throws Cancelled when the token was cancelled.
    void check() const;
    // Whether both are copies of one token.
    bool operator==(const CancelToken &other) const noexcept { return m_cancelled == other.m_cancelled; }

private:
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

// What a long computation is handed: its token, and where it tells its
// progress (may be empty), called on the computing thread.
struct WorkControl
{
    CancelToken cancel;
    std::function<void(int done, int total)> progress;

    // Throws Cancelled when cancelled, else tells progress.
    void step(int done, int total) const;
};

} // namespace velmora
