// The horde Arena's late-run loadout is data: the shipped file names only real skills, and a
// name that is no skill is left out with the reason while the others still count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/HordeLoadout.h"
#include "game/skills/SkillId.h"

namespace {

TEST(HordeLoadout, TheShippedLoadoutNamesOnlySkills) {
    const game::HordeLoadout loadout = game::LoadHordeLoadout();
    EXPECT_TRUE(loadout.rejected.empty()) << loadout.rejected.front();
    EXPECT_GE(loadout.skills.size(), 8u) << "a late run";
    for (const std::string& name : loadout.skills) EXPECT_TRUE(game::SkillIdFromClassName(name)) << name;
}

TEST(HordeLoadout, ANameThatIsNoSkillIsLeftOutAndTheOthersCount) {
    struct Case {
        const char* text;
        std::vector<std::string> skills;
        std::size_t rejected;
    };
    const Case cases[] = {
        {R"({"skills":["DashSkill","Teleport",3,"RicochetSkill"]})", {"DashSkill", "RicochetSkill"}, 2},
        {R"({"skills":"DashSkill"})", {}, 1},
        {R"(not json)", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const game::HordeLoadout loadout = game::ParseHordeLoadout(c.text);
        EXPECT_EQ(loadout.skills, c.skills);
        EXPECT_EQ(loadout.rejected.size(), c.rejected);
    }
}

}  // namespace
