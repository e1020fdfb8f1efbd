#pragma once
// The shape most skills share: taking the skill raises one change event of the stats store
// and the component listening to it switches itself on; taking it back raises the same event
// so that the component can switch itself off again.
#include "game/skills/Skill.h"

namespace game {

class EventSkill : public Skill {
public:
    void ApplyEffect() override;
    void Reset() override;
    void NotifyChanged() override;

protected:
    using RaiseEvent = void (PlayerStatsSingleton::*)();
    EventSkill(SkillId id, UpgradeCost upgradeCost, RaiseEvent raise) : Skill(id, upgradeCost), raise_(raise) {}

private:
    RaiseEvent raise_;
};

}  // namespace game
