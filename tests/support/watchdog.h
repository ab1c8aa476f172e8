// A step that must return in a few seconds: one that hangs ends the test program with a message
// instead of stalling the suite. The step runs on the caller's thread, so widgets can be driven;
// the program cannot carry on, as the stuck step still holds what it uses.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace qm::test {

class Watchdog {
public:
    Watchdog(std::string step, std::chrono::seconds limit) : step_(std::move(step))
    {
        guard_ = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
                std::fprintf(stderr, "FAILED: %s did not return within %lld s\n", step_.c_str(),
                             static_cast<long long>(limit.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        });
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        finished_.notify_one();
        guard_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::string step_;
    std::mutex mutex_;
    std::condition_variable finished_;
    bool done_ = false;
    std::thread guard_;
};

}  // namespace qm::test
