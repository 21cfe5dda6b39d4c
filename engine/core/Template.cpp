#include "engine/core/Template.h"

#include <utility>

namespace Engine {

Template::Template(std::string name, BuildFunction build)
    : _name(std::move(name)), _build(std::move(build)) {}

void Template::Build(GameObject& root) const {
    if (_build) _build(root);
}

Template Template::Extend(std::string name, BuildFunction more) const {
    // Capture the base build by value: the variant must not depend on this template's lifetime.
    return Template(std::move(name), [base = _build, more = std::move(more)](GameObject& root) {
        if (base) base(root);
        if (more) more(root);
    });
}

}  // namespace Engine
