#pragma once
// A level-up skill: a small object with a one-time effect on the stats store. Taking it
// changes the store's numbers and/or raises one of its change events; the lasting behaviour
// lives in the components that read the skill's flags or listen to those events.
//
// The stats store owns one object of every skill class (its registry) and binds each to
// itself; a skill that is not bound works on PlayerStatsSingleton::Instance(). The skill's
// flags (taken, active) belong to the run, so they live in the store's RunState: copying the
// run copies them. Without any store a skill reads as not taken and changes nothing.
#include <string_view>

#include "game/skills/SkillId.h"

namespace game {

class PlayerStatsSingleton;

class Skill {
public:
    // How Upgrade pays for the skill. Three skills keep the points-spending base upgrade;
    // the others are taken for free at a level-up.
    enum class UpgradeCost { SkillPoints, Free };

    virtual ~Skill() = default;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    bool IsUpgraded() const;
    void SetIsUpgraded(bool upgraded);
    bool IsActive() const;
    void SetIsActive(bool active);
    int Cost() const { return cost_; }

    SkillId Id() const { return id_; }
    std::string_view ClassName() const { return SkillClassName(id_); }

    // Applies the skill's change to the store and marks it taken and active.
    virtual void ApplyEffect() = 0;
    // The text shown on the level-up card, verbatim.
    virtual std::string_view GetDescription() const = 0;
    // The name of the icon sprite in the game's resources.
    virtual std::string_view GetIcon() const = 0;
    // Takes the skill back (a level-start snapshot restore); the base clears IsUpgraded.
    virtual void Reset();
    // Takes the skill at a level-up (see UpgradeCost).
    virtual void Upgrade();
    // Its flags were set from a copy of the run: raise what taking or resetting it raises, so
    // the components that follow it catch up. Nothing for skills read only through their flags.
    virtual void NotifyChanged() {}

    // Not taken yet and the store holds at least Cost skill points.
    bool CanUpgrade() const;

    // Puts back a skill that the run had already taken and paid for (loading a save, a
    // snapshot restore): the effect is applied, no skill points are spent.
    void Reapply();

    void BindStore(PlayerStatsSingleton* store) { store_ = store; }

protected:
    Skill(SkillId id, UpgradeCost upgradeCost) : id_(id), upgradeCost_(upgradeCost) {}

    // The owning store. Null only when no store exists at all: then the skill logs a warning
    // and changes nothing.
    PlayerStatsSingleton* Store() const;
    PlayerStatsSingleton* StoreOrWarn() const;
    // Sets IsUpgraded and IsActive. Done before the store changes, so that a component
    // answering the raised event already sees the skill as active.
    void MarkTaken();
    void ClearFlags();
    // After maximum health went down: health above it comes down to it. Raises
    // OnHealthChanged either way.
    static void LowerHealthToMaximum(PlayerStatsSingleton& store);

private:
    SkillId id_;
    UpgradeCost upgradeCost_;
    int cost_ = 1;
    PlayerStatsSingleton* store_ = nullptr;
};

}  // namespace game
