/*
 * Draws a random offer from the skills still open and shows it on reusable cards. A level-up runs
 * ShowMenu, which refreshes the skill list, draws, hides the old cards, fills new ones and selects
 * the first. A click comes back through SelectSkill, which passes the choice to the stats store
 * and hides the panel. The list of shown cards decides which built cards are free, so it must be
 * cleared before an offer is filled.
 */
#include "game/skills/LevelUpMenu.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/PlayerStatsSingleton.h"
#include "game/skills/LevelUpMenuActivator.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillAvailability.h"
#include "game/skills/SkillButton.h"
#include "game/content/SkillIcons.h"
#include "game/ui/UiText.h"

namespace game {

using engine::Log;

namespace {
bool LogsInfo() { return Log::Wants(engine::LogLevel::Info); }
}  // namespace

void LevelUpMenu::Start() {
    RefreshSkills();
    if (GameManager* manager = GameManager::Instance()) {
        // Capturing the bare pointer works because OnDestroy disconnects this handler.
        levelUpConnection_ = manager->onLevelUp.Connect([this] { ShowMenu(); });
        Log::Info("Subscribed to onLevelUp event");
    } else {
        Log::Error("GameManager instance is not found");
    }
    if (auto* b = continueButton.Get()) {
        // The listener belongs to the button, which may outlive the menu, so it holds a Ref and
        // checks it at click time.
        engine::Ref<LevelUpMenu> self = this;
        b->onClick.AddListener([self] {
            if (LevelUpMenu* me = self.Get()) me->CloseEmptyOffer();
        });
    }
    PopulateSkillButtons();
    for (Skill* s : allSkills)
        if (s) FaceOf(*s);
}

// The skill's id is the index, so each id must be below kSkillCount. The returned reference stays
// valid as long as the menu, because the array never moves; a face keeps the texts it was first
// given.
const LevelUpMenu::CardFace& LevelUpMenu::FaceOf(const Skill& skill) {
    CardFace& face = faces_[static_cast<size_t>(skill.Id())];
    if (!face.ready) {
        face.ready = true;
        // "Skill_DashSkill" in the text tables; a skill without an entry shows its type's name.
        const std::string key = "Skill_" + std::string(skill.ClassName());
        face.title = UiTextOr(key, SkillButton::PrettyFromTypeName(skill.ClassName()));
        face.description = UiTextOr(key + "_Description", skill.GetDescription());
        face.icon = content::SkillIconUi(skill.GetIcon());
    }
    return face;
}

void LevelUpMenu::RefreshSkills() {
    // The store replaces its registry on a load or a quick session, so the list is taken
    // again before every draw instead of holding pointers into the old one.
    allSkills.clear();
    if (const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance())
        for (const auto& s : stats->GetAllSkills()) allSkills.push_back(s.get());
}

bool LevelUpMenu::IsSkillAvailable(const Skill* skill) const {
    const PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance();
    // Without a store there is nothing to check against, so every skill counts as available.
    return stats ? game::IsSkillAvailable(skill, *stats) : true;
}

std::vector<Skill*> LevelUpMenu::GetRandomSkills(int count) {
    std::vector<Skill*> offer;
    DrawSkills(count, offer);
    return offer;
}

// Filters the registry into the scratch list, shuffles it and copies the front part to the output,
// replacing what was there. Must not be given candidates_ itself as the output.
void LevelUpMenu::DrawSkills(int count, std::vector<Skill*>& out) {
    std::vector<Skill*>& candidates = candidates_;
    candidates.clear();
    for (Skill* s : allSkills) {
        if (!s || s->IsUpgraded() || !IsSkillAvailable(s)) continue;
        bool repeated = false;
        // A skill listed twice would otherwise have double the chance and could fill two cards of
        // one offer.
        for (Skill* c : candidates) repeated |= c == s;
        if (!repeated) candidates.push_back(s);
    }
    // Fisher-Yates from the end.
    for (int n = static_cast<int>(candidates.size()); n >= 2; --n) {
        // Relies on Range leaving out its upper bound, since index n would lie past the unshuffled
        // part. With five candidates n runs 5, 4, 3, 2, and j may equal n - 1, which leaves that
        // entry in place.
        const int j = engine::Random::Range(0, n);
        std::swap(candidates[static_cast<size_t>(j)], candidates[static_cast<size_t>(n - 1)]);
    }
    // A negative count cast to size_t would become huge and offer every candidate. Asking for 3
    // with only 2 candidates gives 2.
    if (count < 0) count = 0;
    out.assign(candidates.begin(), candidates.begin() + std::min(candidates.size(), static_cast<size_t>(count)));
}

void LevelUpMenu::ClearButtons() {
    // Out of sight and out of the navigation; the next offer fills them again.
    for (const auto& card : cards_)
        if (engine::SceneObject* c = card.Get()) c->SetActive(false);
    buttons_.clear();
    // Goes up even if the next draw is empty, so watchers can tell a new offer from the old one on
    // the same cards.
    ++offers_;
}

// Returns a hidden card if one is free and builds one otherwise. The container must exist; both
// callers of CreateButton check it first.
engine::SceneObject* LevelUpMenu::TakeCard() {
    engine::SceneObject* container = skillButtonContainer.Get();
    // Cards removed from under the menu are forgotten, so a new one takes their place.
    std::erase_if(cards_, [container](const engine::Ref<engine::SceneObject>& card) {
        return !card || card->GetTransform().Parent() != &container->GetTransform();
    });
    for (const auto& card : cards_) {
        engine::SceneObject* c = card.Get();
        bool shown = false;
        // Membership in buttons_ decides, not the active state, so each card must be added there
        // before the next one is taken.
        for (const auto& b : buttons_) shown |= b.Get() == c;
        if (!shown) {
            c->SetActive(true);
            return c;
        }
    }
    engine::SceneObject* card = engine::Instantiate(skillButtonTemplate, {}, 0, &container->GetTransform());
    if (card) {
        if (cards_.capacity() < static_cast<size_t>(kOfferSize)) cards_.reserve(kOfferSize);
        cards_.push_back(card);
    }
    return card;
}

// Returns null only when no card could be built. A card without a SkillButton is returned but
// stays out of buttons_, so SelectFirst passes over it.
engine::SceneObject* LevelUpMenu::CreateButton(Skill* skill, bool verbose) {
    const std::string_view name = skill->ClassName();
    if (!verbose && LogsInfo()) Log::Info("Creating button for skill: " + std::string(name));
    engine::SceneObject* card = TakeCard();
    if (!card) {
        Log::Error("Failed to instantiate skill button.");
        return nullptr;
    }
    if (verbose) {
        if (auto* text = card->GetComponentInChildren<engine::ui::Text>(true); !text) {
            Log::Error("Text component is not found in skill button template.");
        } else {
            text->SetText(name);
            if (LogsInfo()) Log::Info("Skill button created with text: " + std::string(name));
        }
    }
    auto* button = card->GetComponent<SkillButton>();
    if (!button) {
        Log::Error("SkillButton component is not found in skill button template.");
        return card;
    }
    // As with the continue button, the card's callback must survive the menu being destroyed.
    engine::Ref<LevelUpMenu> self = this;
    const CardFace& face = FaceOf(*skill);
    button->SetSkill(
        skill,
        [self](Skill* chosen) {
            if (LevelUpMenu* me = self.Get()) me->SelectSkill(chosen);
        },
        face.title, face.description, face.icon);
    if (verbose && LogsInfo()) Log::Info("Skill button component set for skill: " + std::string(name));
    buttons_.push_back(card);
    return card;
}

void LevelUpMenu::ShowMenu() {
    Log::Info("ShowMenu called");
    if (!skillButtonTemplate) {
        Log::Error("SkillButtonTemplate is not assigned.");
        return;
    }
    if (!skillButtonContainer) {
        Log::Error("SkillButtonContainer is not assigned.");
        return;
    }
    RefreshSkills();
    Log::Info("Creating skill buttons...");
    DrawSkills(kOfferSize, offer_);
    if (LogsInfo()) Log::Info("Random skills selected: " + std::to_string(offer_.size()));
    // Frees the cards of the previous offer; without it TakeCard would find them all in use and
    // build three more.
    ClearButtons();
    for (Skill* skill : offer_) CreateButton(skill, /*verbose=*/true);
    ShowEmptyOffer(offer_.empty());
    Object().SetActive(true);
    // Comes last because it needs both the filled cards and the state of the empty notice.
    SelectFirst();
}

// Prepares an offer without opening the panel or moving the selection, and returns quietly if the
// template or container is missing.
void LevelUpMenu::PopulateSkillButtons() {
    Log::Info("PopulateSkillButtons called");
    if (!skillButtonTemplate || !skillButtonContainer) return;
    RefreshSkills();
    ClearButtons();
    DrawSkills(kOfferSize, offer_);
    for (Skill* skill : offer_) CreateButton(skill, /*verbose=*/false);
    ShowEmptyOffer(offer_.empty());
}

void LevelUpMenu::ShowEmptyOffer(bool empty) {
    if (engine::SceneObject* notice = emptyOfferNotice.Get()) notice->SetActive(empty);
}

void LevelUpMenu::SelectFirst() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    if (!events) return;
    engine::SceneObject* first = nullptr;
    for (const auto& b : buttons_)
        if ((first = b.Get())) break;
    if (!first)
        if (auto* c = continueButton.Get(); c && emptyOfferNotice && emptyOfferNotice->ActiveSelf()) first = &c->Object();
    // With nothing to select this clears the remembered first entry, while the current selection
    // is left alone.
    events->SetFirstSelected(first);
    if (first) events->SetSelected(first);
}

// Hides only the panel and leaves the clock untouched, unlike CloseEmptyOffer.
void LevelUpMenu::SelectSkill(Skill* skill) {
    if (LogsInfo()) Log::Info("Skill selected: " + std::string(skill ? skill->ClassName() : "none"));
    if (PlayerStatsSingleton* stats = PlayerStatsSingleton::Instance()) stats->UpgradeSkill(skill);
    Object().SetActive(false);
}

void LevelUpMenu::CloseEmptyOffer() {
    Object().SetActive(false);
    // No skill is taken on this path, so the activator is asked directly to restart game time.
    if (auto* activator = engine::FindObjectOfType<LevelUpMenuActivator>()) activator->HideLevelUpMenu();
}

}  // namespace game
