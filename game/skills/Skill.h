#pragma once
// A level-up skill: a small object with a one-time effect on the stats store. Taking it
// changes the store's numbers and/or raises one of its change events; the lasting behaviour
// lives in the components that read the skill's flags or listen to those events.
//
// The stats store owns one object of every skill class (its registry) and binds each to
// itself; a skill that is not bound works on PlayerStatsSingleton::Instance().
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

    bool IsUpgraded() const { return isUpgraded_; }
    void SetIsUpgraded(bool upgraded) { isUpgraded_ = upgraded; }
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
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
    bool isUpgraded_ = false;
    bool isActive_ = false;
    PlayerStatsSingleton* store_ = nullptr;
};

}  // namespace game
