#pragma once
// HeadGroupsStorage: the designers' head groups of the collection, in opening order. The head
// records arrive with the collection; an empty storage means no group opens yet.

namespace Zorbit {

class HeadGroupsStorage {
public:
    int Count() const { return 0; }
};

}  // namespace Zorbit
