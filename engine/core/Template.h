#pragma once
// Template: a reusable description of an object tree that Scene::Instantiate turns into a new,
// independent tree. A template is a name plus a build function that fills a fresh root (the
// root is named after the template): it adds components with their designer values and creates
// children. Copying a template copies the description, never objects.
//
// Composing templates:
// - Extend(name, more) makes a variant: the base build runs first, then `more` on the same root.
// - To nest another template as a child, call root.GetScene().Instantiate(other,
//   &root.GetTransform()) inside the build function; its Awake waits for the outer tree.
// Build functions run with lifecycle callbacks suspended (see Scene::Instantiate), so they must
// not rely on Awake having run on anything they create.

#include <functional>
#include <string>

namespace Engine {

class GameObject;

class Template {
public:
    using BuildFunction = std::function<void(GameObject& root)>;

    Template(std::string name, BuildFunction build);

    const std::string& GetName() const { return _name; }
    // Runs the build function on `root` (Instantiate and Extend use it).
    void Build(GameObject& root) const;
    Template Extend(std::string name, BuildFunction more) const;

private:
    std::string _name;
    BuildFunction _build;
};

}  // namespace Engine
