#pragma once
// GameLayers: the object layers the game names. Water rays look only at the "Shootable" layer,
// so a target's sprayable collider sits on it, and trigger volumes (the runner's body, a head's
// catch volume, gates) stay on "Default" where the rays never stop at them.

#include <string_view>

namespace Zorbit::GameLayers {

inline constexpr int Default = 0;
inline constexpr int Shootable = 8;
inline constexpr std::string_view ShootableName = "Shootable";

// Names the game's layers (process-wide; calling it again changes nothing).
void NameLayers();

}  // namespace Zorbit::GameLayers
