#pragma once
// BuildCharacter: makes the runner's whole object tree in `scene` and returns its service.
//
// The tree (left-handed, y up, the runner facing +z; sizes in world units, about 1.8 tall):
//   "Character"          CharcterService, CharacterAgent, CharacterController, CharacterShooter,
//                        WaterGunsService
//     "Body"             Character (the placed body), CharacterTrigger, TriggerBody, a trigger
//                        CapsuleCollider around the body, BlobShadow, CharacterVFXService
//       "PositiveVFX", "NegativeVFX"  its sparks for a good and a bad boost
//       "Look"           the visible figure: legs, a bright torso, arms reaching forwards, a
//                        round head with eyes and a cap
//       "EyeTarget"      the point heads look at (the face)
//       "Hands"          ShootLine, WaterGunView: the gun at the right hip
//         "GunRotator"   spins on a boost
//           "GunContainer"  the gun model (a GunTemplates model) sits here
//         "Muzzle"       the shoot line's start point, at the nozzles; WaterJertView
//           "JetDrops", "JetSpray"  the jet's two particle systems (jet colours 0 and 1)
//         "HoseSocket"   where the hose leaves the back of the gun
//     "Hose"             BaseRope (hanging from the socket, trailing behind on the ground),
//                        its tube's MeshRenderer, Hose. It works in world space: the root stays
//                        at the origin while the body moves.
// Every scene field is wired (agent -> body, controller -> agent, shooter -> shoot line, gun
// view -> agent, ...; _horizontalSpeed 6, _screenArea 0.8). The tree is built inactive and
// activated at the end, so every part wakes with its fields set; then the guns are set up once
// with zero traits and the built-in gun table (GunTemplates::BuiltInStorage) so that the pistol
// shows at once. The object is not injected: the composition root injects it (CharacterController,
// CharcterService and WaterGunsService take their collaborators in Construct) before the first
// frame.

namespace Engine {
class Scene;
}

namespace Zorbit {

class CharcterService;

CharcterService& BuildCharacter(Engine::Scene& scene);

}  // namespace Zorbit
