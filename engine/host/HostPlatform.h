#pragma once
// HostPlatform: what the build's platform is, as compile-time constants. This is the one place
// outside the platform code itself (engine/host, the audio device backend, the key-value store
// backend) that asks the compiler which platform it builds for; everywhere else code reads these
// values with plain `if constexpr` or ordinary conditions, so every build compiles all of it.
// Header-only and free of SDL and GL, so any layer may include it.
//
// - kIsBrowser: the build runs in a web page (one thread owns the page, its files and its
//   storage).
// - kHasThreads: std::thread can start a thread; false for a browser build without its threads
//   option, where starting one fails.
// - kIsPhone: an Android or iOS build.
// - kIsDeviceBuild: a touch-first build (phones and the browser): the finger is the input, never
//   a mouse.
// - ZORBIT_PAGE_EXPORT: marks an extern "C" function the web page calls, so the browser build's
//   linker keeps and exports it; nothing elsewhere.

#if defined(__APPLE__) && __has_include(<TargetConditionals.h>)
#include <TargetConditionals.h>
#endif

#if defined(__EMSCRIPTEN__)
#include <emscripten/em_macros.h>
#define ZORBIT_PAGE_EXPORT EMSCRIPTEN_KEEPALIVE
#else
#define ZORBIT_PAGE_EXPORT
#endif

namespace Engine::Host {

#if defined(__EMSCRIPTEN__)
inline constexpr bool kIsBrowser = true;
#else
inline constexpr bool kIsBrowser = false;
#endif

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kHasThreads = false;
#else
inline constexpr bool kHasThreads = true;
#endif

#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
inline constexpr bool kIsPhone = true;
#else
inline constexpr bool kIsPhone = false;
#endif

inline constexpr bool kIsDeviceBuild = kIsPhone || kIsBrowser;

}  // namespace Engine::Host
