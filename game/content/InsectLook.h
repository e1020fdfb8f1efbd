#pragma once
// Shared drawing of the ground insects, seen from above and facing right (+x): three pairs of
// legs in a tripod gait, abdomen, thorax, head with eyes, optional spots, shell seam and horns;
// flat shapes, a dark outline and a soft drop shadow. Each kind (Mite, Beetle, Stag) gives its
// own style; the animator it gets has "Idle", "Run" and "Attack" states, the parameters
// "IsRunning" and "AttackTrigger", and an attack clip whose event calls OnAttack.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"

namespace game::content {

struct InsectStyle {
    std::string name;            // sprite names start with it
    float length = 0.7f;         // world units, tail to head
    float width = 0.6f;          // world units across the shell
    engine::Color shell, shellShade, head, legs, eyes = engine::Color::White();
    engine::Color outline{0.07f, 0.05f, 0.04f, 1};
    float legLength = 0.5f;      // of the body's width
    float legSwing = 25;         // degrees either side at a full stride
    bool seam = false;           // a line between the wing cases
    int spots = 0;               // dark spots on the shell
    float hornLength = 0;        // of the body length; 0: small mandibles only
    float runSeconds = 0.3f;     // one stride cycle
    float attackSeconds = 0.5f;  // the attack clip
    float hitTime = 0.25f;       // seconds into the attack: the OnAttack event
};

// One picture: legPhase 0..1 of a stride, bite 0 (open) .. 1 (snapped shut), lunge 0..1.
engine::render::Sprite InsectFrame(const InsectStyle& style, float legPhase, float bite, float lunge);

// The state machine of this kind, built once per style name.
std::shared_ptr<const engine::render::AnimatorController> InsectAnimator(const InsectStyle& style);

}  // namespace game::content
