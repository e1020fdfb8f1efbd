/*
 * Finds the running honey managers in the scene and destroys the objects that carry them,
 * compiling to empty functions when a manager's header is absent.
 */
#include "game/skills/HoneyManagers.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

// The managers arrive with the summons; until then there is nothing to remove.
#if __has_include("game/abilities/HoneyPotManager.h")
#include "game/abilities/HoneyPotManager.h"
#define SWARMBOUND_HAS_HONEY_POT_MANAGER 1
#endif
#if __has_include("game/abilities/HoneyFlowManager.h")
#include "game/abilities/HoneyFlowManager.h"
#define SWARMBOUND_HAS_HONEY_FLOW_MANAGER 1
#endif

namespace game {

void DestroyHoneyPotManager() {
#ifdef SWARMBOUND_HAS_HONEY_POT_MANAGER
    // The whole scene object goes, along with its other components, not just the manager; with no
    // manager present the call does nothing.
    if (auto* manager = engine::FindObjectOfType<HoneyPotManager>()) engine::Destroy(&manager->Object());
#endif
}

void DestroyHoneyFlowManager() {
#ifdef SWARMBOUND_HAS_HONEY_FLOW_MANAGER
    if (auto* manager = engine::FindObjectOfType<HoneyFlowManager>()) engine::Destroy(&manager->Object());
#endif
}

}  // namespace game
