/*
 * Turns a skill being taken, reset or announced into one call of the store event chosen at
 * construction.
 */
#include "game/skills/EventSkill.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"

namespace game {

void EventSkill::ApplyEffect() {
    PlayerStatsSingleton* store = StoreOrWarn();
    if (!store) return;
    // The flag is set before the event, so a listener that checks the skill already sees it as
    // taken.
    MarkTaken();
    (store->*raise_)();
    if (engine::Log::Wants(engine::LogLevel::Info)) engine::Log::Info(std::string(ClassName()) + " applied.");
}

void EventSkill::Reset() {
    // Cleared even when no store exists.
    ClearFlags();
    PlayerStatsSingleton* store = StoreOrWarn();
    if (!store) return;
    (store->*raise_)();
    engine::Log::Info(std::string(ClassName()) + " reset.");
}

void EventSkill::NotifyChanged() {
    if (PlayerStatsSingleton* store = Store()) (store->*raise_)();
}

}  // namespace game
