#pragma once
// ProgressionStatus: the stage of a progression (level) an analytics event reports.

namespace Platform {

enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

const char* ToString(ProgressionStatus status);

}  // namespace Platform
