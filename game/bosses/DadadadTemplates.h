#pragma once
// Dadadad's object templates, registered by name: "BossDadadad" (the sleeping boss with its
// trigger zone, the holes of its arena and the row of tentacles), its phase templates
// "DadadadPhase0".."DadadadPhase2", the water beam "DadadadWaterBeam" and their effects.
// Safe to call again.
//
// The arena is laid out around the boss, for a field of about 24 x 14 units: place the boss
// in the field's middle, so that the grub standing up out of its holes stays in view. Its
// first hole is where it stands, two more flank it left and right, a fourth lies below, and
// the tentacles stand in a row across the lower field, lashing up into it.
namespace game {

inline constexpr const char* kBossDadadadTemplate = "BossDadadad";

void RegisterDadadadTemplates();

}  // namespace game
