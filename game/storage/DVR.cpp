/*
 * Reads named remote settings through one kit pointer shared by the whole program, with a built-in
 * default for each. Every setting getter hands its key and default to a typed helper, which asks
 * the kit if one is set and otherwise returns the default. Nothing is cached here, so a value read
 * before SetKit can differ from one read later.
 */
#include "game/storage/DVR.h"

#include <string_view>

#include "platform/publisher/IPublisherKit.h"

namespace Zorbit {

namespace {

// Not owned: replace or clear it through SetKit before the kit is destroyed.
Platform::IPublisherKit* g_kit = nullptr;

bool ReadBool(std::string_view key, bool defaultValue) {
    return g_kit ? g_kit->GetRemoteBool(key, defaultValue) : defaultValue;
}

int ReadInt(std::string_view key, int defaultValue) {
    return g_kit ? g_kit->GetRemoteInt(key, defaultValue) : defaultValue;
}

double ReadDouble(std::string_view key, double defaultValue) {
    return g_kit ? g_kit->GetRemoteDouble(key, defaultValue) : defaultValue;
}

std::string ReadString(std::string_view key, std::string_view defaultValue) {
    return g_kit ? g_kit->GetRemoteString(key, defaultValue) : std::string(defaultValue);
}

}  // namespace

// Returns the replaced kit so that a caller can restore it; passing null puts the getters back on
// their defaults.
Platform::IPublisherKit* DVR::SetKit(Platform::IPublisherKit* kit) {
    Platform::IPublisherKit* previous = g_kit;
    g_kit = kit;
    return previous;
}

Platform::IPublisherKit* DVR::Kit() {
    return g_kit;
}

// Keys are the getter's name behind a type prefix: F_ double, B_ bool, I_ int, S_ string.
double DVR::SPEED_MAX() {
    return ReadDouble("F_SPEED_MAX", 8.0);
}

bool DVR::IS_AT_FAIL() {
    return ReadBool("B_IS_AT_FAIL", true);
}

bool DVR::IS_AFTER_FIGHT() {
    return ReadBool("B_IS_AFTER_FIGHT", true);
}

bool DVR::IS_BEFORE_FIGHT() {
    return ReadBool("B_IS_BEFORE_FIGHT", false);
}

int DVR::FIRST_IS_LEVEL() {
    return ReadInt("I_FIRST_IS_LEVEL", 1);
}

int DVR::INTERSTITIAL_TIMER() {
    return ReadInt("I_INTERSTITIAL_TIMER", 40);
}

double DVR::SPEED_MIN() {
    return ReadDouble("F_SPEED_MIN", 6.0);
}

// Handed out as raw text; splitting and checking the pairs is left to the caller.
std::string DVR::RV_LEVELS_HEADS() {
    return ReadString("S_RV_LEVELS_HEADS", "3:13,6:11,9:15,12:10,15:16,18:14,21:12");
}

int DVR::EVOLVE_TWO_COST() {
    return ReadInt("I_EVOLVE_TWO_COST", 250);
}

int DVR::EVOLVE_ONE_COST() {
    return ReadInt("I_EVOLVE_ONE_COST", 150);
}

std::string DVR::RV_SHOP_HEADS() {
    return ReadString("S_RV_SHOP_HEADS", "4:13,7:11,10:15,13:10,16:16,19:14,22:12");
}

std::string DVR::LEVELEND_FIGHT_LEVELS() {
    return ReadString("S_LEVELEND_FIGHT_LEVELS", "6,11,18,22,28,36,43");
}

int DVR::RV_HEAD_THIRST() {
    return ReadInt("I_RV_HEAD_THIRST", 3);
}

int DVR::STORAGE_LEVEL() {
    return ReadInt("I_STORAGE_LEVEL", 0);
}

bool DVR::FAILS() {
    return ReadBool("B_FAILS", true);
}

bool DVR::ALWAYS_MAX_LEVELEND() {
    return ReadBool("B_ALWAYS_MAX_LEVELEND", false);
}

}  // namespace Zorbit
