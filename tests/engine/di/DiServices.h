#pragma once
// Test services for the container: each writes its constructor, hooks and destructor to a
// shared Trace, so a test can read the whole lifetime order in one list.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/ILifetime.h"

namespace DiTest {

struct Trace {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Traced : public Engine::IInitializable, public Engine::IDisposableService {
public:
    Traced(Trace& trace, std::string name) : _trace(trace), _name(std::move(name)) {
        _trace.Write(_name + "()");
    }
    ~Traced() override { _trace.Write("~" + _name); }
    Traced(const Traced&) = delete;
    Traced& operator=(const Traced&) = delete;

    void Initialize() override { _trace.Write(_name + ".Initialize"); }
    void Dispose() override {
        _trace.Write(_name + ".Dispose");
        if (failDispose) throw std::runtime_error(_name + " failed");
    }

    bool failDispose = false;

private:
    Trace& _trace;
    std::string _name;
};

// Two interfaces with state, so that the second base sits at an offset from the object.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual int Balance() const = 0;
};
class ISpender {
public:
    virtual ~ISpender() = default;
    virtual bool Spend(int amount) = 0;
};

class Wallet : public Traced, public IBalance, public ISpender {
public:
    explicit Wallet(Trace& trace) : Traced(trace, "Wallet") {}
    int Balance() const override { return _coins; }
    bool Spend(int amount) override {
        if (amount > _coins) return false;
        _coins -= amount;
        return true;
    }

private:
    int _coins = 100;
};

class SpareWallet : public Wallet {
public:
    using Wallet::Wallet;
};

class Clock : public Traced {
public:
    explicit Clock(Trace& trace) : Traced(trace, "Clock") {}
};

class Audio : public Traced {
public:
    explicit Audio(Trace& trace) : Traced(trace, "Audio") {}
};

class Shop : public Traced {
public:
    Shop(Trace& trace, Wallet& usedWallet, const Clock& usedClock)
        : Traced(trace, "Shop"), wallet(usedWallet), clock(usedClock) {}
    Wallet& wallet;
    const Clock& clock;
};

// A designer asset: no hooks at all.
struct ShopConfig {
    int price = 30;
};

// Made anew for every request.
class IOffer {
public:
    virtual ~IOffer() = default;
    virtual int Price() const = 0;
};
struct Offer : IOffer {
    Offer(int offerPrice, int offerSerial) : price(offerPrice), serial(offerSerial) {}
    int Price() const override { return price; }
    int price;
    int serial;
};

// A ring of three services, for cycle reports.
struct CycleC;
struct CycleB;
struct CycleA {
    explicit CycleA(CycleB&) {}
};
struct CycleB {
    explicit CycleB(CycleC&) {}
};
struct CycleC {
    explicit CycleC(CycleA&) {}
};

}  // namespace DiTest
