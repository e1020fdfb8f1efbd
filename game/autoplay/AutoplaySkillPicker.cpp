#include "game/autoplay/AutoplaySkillPicker.h"

#include <algorithm>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/levels/DeathScreenManager.h"
#include "game/skills/LevelUpMenu.h"

namespace game::autoplay {
namespace {
constexpr int kMaxSteps = 8;  // more than a row of cards ever needs
constexpr int kUnansweredFrames = 90;  // frames a pressed card may stay up before it is pressed again

constexpr std::string_view kPreferred[] = {
    "ATTACK SPEED", "QUADRO SHOT", "DOUBLE SHOT",  "DAMAGE",     "RICOCHET",  "SHIELD",  "MAX HEALTH",
    "VAMPIRISM",    "CRITICAL DAMAGE", "HPBOOST",  "RUN SPEED",  "DASH",      "DODGE",   "COLLECT RADIUS",
};

int Rank(std::string_view title) {
    for (size_t i = 0; i < std::size(kPreferred); ++i)
        if (kPreferred[i] == title) return static_cast<int>(i);
    return static_cast<int>(std::size(kPreferred));
}

// The first label on a card: its title, as the player reads it.
std::string_view TitleOf(const engine::SceneObject& card) {
    const auto* text = card.GetComponentInChildren<engine::ui::Text>();
    return text ? std::string_view(text->GetText()) : std::string_view();
}
}  // namespace

std::span<const std::string_view> AutoplaySkillPicker::PreferredTitles() { return kPreferred; }

void AutoplaySkillPicker::Reset() {
    choosing_ = submitted_ = false;
    wait_ = steps_ = sinceSubmit_ = 0;
    target_.Reset();
}

void AutoplaySkillPicker::BeginFrame() {
    engine::Engine* engine = engine::Engine::Instance();
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    LevelUpMenu* menu = engine ? engine->FindObjectOfType<LevelUpMenu>() : nullptr;
    if (!events || !menu) {
        Reset();
        return;
    }
    // Looked up every frame, not only while the panel shows: a type that has no object yet gets
    // its lookup at the first search, and the first panel should not pay for it.
    const DeathScreenManager* death = engine->FindObjectOfType<DeathScreenManager>();
    // What is on the screen: the cards, or the single button of an empty offer.
    std::vector<engine::SceneObject*>& cards = cards_;
    if (cards.capacity() == 0) {
        cards.reserve(LevelUpMenu::kOfferSize + 1);
        top_.reserve(LevelUpMenu::kOfferSize + 1);
    }
    cards.clear();
    for (const auto& b : menu->Buttons())
        if (engine::SceneObject* o = b.Get(); o && o->ActiveInHierarchy()) cards.push_back(o);
    if (cards.empty())
        if (engine::ui::Button* c = menu->continueButton.Get(); c && c->Object().ActiveInHierarchy()) cards.push_back(&c->Object());
    if (cards.empty()) {
        // The panel is closed: whatever was chosen is over, and the next panel is read afresh.
        Reset();
        return;
    }
    // A death screen over the panel takes the taps; the cards wait until it is answered.
    if (death)
        if (const engine::SceneObject* screen = death->deathScreen.Get(); screen && screen->ActiveInHierarchy()) {
            Reset();
            return;
        }

    if (!choosing_) {
        choosing_ = true;
        submitted_ = false;
        wait_ = readingFrames;
        steps_ = sinceSubmit_ = 0;
        offer_ = menu->Offers();
        // The best-ranked titles; a random one among equals.
        int best = Rank(TitleOf(*cards.front()));
        for (engine::SceneObject* c : cards) best = std::min(best, Rank(TitleOf(*c)));
        std::vector<engine::SceneObject*>& top = top_;
        top.clear();
        for (engine::SceneObject* c : cards)
            if (Rank(TitleOf(*c)) == best) top.push_back(c);
        target_ = top[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(top.size())))];
    }
    if (submitted_) {
        // The menu redrew its cards (another level-up in the same moment), or the press went
        // nowhere and the same cards still wait: choose again.
        if (!target_ || menu->Offers() != offer_ || ++sinceSubmit_ > kUnansweredFrames) choosing_ = false;
        return;
    }
    if (!target_ || menu->Offers() != offer_) {
        choosing_ = false;
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (events->CurrentSelected() != target_.Get() && steps_ < kMaxSteps) {
        if (!events->CurrentSelected()) {
            // Nothing selected (the pointer was used): a tap on the card itself.
            const auto* rect = target_->GetComponent<engine::ui::RectTransform>();
            if (rect) {
                const auto r = rect->ScreenRect();
                events->InjectClick({r.x + r.w / 2, r.y + r.h / 2});
                submitted_ = true;
                return;
            }
        }
        events->InjectNavigate(engine::ui::MoveDirection::Right);
        ++steps_;
        wait_ = 2;  // let the step land before looking again
        return;
    }
    events->InjectSubmit();
    submitted_ = true;
}

}  // namespace game::autoplay
