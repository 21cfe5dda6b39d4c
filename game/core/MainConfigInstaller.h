#pragma once
// MainConfigInstaller: the configuration installer of the game's one scene. The scene fills its
// assets (AddScriptable); each is registered, in that order, as the single instance of its type.

#include "framework/installers/BaseConfigInstaller.h"

namespace Zorbit {

class MainConfigInstaller final : public DEZ::BaseConfigInstaller {};

}  // namespace Zorbit
