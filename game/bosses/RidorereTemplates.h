#pragma once
// Ridorere's object templates, registered by name: "BossRidorere" (the dormant queen with her
// trigger zone and her phase templates "RidorerePhase0".."RidorerePhase2"), the web ball
// "RidorereWebBall", the web "RidorereWeb", the thorn "RidorereThorn", the insect swarm
// "RidorereBugFlow" and the effects. Safe to call again.
namespace game {

inline constexpr const char* kBossRidorereTemplate = "BossRidorere";

void RegisterRidorereTemplates();
// The layer of the swarms' solid colliders: they meet the walls and nothing else.
int SwarmLayer();

}  // namespace game
