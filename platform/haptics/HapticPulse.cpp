/*
 * Maps each haptic kind to its log name and to the strength and duration of its pulse.
 */
#include "platform/haptics/HapticPulse.h"

namespace Platform {

const char* ToString(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light: return "Light";
        case HapticKind::Medium: return "Medium";
        case HapticKind::Heavy: return "Heavy";
        case HapticKind::Success: return "Success";
        case HapticKind::Warning: return "Warning";
        case HapticKind::Failure: return "Failure";
        case HapticKind::Selection: return "Selection";
        case HapticKind::Soft: return "Soft";
        case HapticKind::Rigid: return "Rigid";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new kind lacks a case.
    return "?";
}

HapticPulse PulseFor(HapticKind kind) {
    switch (kind) {
        case HapticKind::Light: return {0.3f, 20};
        case HapticKind::Medium: return {0.55f, 30};
        case HapticKind::Heavy: return {0.9f, 45};
        case HapticKind::Success: return {0.6f, 60};
        case HapticKind::Warning: return {0.7f, 80};
        case HapticKind::Failure: return {0.85f, 110};
        case HapticKind::Selection: return {0.2f, 10};
        case HapticKind::Soft: return {0.4f, 35};
        case HapticKind::Rigid: return {0.75f, 15};
    }
    // For a value outside the enumerators this is the default pulse: strength 0 for 0
    // milliseconds.
    return {};
}

}  // namespace Platform
