#pragma once
// VerticalLayoutGroup: children top to bottom in hierarchy order (see
// HorizontalOrVerticalLayoutGroup for the sizing rules).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine
