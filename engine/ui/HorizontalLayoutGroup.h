#pragma once
// HorizontalLayoutGroup: children left to right in hierarchy order (see
// HorizontalOrVerticalLayoutGroup for the sizing rules).

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace Engine
