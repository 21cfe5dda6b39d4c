#pragma once
// BuildCharacter: makes the runner's whole object tree in `scene` and returns its service.
//
// The tree (left-handed, y up, the runner facing +z; sizes in world units, about 1.8 tall):
//   "Character"          CharcterService, CharacterAgent, CharacterController, CharacterShooter,
//                        WaterGunsService
//     "Body"             Character (the placed body), CharacterTrigger, TriggerBody, a trigger
//                        CapsuleCollider around the body, BlobShadow
//       "Look"           the visible figure: legs, a bright torso, arms reaching forwards, a
//                        round head with eyes and a cap
//       "EyeTarget"      the point heads look at (the face)
//       "Hands"          ShootLine; the gun container: the water gun sits here
//         "Muzzle"       the shoot line's start point, at the gun's nozzle
// Every scene field is wired (agent -> body, controller -> agent, shooter -> shoot line, ...;
// _horizontalSpeed 6, _screenArea 0.8) and the gun is set up once with empty settings so that
// it shows at once. The object is left active and not injected: the composition root injects it
// (CharacterController and CharcterService take their collaborators in Construct) before the
// first frame.

namespace Engine {
class Scene;
}

namespace Zorbit {

class CharcterService;

CharcterService& BuildCharacter(Engine::Scene& scene);

}  // namespace Zorbit
