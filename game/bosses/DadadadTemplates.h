#pragma once
// Dadadad's object templates, registered by name: "BossDadadad" (the sleeping boss with its
// trigger zone, the holes of its arena and the row of tentacles), its phase templates
// "DadadadPhase0".."DadadadPhase2", the water beam "DadadadWaterBeam" and their effects.
// Safe to call again.
//
// The arena is laid out around the boss, for a field of about 24 x 14 units: place the boss
// 1 unit above the field's middle, so that the grub standing up out of its holes stays in
// view. Its first hole is where it stands, two more flank it left and right, a fourth lies
// below the middle, and the tentacles line the field's lower edge, lashing up into it.
namespace game {

inline constexpr const char* kBossDadadadTemplate = "BossDadadad";

void RegisterDadadadTemplates();

}  // namespace game
