/*
 * Checks how installers fill a dependency container from scene components, services and
 * configuration assets. The test types write their names to a shared trace when the container
 * initialises them, which makes the order of registration visible. A test creates components in a
 * scene, puts them into the installer's fields, calls InstallBindings and then starts the
 * container. Resolving by concrete type and by interface shows under which types an object was
 * registered, and comparing addresses shows that it is the same object.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/DiContainer.h"
#include "engine/di/ILifetime.h"
#include "framework/installers/BaseConfigInstaller.h"
#include "framework/installers/BaseServicesInstaller.h"
#include "framework/storage/BaseStorageService.h"
#include "framework/storage/StoragePropertyInt.h"

namespace {

// Every registered object writes its name on Initialize; the container initialises in
// registration order, so the trace shows the order in which the installers registered.
std::vector<std::string>* trace = nullptr;

// Initialize writes through the global trace pointer without a check, so these objects may be
// initialised only while an InstallerTest fixture is alive.
class Traced : public Engine::IInitializable {
public:
    explicit Traced(std::string name) : _name(std::move(name)) {}
    void Initialize() override { trace->push_back(_name); }

private:
    std::string _name;
};

class IScoreBoard {
public:
    virtual ~IScoreBoard() = default;
};
class IPointerSource {
public:
    virtual ~IPointerSource() = default;
};

// Declares its interface on the type, so every installer registers it for IScoreBoard.
class ScoreBoard final : public Engine::Component, public IScoreBoard, public Traced {
public:
    using Interfaces = DEZ::InterfaceList<IScoreBoard>;
    ScoreBoard() : Traced("ScoreBoard") {}
};

// Declares nothing; an installer names its interface where it registers it.
class Pointer final : public Engine::Component, public IPointerSource, public Traced {
public:
    Pointer() : Traced("Pointer") {}
};

class Progress final : public DEZ::BaseStorageService, public Traced {
public:
    Progress() : Traced("Progress") {}
    DEZ::StoragePropertyInt CurrentLevel;

protected:
    // Ties the member to its storage name through a member pointer.
    void DeclareProperties(DEZ::StoragePropertyList& properties) override {
        properties.Add("CurrentLevel", &Progress::CurrentLevel);
    }
};

class ILedger {
public:
    virtual ~ILedger() = default;
};

// A plain service that declares its interface; BindService registers it for both.
class Wallet final : public Traced, public ILedger {
public:
    using Interfaces = DEZ::InterfaceList<ILedger>;
    // Takes its dependency by reference, so the container has to supply Progress. The public
    // reference lets a test check that it was the one from the scene.
    explicit Wallet(Progress& stored) : Traced("Wallet"), progress(stored) {}
    Progress& progress;
};

class SceneInstaller final : public DEZ::BaseServicesInstaller {
public:
    Pointer* _pointer = nullptr;
    Progress* _progress = nullptr;
    ScoreBoard* _scoreBoard = nullptr;

protected:
    // The list takes member pointers, so it describes the fields while their values come from the
    // installer instance. The order of the calls is the order of registration. Pointer declares no
    // interface of its own, so IPointerSource is named here as an extra type to register it under.
    void DeclareSceneComponents(DEZ::SceneComponentList& components) override {
        components.Add<IPointerSource>(&SceneInstaller::_pointer)
            .Add(&SceneInstaller::_progress)
            .Add(&SceneInstaller::_scoreBoard);
    }
    void InstallServices(Engine::DiContainer& container) override {
        // WithArgs names the constructor dependencies of Wallet, which the container resolves.
        BindService<Wallet>(container, Engine::WithArgs<Progress>{});
    }
};

// A base installer with a field of its own, and an installer derived from it that forwards the
// base's declarations and even names the inherited field through itself.
class SharedInstaller : public DEZ::BaseServicesInstaller {
public:
    Pointer* _pointer = nullptr;

protected:
    void DeclareSceneComponents(DEZ::SceneComponentList& components) override {
        components.Add(&SharedInstaller::_pointer);
    }
};

class OwnInstaller final : public SharedInstaller {
public:
    ScoreBoard* _scoreBoard = nullptr;

protected:
    void DeclareSceneComponents(DEZ::SceneComponentList& components) override {
        SharedInstaller::DeclareSceneComponents(components);
        // The type of &OwnInstaller::_pointer is still a member pointer of SharedInstaller,
        // because C++ gives it the class that declares the member. That is how an inherited field
        // can be told from an own one, even when it is named through the derived class.
        components.Add(&OwnInstaller::_pointer).Add(&OwnInstaller::_scoreBoard);
    }
};

class InstallerTest : public ::testing::Test {
protected:
    // Points the global trace at the list of this test, so each test starts with an empty one. The
    // destructor clears the pointer again before the list goes away.
    InstallerTest() { trace = &lines; }
    ~InstallerTest() override { trace = nullptr; }

    template <class T>
    T& Add() {
        // Components are created on one scene object and belong to the scene; tests pass their
        // addresses to the installers.
        return _root.AddComponent<T>();
    }

    std::vector<std::string> lines;

private:
    Engine::Scene _scene;
    Engine::GameObject& _root = _scene.CreateGameObject("scene components");

protected:
    // Declared after the scene, so it is destroyed first, as a composition root's container is.
    Engine::DiContainer container;
};

TEST_F(InstallerTest, DeclaredSceneFieldsAreRegisteredInOrderForTheirTypesAndInterfaces) {
    auto& installer = Add<SceneInstaller>();
    installer._pointer = &Add<Pointer>();
    installer._progress = &Add<Progress>();
    installer._scoreBoard = &Add<ScoreBoard>();
    installer.InstallBindings(container);
    // Start is what initialises the registered objects, so the trace stays empty until here.
    container.Start();
    // Wallet comes last because the scene components are registered before InstallServices runs.
    EXPECT_EQ(lines, (std::vector<std::string>{"Pointer", "Progress", "ScoreBoard", "Wallet"}));
    EXPECT_EQ(&container.Resolve<Pointer>(), installer._pointer);
    EXPECT_EQ(&container.Resolve<IPointerSource>(), installer._pointer);
    EXPECT_EQ(&container.Resolve<DEZ::IStorageService>(), installer._progress);  // inherited alias
    EXPECT_EQ(&container.Resolve<IScoreBoard>(), installer._scoreBoard);
    // Two registered types lead to one instance, not to a second wallet for the interface.
    EXPECT_EQ(&container.Resolve<ILedger>(), &container.Resolve<Wallet>());
    EXPECT_EQ(&container.Resolve<Wallet>().progress, installer._progress);
}

TEST_F(InstallerTest, AFieldInheritedFromABaseInstallerIsNotRegistered) {
    auto& installer = Add<OwnInstaller>();
    installer._pointer = &Add<Pointer>();
    installer._scoreBoard = &Add<ScoreBoard>();
    installer.InstallBindings(container);
    // TryResolve answers null for an unknown type, which allows a check for absence without an
    // exception. The field was filled and declared twice, yet it is not registered.
    EXPECT_EQ(container.TryResolve<Pointer>(), nullptr);
    EXPECT_EQ(container.TryResolve<ScoreBoard>(), installer._scoreBoard);

    Engine::DiContainer other;  // the base installer on its own still registers its field
    auto& shared = Add<SharedInstaller>();
    shared._pointer = installer._pointer;
    shared.InstallBindings(other);
    EXPECT_EQ(other.TryResolve<Pointer>(), shared._pointer);
}

TEST_F(InstallerTest, AnEmptySceneFieldIsASetUpError) {
    auto& installer = Add<SceneInstaller>();
    // Only the first declared field is filled. Progress is the next one in the order, so the error
    // names it even though the score board is empty too.
    installer._pointer = &Add<Pointer>();
    try {
        installer.InstallBindings(container);
        // Reached only if no exception was thrown; without it the test would pass when the empty
        // field goes unnoticed.
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        // The message is matched in two pieces, which leaves open how the type name is written in
        // front of Progress.
        EXPECT_NE(std::string(error.what()).find("SceneInstaller: the scene field of type "),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("Progress is empty"), std::string::npos)
            << error.what();
    }
}

// Configuration assets: plain objects, one polymorphic with a derived kind.
struct FightConfig : Traced {
    FightConfig() : Traced("FightConfig") {}
};
class IArena {
public:
    virtual ~IArena() = default;
};
struct ArenaConfig : Traced, IArena {
    using Interfaces = DEZ::InterfaceList<IArena>;
    ArenaConfig() : Traced("ArenaConfig") {}
};
// Adds nothing of its own: it inherits the interface list and also writes the trace name
// ArenaConfig.
struct RoundArenaConfig final : ArenaConfig {};

TEST_F(InstallerTest, ConfigAssetsAreRegisteredInArrayOrderAndOwnedByTheContainer) {
    DEZ::BaseConfigInstaller installer;
    installer.AddScriptable(std::make_unique<RoundArenaConfig>());
    installer.AddScriptable(std::make_unique<FightConfig>());
    installer.InstallBindings(container);
    container.Start();
    // The first entry comes from the RoundArenaConfig, whose base constructor sets the name, so
    // the order matches that of the AddScriptable calls.
    EXPECT_EQ(lines, (std::vector<std::string>{"ArenaConfig", "FightConfig"}));
    auto& arena = container.Resolve<RoundArenaConfig>();
    EXPECT_EQ(&container.Resolve<IArena>(), &arena);          // declared by its base kind
    EXPECT_EQ(container.TryResolve<ArenaConfig>(), nullptr);  // registered by run-time type only
    // The assets were handed over to the container by the first call, so the installer can be used
    // only once. Adding another asset afterwards is refused as well.
    EXPECT_THROW(installer.InstallBindings(container), std::logic_error);
    EXPECT_THROW(installer.AddScriptable(std::make_unique<FightConfig>()), std::logic_error);
}

TEST_F(InstallerTest, AConfigAssetMustBeAddedAsItsRunTimeType) {
    DEZ::BaseConfigInstaller installer;
    // The pointer's static type is the base while the object is the derived kind. Registering it
    // by the static type would put it under the wrong key, so the mismatch is an error.
    std::unique_ptr<ArenaConfig> asBase = std::make_unique<RoundArenaConfig>();
    EXPECT_THROW(installer.AddScriptable(std::move(asBase)), std::logic_error);
    // An empty pointer has no run-time type to register and is refused with the same kind of
    // exception.
    EXPECT_THROW(installer.AddScriptable(std::unique_ptr<FightConfig>()), std::logic_error);
}

}  // namespace
