/*
 * Checks the dependency container through what its services write into one shared Trace:
 * constructors, Initialize and Dispose hooks, and destructors. Binding only registers a factory or
 * an existing object; Start then makes the missing singles in registration order, pulling
 * dependencies forward when a factory resolves them, and calls Initialize afterwards. Dispose runs
 * the hooks in reverse creation order and then frees what the container owns. Wrong uses are
 * listed in a table, each with the full text of the std::logic_error it must raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "tests/engine/di/DiServices.h"

using namespace Engine;
using namespace DiTest;

namespace {

using Lines = std::vector<std::string>;

// Runs `action` and returns the message of the std::logic_error it throws ("" if none).
std::string LogicErrorOf(const std::function<void()>& action) {
    // Only std::logic_error is turned into text; any other exception passes through and fails the
    // calling test.
    try {
        action();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

class Container : public ::testing::Test {
protected:
    // Must outlive the container, so it is declared first: services still write their Dispose and
    // destructor lines while the container goes away.
    Trace trace;
    // Held by pointer so that a test can destroy it midway with reset() and then read what the
    // destructor left in the trace.
    std::unique_ptr<DiContainer> container = std::make_unique<DiContainer>();
    // Valid only until container.reset(); after that a test may look at the trace but not use `c`.
    DiContainer& c = *container;

    // Bound by reference, so the container does not own the trace. This binding is what
    // WithArgs<Trace> finds in the tests.
    void SetUp() override { c.BindInstance(trace); }
};

// --- creation order ---

TEST_F(Container, StartMakesEagerSinglesInRegistrationOrder) {
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.BindSingle<Audio>(WithArgs<Trace>{});
    EXPECT_TRUE(trace.lines.empty()) << "binding alone must not construct";
    c.Start();
    // All three constructors come before the first Initialize, so a hook can count on the other
    // eager singles being there.
    EXPECT_EQ(trace.Take(), (Lines{"Clock()", "Wallet()", "Audio()", "Clock.Initialize",
                                   "Wallet.Initialize", "Audio.Initialize"}));
}

TEST_F(Container, LaterDependenciesAreMadeOnDemandAndOnce) {
    int shopFactoryRuns = 0;
    // Shop is registered first but needs Wallet and Clock, registered after it (Clock first).
    c.BindSingle<Shop>([&](DiContainer& d) {
        ++shopFactoryRuns;
        // Resolved in separate statements because C++ leaves the evaluation order of function
        // arguments open; inside the make_unique call, Clock could be made first.
        Wallet& wallet = d.Resolve<Wallet>();
        Clock& clock = d.Resolve<Clock>();
        return std::make_unique<Shop>(d.Resolve<Trace>(), wallet, clock);
    });
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.Start();
    // Two orders meet here. Construction follows demand: Wallet, Clock, then Shop. Initialize
    // follows registration: Shop, Clock, Wallet.
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()", "Clock()", "Shop()", "Shop.Initialize",
                                   "Clock.Initialize", "Wallet.Initialize"}));
    EXPECT_EQ(shopFactoryRuns, 1);
    Shop& shop = c.Resolve<Shop>();
    EXPECT_EQ(&shop.wallet, &c.Resolve<Wallet>());
    EXPECT_EQ(&shop.clock, &c.Resolve<Clock>());
    // Resolving again after Start hands back the existing object; the factory is not run a second
    // time.
    EXPECT_EQ(shopFactoryRuns, 1);
}

TEST_F(Container, WithArgsResolvesItsListLeftToRight) {
    // The same shape through the shorthand: the constructor list alone fixes the order.
    c.BindSingle<Shop>(WithArgs<Trace, Wallet, Clock>{});
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.Start();
    // Wallet comes before Clock although Clock is bound first, because Shop's argument list names
    // Wallet first.
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()", "Clock()", "Shop()", "Shop.Initialize",
                                   "Clock.Initialize", "Wallet.Initialize"}));
    EXPECT_EQ(&c.Resolve<Shop>().wallet, &c.Resolve<Wallet>());
}

TEST_F(Container, ResolveBeforeStartMakesTheObjectOnceAndStartKeepsIt) {
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    Wallet& early = c.Resolve<Wallet>();
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()"}));
    c.Start();
    EXPECT_EQ(&c.Resolve<Wallet>(), &early);
    // Start makes only the missing Clock but initialises both, in registration order. The early
    // Resolve constructed Wallet without calling its hook.
    EXPECT_EQ(trace.Take(), (Lines{"Clock()", "Clock.Initialize", "Wallet.Initialize"}));
}

// --- lifetime hooks ---

TEST_F(Container, InitializeInRegistrationOrderDisposeInReverseCreationOrderEachOnce) {
    // This local dies with the test body, before the fixture's container does, so the explicit
    // Dispose below has to run its hook while it still exists.
    Audio borrowed(trace);  // bound by reference: hooks run, the container never deletes it
    // Drops the "Audio()" line of the constructor above.
    trace.Take();
    c.BindSingle<Shop>(WithArgs<Trace, Wallet, Clock>{});
    c.BindInstance(borrowed);
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    // The test constructs the Clock itself, so "Clock()" is written before Start and opens the
    // expected trace.
    c.BindInstance(std::make_unique<Clock>(trace));  // owned, and exists from here on
    c.Start();
    EXPECT_EQ(trace.Take(), (Lines{"Clock()", "Wallet()", "Shop()", "Shop.Initialize",
                                   "Audio.Initialize", "Wallet.Initialize", "Clock.Initialize"}));
    // What the composition checks read back: bindings and Initialize calls, in their order.
    using Types = std::vector<const std::type_info*>;
    // Trace is in the list because SetUp bound it, but not in the next one, as no Initialize is
    // called on it.
    EXPECT_EQ(c.SingleTypes(), (Types{&typeid(Trace), &typeid(Shop), &typeid(Audio),
                                      &typeid(Wallet), &typeid(Clock)}));
    EXPECT_EQ(c.InitializedTypes(),
              (Types{&typeid(Shop), &typeid(Audio), &typeid(Wallet), &typeid(Clock)}));

    // The hooks all run before the first deletion, so a Dispose hook can still use other services.
    // There is no "~Audio" because the container does not own that object.
    c.Dispose();
    // Creation order: Audio, Clock (bound), Wallet, Shop (made by Start).
    EXPECT_EQ(trace.Take(), (Lines{"Shop.Dispose", "Wallet.Dispose", "Clock.Dispose",
                                   "Audio.Dispose", "~Shop", "~Wallet", "~Clock"}));
    c.Dispose();
    container.reset();
    EXPECT_TRUE(trace.lines.empty()) << "a second Dispose and the destructor must do nothing";
}

TEST_F(Container, DestructorDisposesAStartedContainer) {
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.Start();
    trace.Take();
    container.reset();
    // Hooks and deletions both run against the creation order: Wallet was made first and goes
    // last.
    EXPECT_EQ(trace.Take(), (Lines{"Clock.Dispose", "Wallet.Dispose", "~Clock", "~Wallet"}));
}

TEST_F(Container, ANeverStartedContainerRunsNoHooksButFreesWhatItOwns) {
    c.BindInstance(std::make_unique<Clock>(trace));
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    trace.Take();
    container.reset();
    // Wallet was bound but not made, so there is nothing to free. Clock was handed over ready-made
    // and is deleted, but without a Dispose hook since Start did not run.
    EXPECT_EQ(trace.Take(), (Lines{"~Clock"}));
}

TEST_F(Container, AStartThatThrowsStillDisposesWhatItMade) {
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.BindSingle<Clock>(
        [](DiContainer&) -> std::unique_ptr<Clock> { throw std::runtime_error("no clock today"); });
    EXPECT_THROW(c.Start(), std::runtime_error);
    // The failure stops Start before its Initialize phase, so Wallet has been constructed but not
    // initialised.
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()"}));
    c.Dispose();  // the owner's own Dispose after a failed start, as a scene's teardown does
    // Wallet gets its Dispose hook without ever having had Initialize, so such hooks must cope
    // with a service that was only constructed.
    EXPECT_EQ(trace.Take(), (Lines{"Wallet.Dispose", "~Wallet"}));
    container.reset();
    EXPECT_TRUE(trace.lines.empty());
}

TEST_F(Container, AThrowingDisposeHookStopsNeitherTheOthersNorTheFreeing) {
    c.BindSingle<Wallet>(WithArgs<Trace>{});
    c.BindSingle<Clock>(WithArgs<Trace>{});
    c.BindSingle<Audio>(WithArgs<Trace>{});
    c.Start();
    // Clock stands in the middle of the dispose order, which lets the trace show that the hooks
    // before and after it both run.
    c.Resolve<Clock>().failDispose = true;
    trace.Take();
    LogCapture log;
    // The exception reaches the caller only after the remaining hooks and all deletions are done.
    EXPECT_THROW(c.Dispose(), std::runtime_error);
    EXPECT_EQ(trace.Take(), (Lines{"Audio.Dispose", "Clock.Dispose", "Wallet.Dispose", "~Audio",
                                   "~Clock", "~Wallet"}));
    // The failure is also logged as an error, once, with the type, the hook and the exception's
    // text.
    EXPECT_EQ(log.Count(LogLevel::Error, "DiTest::Clock::Dispose threw: Clock failed"), 1);
}

// --- resolving ---

TEST_F(Container, ResolvesTheSameObjectByEveryBoundInterface) {
    // The first type is the one that is made; the others are further keys under which the same
    // object can be resolved.
    c.BindSingle<Wallet, IBalance, ISpender>(WithArgs<Trace>{});
    c.Start();
    Wallet& wallet = c.Resolve<Wallet>();
    ISpender& spender = c.Resolve<ISpender>();
    // An interface subobject may have a different address from the whole Wallet, so the expected
    // pointer is converted before comparing.
    EXPECT_EQ(&spender, static_cast<ISpender*>(&wallet));
    EXPECT_EQ(&c.Resolve<IBalance>(), static_cast<IBalance*>(&wallet));
    EXPECT_TRUE(spender.Spend(40));
    // Spending 40 through one interface leaves 100 - 40 = 60 visible through the other, so both
    // lead to one object.
    EXPECT_EQ(c.Resolve<IBalance>().Balance(), 60);
    EXPECT_EQ(c.TryResolve<ISpender>(), &spender);
}

TEST_F(Container, TryResolveIsNullOnlyForWhatIsNotBound) {
    c.BindSingle<Wallet, IBalance>(WithArgs<Trace>{});
    // Wallet implements ISpender, but that is not enough: an interface is found only if it was
    // named in the binding.
    EXPECT_EQ(c.TryResolve<ISpender>(), nullptr);
    EXPECT_EQ(c.TryResolve<Clock>(), nullptr);
    IBalance* balance = c.TryResolve<IBalance>();  // made on demand, like Resolve
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->Balance(), 100);
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()"}));
}

TEST_F(Container, TransientFactoryMakesANewObjectPerRequestOwnedByTheCaller) {
    int serial = 0;
    c.BindInstance(std::make_unique<ShopConfig>());
    c.BindTransient<IOffer>([&serial](DiContainer& d) {
        // The factory runs at each Create, so the serial counts the objects made, while the price
        // comes from the shared ShopConfig.
        return std::make_unique<Offer>(d.Resolve<ShopConfig>().price, ++serial);
    });
    c.Start();
    std::unique_ptr<IOffer> first = c.Create<IOffer>();
    std::unique_ptr<IOffer> second = c.Create<IOffer>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(dynamic_cast<Offer&>(*first).serial, 1);
    EXPECT_EQ(dynamic_cast<Offer&>(*second).serial, 2);
    EXPECT_EQ(second->Price(), 30);
    // The caller's objects outlive the container.
    container.reset();
    // The price was handed to the offer when it was made, so it does not need the ShopConfig that
    // went with the container.
    EXPECT_EQ(first->Price(), 30);
}

// --- programming errors ---

// Tears the container down from inside its own start-up.
struct SelfDisposer : Engine::IInitializable {
    explicit SelfDisposer(DiContainer& container) : _container(container) {}
    // Runs while Start is still calling hooks, so the refusal travels out through Start to the
    // caller.
    void Initialize() override { _container.Dispose(); }

private:
    DiContainer& _container;
};

struct ErrorCase {
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // or underscores, as GoogleTest requires.
    const char* name;
    // Gets a fresh container with only a Trace bound; one of its calls must throw
    // std::logic_error.
    std::function<void(DiContainer&)> action;
    const char* message;
};

class ContainerErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ContainerErrors, ThrowWithTheNamedTypes) {
    Trace trace;
    DiContainer c;
    c.BindInstance(trace);
    // The whole message is compared, so rewording one in the container means changing this table
    // too.
    EXPECT_EQ(LogicErrorOf([&] { GetParam().action(c); }), GetParam().message);
}

const ErrorCase kErrorCases[] = {
    {"MissingAtTopLevel", [](DiContainer& c) { c.Resolve<Wallet>(); },
     "DiContainer: no binding for DiTest::Wallet"},
    {"MissingNamesWhoNeedsIt",
     [](DiContainer& c) {
         c.BindSingle<Clock>(WithArgs<Trace>{});
         // Clock is bound and Wallet is not, so the message has to name both the missing type and
         // the service that asked for it.
         c.BindSingle<Shop>(WithArgs<Trace, Wallet, Clock>{});
         c.Start();
     },
     "DiContainer: no binding for DiTest::Wallet (needed by DiTest::Shop)"},
    {"MissingTransient", [](DiContainer& c) { c.Create<IOffer>(); },
     "DiContainer: no transient binding for DiTest::IOffer"},
    {"DuplicateType",
     [](DiContainer& c) {
         c.BindSingle<Wallet>(WithArgs<Trace>{});
         c.BindSingle<Wallet>(WithArgs<Trace>{});
     },
     "DiContainer: duplicate binding for DiTest::Wallet"},
    {"DuplicateInterfaceOfAnotherType",
     [](DiContainer& c) {
         c.BindSingle<Wallet, IBalance>(WithArgs<Trace>{});
         // The two concrete types differ; the clash is only in the shared interface, and that is
         // the type the message names.
         c.BindSingle<SpareWallet, IBalance>(WithArgs<Trace>{});
     },
     "DiContainer: duplicate binding for DiTest::IBalance"},
    {"DuplicateWithinOneBinding",
     [](DiContainer& c) { c.BindSingle<Wallet, IBalance, IBalance>(WithArgs<Trace>{}); },
     "DiContainer: duplicate binding for DiTest::IBalance"},
    {"TransientOverASingle",
     [](DiContainer& c) {
         c.BindSingle<ShopConfig>([](DiContainer&) { return std::make_unique<ShopConfig>(); });
         // Singles and transients share one set of keys, so a type cannot be bound both ways.
         c.BindTransient<ShopConfig>([](DiContainer&) { return std::make_unique<ShopConfig>(); });
     },
     "DiContainer: duplicate binding for DiTest::ShopConfig"},
    {"CycleOfThree",
     [](DiContainer& c) {
         c.BindSingle<CycleA>(WithArgs<CycleB>{});
         c.BindSingle<CycleB>(WithArgs<CycleC>{});
         c.BindSingle<CycleC>(WithArgs<CycleA>{});
         // Start begins with the first registration, so the chain in the message starts at CycleA
         // and ends where it closes.
         c.Start();
     },
     "DiContainer: dependency cycle: DiTest::CycleA -> DiTest::CycleB -> DiTest::CycleC -> "
     "DiTest::CycleA"},
    {"CycleEnteredFromTheMiddle",
     [](DiContainer& c) {
         c.BindSingle<CycleA>(WithArgs<CycleB>{});
         c.BindSingle<CycleB>(WithArgs<CycleC>{});
         c.BindSingle<CycleC>(WithArgs<CycleA>{});
         // The same ring entered at CycleC: the message starts with the type asked for, not with
         // the first one registered.
         c.Resolve<CycleC>();
     },
     "DiContainer: dependency cycle: DiTest::CycleC -> DiTest::CycleA -> DiTest::CycleB -> "
     "DiTest::CycleC"},
    {"CycleThroughAnInterface",
     [](DiContainer& c) {
         c.BindSingle<Wallet, IBalance>([](DiContainer& d) -> std::unique_ptr<Wallet> {
             // The factory asks for the interface of the very object it is making. The message
             // shows the concrete type twice, not the interface.
             d.Resolve<IBalance>();
             // Not reached, because the Resolve above throws; it only satisfies the declared
             // return type.
             return {};
         });
         c.Start();
     },
     "DiContainer: dependency cycle: DiTest::Wallet -> DiTest::Wallet"},
    {"ResolveOnATransient",
     [](DiContainer& c) {
         c.BindTransient<IOffer>([](DiContainer&) { return std::make_unique<Offer>(1, 1); });
         c.Resolve<IOffer>();
     },
     "DiContainer: DiTest::IOffer is bound as transient; use Create<DiTest::IOffer>()"},
    {"CreateOnASingle",
     [](DiContainer& c) {
         c.BindSingle<Clock>(WithArgs<Trace>{});
         c.Create<Clock>();
     },
     "DiContainer: DiTest::Clock is bound as a single instance; use Resolve<DiTest::Clock>()"},
    {"FactoryReturnsNull",
     [](DiContainer& c) {
         c.BindSingle<Clock>([](DiContainer&) { return std::unique_ptr<Clock>(); });
         c.Start();
     },
     "DiContainer: the factory for DiTest::Clock returned null"},
    {"BindAfterStart",
     [](DiContainer& c) {
         c.Start();
         c.BindSingle<Clock>(WithArgs<Trace>{});
     },
     "DiContainer: cannot bind DiTest::Clock after Start"},
    {"StartTwice",
     [](DiContainer& c) {
         c.Start();
         // The first Start succeeds even with nothing but the Trace bound; only the repetition is
         // an error.
         c.Start();
     },
     "DiContainer: Start called twice"},
    {"DisposeFromAnInitializeHook",
     [](DiContainer& c) {
         c.BindSingle<SelfDisposer>(
             [](DiContainer& d) { return std::make_unique<SelfDisposer>(d); });
         c.Start();
     },
     "DiContainer: Dispose called while the container is starting"},
    {"ResolveAfterDispose",
     [](DiContainer& c) {
         c.Start();
         c.Dispose();
         // The bound Trace itself still exists, yet the container refuses to hand out anything
         // once disposed.
         c.Resolve<Trace>();
     },
     "DiContainer: cannot resolve after Dispose"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ContainerErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Container, AFailedBindingLeavesNothingHalfBound) {
    c.BindSingle<Wallet, ISpender>(WithArgs<Trace>{});
    // SpareWallet and IBalance are free, ISpender is taken: no part of the binding may remain.
    EXPECT_THROW((c.BindSingle<SpareWallet, IBalance, ISpender>(WithArgs<Trace>{})),
                 std::logic_error);
    // The taken interface is the last in the list. A container that registered types one by one
    // before noticing the clash would leave SpareWallet and IBalance behind.
    EXPECT_EQ(c.TryResolve<SpareWallet>(), nullptr);
    EXPECT_EQ(c.TryResolve<IBalance>(), nullptr);
    c.Start();
    // Start makes Wallet alone, so the refused binding has left no factory to run either.
    EXPECT_EQ(trace.Take(), (Lines{"Wallet()", "Wallet.Initialize"}));
}

}  // namespace
