#pragma once
// The bosses' object templates, registered by name: "BossRividi" (the dormant boss with its
// trigger zone and its three phase templates "RividiPhase0".."RividiPhase2"), the footprint
// "BossRividiStep", the spit "BossBullet" and their effects, and Dadadad's (DadadadTemplates.h).
// Safe to call again.
namespace game {

inline constexpr const char* kBossRividiTemplate = "BossRividi";

void RegisterBossTemplates();

}  // namespace game
