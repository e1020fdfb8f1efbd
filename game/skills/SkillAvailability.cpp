/*
 * Decides whether a skill may be offered by reading the flags of other skills through the store.
 * CanOfferSkill drops missing and taken skills, then IsSkillAvailable checks the exclusive pairs
 * and finally the prerequisite switch. Nothing is cached, so each answer reflects the flags at the
 * time of the call. Refusals by an exclusive pair are logged, whereas an unmet entry in the switch
 * just gives false.
 */
#include "game/skills/SkillAvailability.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/Skill.h"

namespace game {
namespace {

// An id without a registered object counts as not taken, so skills that depend on it stay closed.
bool Taken(const PlayerStatsSingleton& store, SkillId id) {
    const Skill* s = store.SkillById(id);
    return s && s->IsUpgraded();
}

// Differs from Taken for a skill that was taken and later switched off: that one still passes
// Taken but fails here.
bool Active(const PlayerStatsSingleton& store, SkillId id) {
    const Skill* s = store.SkillById(id);
    return s && s->IsActive();
}

// Always gives false, so a caller can log the reason and refuse in one return statement.
bool Refuse(std::string_view why) {
    engine::Log::Info(why);
    return false;
}

// The prerequisite of each skill; roots have none.
bool RequirementMet(SkillId id, const PlayerStatsSingleton& store) {
    using enum SkillId;
    // Only direct parents are tested. Vampirism asks for HPBoost alone, and MaxHealth is implied
    // because HPBoost could not be offered without it.
    switch (id) {
        case HPBoost: return Taken(store, MaxHealth);
        case Dodge:
        case Vampirism: return Taken(store, HPBoost);
        case Gluton: return Taken(store, CollectRadius);
        case Accelerate: return Taken(store, RunSpeed);
        case HyperDash: return Taken(store, Dash);
        case CriticalDamage:
        case Mint: return Taken(store, Damage);
        case Ricochet: return Taken(store, CriticalDamage);
        case DoubleShot: return Taken(store, AttackSpeed);
        case QuadroShot:
        case AoeAttack: return Taken(store, DoubleShot);
        case TeenDog: return Active(store, PuppySummon);
        case DogSummon:
        case Gemini: return Taken(store, TeenDog);
        case MintShield:
        case FireShield: return Taken(store, Shield);
        // Either shield is enough, because the pair excludes each other and a run offered one is
        // then refused the other.
        case SunShield: return Taken(store, MintShield) || Taken(store, FireShield);
        case GarlicStench: return Taken(store, LactoseIntolerance);
        case ChiliCreature:
        case Twister: return Taken(store, GarlicStench);
        case HoneyPot: return Active(store, HoneyShot);
        case HoneyFlow:
        // Tests the active flag, so when one of these two switches the honey pot off, the other
        // loses its prerequisite even though the pot remains taken.
        case HoneyTurret: return Active(store, HoneyPot);
        case MintWave: return Taken(store, Mint);
        case ShadowCloneX: return Taken(store, ShadowClone);
        case BirdMine: return Taken(store, BirdScream);
        case BirdScream:
        case BirdCouple: return Taken(store, BirdSummon);
        // A new skill id that gets no case above also lands here and is offered from the start.
        default: return true;
    }
}

}  // namespace

bool IsSkillAvailable(const Skill* skill, const PlayerStatsSingleton& store) {
    if (!skill) return true;
    using enum SkillId;
    const SkillId id = skill->Id();

    if (id == DogSummon || id == Gemini) {
        if (!Taken(store, TeenDog)) {
            // Every offer asks about every skill: the line is built only when someone reads it.
            if (!engine::Log::Wants(engine::LogLevel::Info)) return false;
            return Refuse("Skill " + std::string(skill->ClassName()) + " is not available because TeenDogSkill is not upgraded.");
        }
        // Whichever of the two is taken first closes the other, so each direction needs its own
        // test.
        if (id == DogSummon && Taken(store, Gemini))
            return Refuse("DogSummonSkill is not available because GeminiSkill is already upgraded.");
        if (id == Gemini && Taken(store, DogSummon))
            return Refuse("GeminiSkill is not available because DogSummonSkill is already upgraded.");
    }

    if (id == MintShield && Taken(store, FireShield))
        return Refuse("MintShield is not available because FireShield is already upgraded.");
    if (id == FireShield && Taken(store, MintShield))
        return Refuse("FireShield is not available because MintShield is already upgraded.");
    if (id == ChiliCreature && Taken(store, Twister))
        return Refuse("ChiliCreatureSkill is not available because TwisterSkill is already upgraded.");
    if (id == Twister && Taken(store, ChiliCreature))
        return Refuse("TwisterSkill is not available because ChiliCreatureSkill is already upgraded.");

    return RequirementMet(id, store);
}

// The null test has to come first: IsSkillAvailable answers true for a missing skill, which would
// put an empty card on the menu.
bool CanOfferSkill(const Skill* skill, const PlayerStatsSingleton& store) {
    return skill && !skill->IsUpgraded() && IsSkillAvailable(skill, store);
}

}  // namespace game
