#pragma once
// Scene: owns the root objects (and through them every object and component) and runs frames.
//
// Frame() runs exactly this order (the loop calls Time::Advance before it):
//   FrameEvents Input, Physics;
//   scripts: Start for every pending component, then Update (objects in creation order,
//            components in their order on the object);
//   FrameEvents Update, Timers, Tweens;
//   scripts: LateUpdate (same order);
//   FrameEvents LateUpdate;
//   the destroy queue (see Destroy.h);
//   FrameEvents EndOfFrame.
// Anything may be created, destroyed, activated or deactivated from any callback. A component
// added during the script steps gets no Start, Update or LateUpdate in that frame; an object
// deactivated or a component disabled before its turn is skipped. Objects are only freed in the
// destroy step, so pointers to objects stay valid until the end of the frame.
// FrameEvents are process-wide: run one scene's frames at a time.
// Destroying the scene, or Clear(), destroys every object with the usual callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"

namespace Engine {

class Component;
class GameObject;
class Template;
class Transform;

class Scene {
public:
    using BeforeAwake = std::function<void(GameObject& root)>;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new active object at the end of `parent`'s children (or of the roots), with an identity
    // local pose. A parent from another scene throws std::invalid_argument.
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    // Builds the template's tree under `parent` with lifecycle callbacks suspended, then calls
    // beforeAwake(root) (dependency injection constructs components there), then runs Awake and
    // OnEnable over the whole tree, parents before children, if it is active in hierarchy.
    // Nested Instantiates inside a build wait for the outermost one.
    GameObject& Instantiate(const Template& source, Transform* parent = nullptr,
                            const BeforeAwake& beforeAwake = {});
    // As above; the root's world position and rotation are set after the build, before
    // beforeAwake.
    GameObject& Instantiate(const Template& source, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr,
                            const BeforeAwake& beforeAwake = {});

    // Runs one frame; throws std::logic_error when called from inside a frame or a destroy.
    void Frame();
    bool InFrame() const { return _inFrame; }

    // First object with this name in hierarchy order (roots in order, depth first).
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(_roots.size()); }
    // The root at `index` (0 <= index < RootCount()), in creation order; no copy of the list, so
    // per-frame walks (rendering) allocate nothing. Adding or removing roots invalidates indexes.
    GameObject& GetRoot(int index) const { return *_roots.at(static_cast<std::size_t>(index)); }
    // Objects not yet freed, including those queued for destruction.
    int ObjectCount() const { return static_cast<int>(_registry.size()); }

    // Destroys every object now, with OnDisable/OnDestroy; throws std::logic_error in a frame.
    void Clear();

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend void Destroy(GameObject&);
    friend void Destroy(Component&);
    friend void DestroyImmediate(GameObject&);
    friend void DestroyImmediate(Component&);

    struct Pending {
        Object* target;
        AliveToken token;
        bool isObject;
    };

    enum class ScriptPass { Start, Update, LateUpdate };

    GameObject& Create(std::string name, Transform* parent, bool suspended);
    GameObject& FinishInstantiate(GameObject& root, const BeforeAwake& beforeAwake);
    void RunScripts(ScriptPass pass);
    // One object's part of a pass; false when none of its components wants frame calls.
    bool RunScriptsOn(GameObject& go, ScriptPass pass);
    // A component was added to `go`: it joins the script passes (if it is not in them).
    void WantsFrames(GameObject& go);
    void JoinFrameObjects();
    // Runs the pass on the objects that joined during it and come before `limit` in creation
    // order (and after the walk's place).
    void RunJoinedBefore(std::uint64_t limit, ScriptPass pass);
    void ProcessDestroyQueue();
    // Runs the destroy callbacks of one target and remembers it for FreeDestroyed.
    void DestroyCallbacks(const Pending& entry);
    // True if it ran the callbacks of at least one object.
    bool DestroyTreeCallbacks(GameObject& root);
    void FreeDestroyed();
    // Marks the object and everything below it as freed with this destroy step.
    static void MarkFreeing(GameObject& go);
    void Enqueue(Object& target, bool isObject);
    void DestroyNow(Object& target, bool isObject);
    void ThrowIfBusy(const char* what) const;
    // Runs the destroy callbacks of objects created or moved under already destroyed trees.
    bool SweepDoomedTrees();
    void AbandonInstantiate(GameObject& root);

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<GameObject*> _registry;  // creation order; compacted in the destroy step
    // The objects the script passes walk, in creation order: those with a component that may
    // want Start, Update or LateUpdate. Added to through _frameObjectsJoining, between passes.
    std::vector<GameObject*> _frameObjects;
    std::vector<GameObject*> _frameObjectsJoining;
    std::vector<GameObject*> _joinedInPass;  // joined during the running pass
    std::size_t _joinedSorted = 0;           // see RunJoinedBefore
    std::size_t _joinedDone = 0;
    std::uint64_t _passSerial = 0;  // the creation serial of the object the pass is at
    bool _inScriptPass = false;
    std::uint64_t _createdCount = 0;  // objects ever created: the next one's serial
    std::vector<Pending> _destroyQueue;
    std::vector<GameObject*> _doomedObjects;    // callbacks done, waiting to be freed
    std::vector<Component*> _doomedComponents;  // ditto, single components
    std::uint64_t _scriptStep = 0;              // counts the frames' script steps
    // Set when a component becomes active and enabled before its Start: the start pass walks
    // the objects only then.
    bool _startPending = false;
    bool _inFrame = false;
    bool _inDestroyNow = false;  // Clear or DestroyImmediate running
    int _inLifecycle = 0;        // Awake/OnEnable/OnDisable/OnDestroy hooks running
};

}  // namespace Engine
