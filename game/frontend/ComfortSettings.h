#pragma once
// Two settings for players sensitive to motion or light, kept in the preference store beside
// the volumes: how strongly the camera shakes (0 ... 1 of what the game asks for) and
// "reduce flashes", which draws hit flashes and the screen tint at a third of their strength.
// Readers ask at the moment they shake or flash, so a change in the options applies at once.
namespace game::comfort {

inline constexpr float kReducedFlashStrength = 1.0f / 3.0f;

float ShakeStrength();
void SetShakeStrength(float strength, bool save);  // clamped to [0, 1]

bool ReduceFlashes();
void SetReduceFlashes(bool reduce, bool save);

// 1, or kReducedFlashStrength while flashes are reduced.
float FlashStrength();

}  // namespace game::comfort
