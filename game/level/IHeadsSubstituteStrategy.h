#pragma once
// IHeadsSubstituteStrategy: chooses the head that takes a placeholder's place when a level is
// built.
//
// Contract: Restart() runs once before each level's placeholders are handed over, in their
// order, to GetTemplate. GetTemplate returns the head template to place, or null to leave the
// place empty; the template belongs to the content and outlives the level.

namespace Zorbit {

class PlaceholderHead;
struct HeadTemplate;

class IHeadsSubstituteStrategy {
public:
    virtual ~IHeadsSubstituteStrategy() = default;

    virtual void Restart() = 0;
    virtual const HeadTemplate* GetTemplate(const PlaceholderHead& placeholder) = 0;
};

}  // namespace Zorbit
