#pragma once
// StartupTask: a piece of the start-up that needs neither the window nor the GL context (the
// designers' data, the font, the sprite atlas, opening the saves), run on a worker thread while
// the main thread opens the window, and taken once the main thread needs it. Where the build has
// no threads the work runs at once, on the caller's thread, so the start-up keeps its meaning
// either way. The browser build always runs it so: there the saves and the files belong to the
// page's thread.
//
// Contract:
// - The work must not touch what the main thread uses meanwhile; it may print.
// - Take() waits for the work, returns its result or rethrows its exception; call it once.
// - A task destroyed untaken waits for its work first (an early return of the start-up).
// - Milliseconds() is how long the work itself took, valid after Take() returned a result.

#include <chrono>
#include <functional>
#include <future>
#include <system_error>
#include <utility>

#include "engine/host/HostPlatform.h"

template <class T>
class StartupTask {
public:
    explicit StartupTask(std::function<T()> work) {
        auto timed = [this, work = std::move(work)] {
            const auto start = std::chrono::steady_clock::now();
            T result = work();
            _milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            return result;
        };
        if constexpr (!Engine::Host::kIsBrowser) {
            try {
                _result = std::async(std::launch::async, timed);
                return;
            } catch (const std::system_error&) {
                // No thread to be had: run it here, as without threads.
            }
        }
        _result = std::async(std::launch::deferred, std::move(timed));
        _result.wait();
    }
    ~StartupTask() {
        if (_result.valid()) _result.wait();
    }
    StartupTask(const StartupTask&) = delete;
    StartupTask& operator=(const StartupTask&) = delete;

    T Take() { return _result.get(); }
    double Milliseconds() const { return _milliseconds; }

private:
    std::future<T> _result;
    double _milliseconds = 0.0;
};
