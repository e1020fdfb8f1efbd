#pragma once
// The level-up panel: on every level-up it draws up to three skills the player may still
// take, all equally likely, and builds one card per skill; a click takes the skill and
// closes the panel. The first card is selected, so a keyboard or gamepad works at once and
// moves between the cards.
//
// When nothing is left to take, the panel says so and offers one button that closes it and
// lets the fight go on (emptyOfferNotice, with its own button).
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "game/skills/SkillId.h"

namespace engine {
class SceneObject;
namespace ui {
class Button;
class UiSprite;
}
}  // namespace engine

namespace game {

class Skill;

class LevelUpMenu : public engine::Component {
public:
    engine::ObjectTemplate skillButtonTemplate;              // carries a SkillButton and a text
    engine::Ref<engine::SceneObject> skillButtonContainer;   // parent of the cards
    std::vector<Skill*> allSkills;                           // the store's registry
    engine::Ref<engine::SceneObject> emptyOfferNotice;       // shown when there is nothing to offer
    engine::Ref<engine::ui::Button> continueButton;          // in the notice: closes the panel

    static constexpr int kOfferSize = 3;

    void ShowMenu();
    void PopulateSkillButtons();
    std::vector<Skill*> GetRandomSkills(int count);
    bool IsSkillAvailable(const Skill* skill) const;
    void SelectSkill(Skill* skill);

    // The cards of the current offer, in offer order.
    const std::vector<engine::Ref<engine::SceneObject>>& Buttons() const { return buttons_; }
    // Counts the offers drawn: the cards are reused, so a new offer shows on the same objects.
    int Offers() const { return offers_; }

    void Start() override;
    void OnDestroy() override { levelUpConnection_.Disconnect(); }
    bool Call(std::string_view op) override {
        return CallByName(this, op,
                          {{"ShowMenu", &LevelUpMenu::ShowMenu}, {"PopulateSkillButtons", &LevelUpMenu::PopulateSkillButtons}});
    }

private:
    void RefreshSkills();
    void ClearButtons();
    engine::SceneObject* CreateButton(Skill* skill, bool verbose);
    void ShowEmptyOffer(bool empty);
    void SelectFirst();
    void CloseEmptyOffer();

    engine::SceneObject* TakeCard();
    // Draws the offer into `out` (the same draw as GetRandomSkills, without a new list).
    void DrawSkills(int count, std::vector<Skill*>& out);

    // What a card shows for a skill: read from the text tables and drawn once per skill, the
    // first time it is needed (all of them when the menu starts), so an offer builds nothing.
    struct CardFace {
        bool ready = false;
        std::string title, description;
        std::shared_ptr<engine::ui::UiSprite> icon;
    };
    const CardFace& FaceOf(const Skill& skill);
    std::array<CardFace, kSkillCount> faces_;
    std::vector<Skill*> offer_;       // the current draw
    std::vector<Skill*> candidates_;  // scratch of the draw

    std::vector<engine::Ref<engine::SceneObject>> buttons_;
    // Every card built so far, shown or not: a level-up reuses them instead of building new ones.
    std::vector<engine::Ref<engine::SceneObject>> cards_;
    engine::Connection levelUpConnection_;
    int offers_ = 0;
};

}  // namespace game
