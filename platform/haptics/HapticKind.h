#pragma once
// HapticKind: the feel of one haptic pulse, named as the phone platforms name them.

namespace Platform {

enum class HapticKind { Light, Medium, Heavy, Success, Warning, Failure, Selection, Soft, Rigid };

const char* ToString(HapticKind kind);

}  // namespace Platform
