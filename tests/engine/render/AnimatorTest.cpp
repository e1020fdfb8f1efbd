// The animation state machine: transitions, triggers, overrides, events and freezing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Render.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace engine;
using namespace engine::render;

// Records the animation events it receives, with the animator's state at the time.
class EventLog : public Component {
public:
    // Names in the order received, so a test can check both how often and in what sequence events
    // fired.
    std::vector<std::string> calls;
    // Not owned; null means OnHit only records.
    Animator* jumpOnHit = nullptr;  // when set, OnHit jumps this animator to "Idle"
    void OnStep() { calls.push_back("OnStep"); }
    void OnHit() {
        calls.push_back("OnHit");
        // This runs while the animator is still inside Advance, so it changes the state in the
        // middle of an event pass.
        if (jumpOnHit) jumpOnHit->Play("Idle");
    }
    void OnEnd() { calls.push_back("OnEnd"); }
    // Clip events carry a function name as text, and this table ties each name to a method. A new
    // handler needs its entry here as well as its method.
    bool Call(std::string_view op) override {
        return CallByName(this, op, {{"OnStep", &EventLog::OnStep}, {"OnHit", &EventLog::OnHit}, {"OnEnd", &EventLog::OnEnd}});
    }
    // Each exact match adds the comparison's true as 1.
    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
};

// The clip is filled in before it is returned because ClipPtr gives read-only access; later
// changes need a copy or a cast, as the override test shows.
ClipPtr MakeClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {}) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->loop = loop;
    c->events = std::move(events);
    return c;
}

// Idle <-> Run on "IsRunning"; "Attack" (trigger) from Idle or Run plays a 0.5 s clip that
// returns to Idle at its end; "Hit" (trigger) from any state.
std::shared_ptr<AnimatorController> HeroMachine() {
    // Every call builds a new machine with new clips, so a test may alter its own without
    // affecting another.
    auto m = std::make_shared<AnimatorController>();
    m->parameters = {{"IsRunning", AnimatorParameterType::Bool, false},
                     {"Attack", AnimatorParameterType::Trigger, false},
                     {"Hit", AnimatorParameterType::Trigger, false}};
    m->states = {{"Idle", MakeClip("Idle", 1, true), 1},
                 {"Run", MakeClip("Run", 0.4f, true), 1},
                 {"Attack", MakeClip("Attack", 0.5f, false, {{0.3f, "OnHit"}}), 1},
                 {"Hurt", MakeClip("Hurt", 0.2f, false), 1}};
    m->defaultState = "Idle";
    // Each row gives from, to, conditions, exit time and whether a state may restart itself.
    // Without an exit time the transition is taken as soon as its conditions hold; with 1.0 and no
    // conditions it waits for one full pass of the clip. The order matters to the tests: the row
    // from "Any" to "Hurt" is addressed by its index, 5.
    m->transitions = {
        {"Idle", "Run", {{"IsRunning", true}}, std::nullopt, false},
        {"Run", "Idle", {{"IsRunning", false}}, std::nullopt, false},
        {"Idle", "Attack", {{"Attack", true}}, std::nullopt, false},
        {"Run", "Attack", {{"Attack", true}}, std::nullopt, false},
        {"Attack", "Idle", {}, 1.0f, false},
        {"Any", "Hurt", {{"Hit", true}}, std::nullopt, false},
        {"Hurt", "Idle", {}, 1.0f, false},
    };
    return m;
}

class AnimatorTest : public testing_support::TestWorld {
protected:
    // The world has to exist before the object is created in it. The pointers kept here are not
    // owned by the fixture and must not be used after TearDown.
    void SetUp() override {
        TestWorld::SetUp();
        object_ = Create("Hero");
        renderer_ = object_->AddComponent<SpriteRenderer>();
        events_ = object_->AddComponent<EventLog>();
        animator_ = object_->AddComponent<Animator>(HeroMachine());
    }
    void TearDown() override {
        // The sprite cache is reached through static calls and is not part of the object, so it is
        // emptied here to keep one test's named sprites out of the next.
        SpriteCache::Clear();
        TestWorld::TearDown();
    }
    SceneObject* object_ = nullptr;
    SpriteRenderer* renderer_ = nullptr;
    EventLog* events_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, TransitionsFollowParametersTriggersAndExitTimes) {
    struct Step {
        const char* action;  // "bool+", "bool-", "attack", "hit", "reset-attack", "wait"
        float seconds;       // of game time after the action
        const char* expected;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // The times are chosen around the clip lengths. An attack is still on after 0.05 + 0.3 = 0.35
    // s and over after 0.65 s, its clip being 0.5 s long. In the waiting-trigger case, "Hurt" has
    // no way to "Attack", so the trigger set at 0.05 s stays pending; Hurt ends at 0.2 s, Idle
    // takes the trigger, and at 0.35 s the attack is still playing.
    const std::vector<Case> cases = {
        {"starts in the default state", {{"wait", 0.1f, "Idle"}}},
        {"a bool switches both ways", {{"bool+", 0.05f, "Run"}, {"bool-", 0.05f, "Idle"}}},
        {"a trigger plays a clip that returns at its end",
         {{"attack", 0.05f, "Attack"}, {"wait", 0.3f, "Attack"}, {"wait", 0.3f, "Idle"}}},
        {"a used trigger does not fire again", {{"attack", 0.6f, "Idle"}, {"wait", 0.2f, "Idle"}}},
        {"an unused trigger waits for a state that takes it",
         {{"hit", 0.05f, "Hurt"}, {"attack", 0.1f, "Hurt"}, {"wait", 0.2f, "Attack"}}},
        {"a reset trigger is forgotten",
         {{"hit", 0.05f, "Hurt"}, {"attack", 0.05f, "Hurt"}, {"reset-attack", 0.3f, "Idle"}}},
        {"an any-state transition leaves any state", {{"bool+", 0.05f, "Run"}, {"hit", 0.05f, "Hurt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh controller puts the machine back in its default state with its parameters unset,
        // so no case inherits the state or a pending trigger from the one before.
        animator_->SetController(HeroMachine());
        for (const Step& s : c.steps) {
            // A string, so that the comparisons below look at the text and not at pointers. "wait"
            // matches none of them and only lets time pass.
            const std::string a = s.action;
            if (a == "bool+") animator_->SetBool("IsRunning", true);
            if (a == "bool-") animator_->SetBool("IsRunning", false);
            if (a == "attack") animator_->SetTrigger("Attack");
            if (a == "hit") animator_->SetTrigger("Hit");
            if (a == "reset-attack") animator_->ResetTrigger("Attack");
            StepSeconds(s.seconds);
            EXPECT_EQ(animator_->CurrentStateName(), s.expected) << "after " << a;
            EXPECT_TRUE(animator_->IsInState(s.expected));
        }
    }
}

TEST_F(AnimatorTest, AnyStateTransitionsRestartTheirOwnTargetOnlyWhenAllowed) {
    for (bool toSelf : {false, true}) {
        SCOPED_TRACE(toSelf ? "allowed" : "not allowed");
        auto m = HeroMachine();
        // Index 5 is the transition from "Any" to "Hurt" in HeroMachine; a row inserted before it
        // there would make this change the wrong one.
        m->transitions[5].canTransitionToSelf = toSelf;
        animator_->SetController(m);
        animator_->SetTrigger("Hit");
        StepFrames(1);
        ASSERT_TRUE(animator_->IsInState("Hurt"));
        // Half of the 0.2 s clip, driven directly so that the time is exact. The clip stays short
        // of its end, so the exit to Idle cannot interfere.
        animator_->Advance(0.1f);
        const float before = animator_->NormalizedTime();
        animator_->SetTrigger("Hit");
        animator_->Advance(0.01f);
        EXPECT_TRUE(animator_->IsInState("Hurt"));
        // A restarted clip is at most 0.01 / 0.2 = 0.05 through, while one that went on is past
        // the half it had already reached.
        if (toSelf) EXPECT_LT(animator_->NormalizedTime(), 0.1f);
        else EXPECT_GT(animator_->NormalizedTime(), before);
    }
}

TEST_F(AnimatorTest, ParametersAreTypedAndUndeclaredNamesAreIgnored) {
    animator_->SetBool("IsRunning", true);
    EXPECT_TRUE(animator_->GetBool("IsRunning"));
    // Setting a name the controller does not declare must not create the parameter.
    animator_->SetBool("Missing", true);
    EXPECT_FALSE(animator_->GetBool("Missing"));
    EXPECT_FALSE(animator_->HasParameter("Missing"));
    animator_->SetTrigger("IsRunning");  // a bool is not a trigger: no change
    animator_->SetBool("IsRunning", false);
    // With the bool now false, a trigger call that wrote to it would make the next read true.
    animator_->SetTrigger("IsRunning");
    EXPECT_FALSE(animator_->GetBool("IsRunning"));
}

TEST_F(AnimatorTest, PlayJumpsToANamedStateAndWarnsAboutMissingOnes) {
    // The second argument is a fraction of the clip, not seconds. The jump takes effect inside the
    // call, with no frame needed.
    animator_->Play("Attack", 0.5f);
    EXPECT_TRUE(animator_->IsInState("Attack"));
    EXPECT_NEAR(animator_->NormalizedTime(), 0.5f, 1e-5);
    // An unknown name leaves the current state alone, and the warning names the object so the
    // mistake can be found in a full scene.
    animator_->Play("Nope");
    EXPECT_TRUE(animator_->IsInState("Attack"));
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Animator on Hero: no state named Nope"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassWhateverTheFrameLength) {
    struct Case {
        const char* what;
        bool loop;
        float length;
        std::vector<AnimationEvent> events;
        // Handed straight to Advance, so the engine's own frame timing plays no part in the
        // counts.
        std::vector<float> frames;  // seconds each
        int expectedSteps, expectedEnds;
    };
    // An event fires when a frame's span of clip time passes it. In the wrap case the frames 0.2
    // and 0.45 reach 0.65 s of a 0.5 s loop: OnStep fires at 0.1, OnEnd at 0.45, and OnStep again
    // at 0.6, which is 0.1 into the second pass. One frame of 0.5 s over a 0.2 s loop passes 0.15
    // and 0.35 but not 0.55, hence two calls. A clip that does not loop stops at its end, so the 2
    // s frame fires each event once.
    const std::vector<Case> cases = {
        {"small frames through one pass", false, 1, {{0.25f, "OnStep"}, {0.75f, "OnStep"}, {1, "OnEnd"}},
         std::vector<float>(70, 1.0f / 60), 2, 1},
        {"one long frame skips over both", false, 1, {{0.25f, "OnStep"}, {0.75f, "OnStep"}, {1, "OnEnd"}},
         {0.1f, 2.0f}, 2, 1},
        {"an event at the start fires on the first frame", false, 1, {{0, "OnStep"}}, {0.01f}, 1, 0},
        {"a finished clip fires nothing more", false, 0.5f, {{0.4f, "OnStep"}, {0.5f, "OnEnd"}},
         {0.3f, 0.3f, 0.3f, 0.3f}, 1, 1},
        {"a looping clip fires each pass", true, 0.5f, {{0.1f, "OnStep"}}, std::vector<float>(60, 1.0f / 60), 2, 0},
        {"a wrap inside one frame fires what it passed", true, 0.5f, {{0.1f, "OnStep"}, {0.45f, "OnEnd"}},
         {0.2f, 0.45f}, 2, 1},
        {"a frame of several passes fires once per pass", true, 0.2f, {{0.15f, "OnStep"}}, {0.5f}, 2, 0},
        {"an event at the end of a loop fires at the wrap", true, 0.5f, {{0.5f, "OnEnd"}}, {0.3f, 0.3f, 0.3f}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = std::make_shared<AnimatorController>();
        // No default state is named, and the machine starts in its only one.
        m->states = {{"Clip", MakeClip("Clip", c.length, c.loop, c.events), 1}};
        animator_->SetController(m);
        // Cleared after the controller is swapped, so only the frames of this case are counted.
        events_->calls.clear();
        for (float dt : c.frames) animator_->Advance(dt);
        EXPECT_EQ(events_->Count("OnStep"), c.expectedSteps);
        EXPECT_EQ(events_->Count("OnEnd"), c.expectedEnds);
    }
}

TEST_F(AnimatorTest, AnEventSkippedByALongEngineFrameStillFires) {
    animator_->SetTrigger("Attack");
    StepFrames(1);  // into Attack
    ASSERT_TRUE(animator_->IsInState("Attack"));
    StepFrames(1, 0.33f);  // one frame from ~0 to ~0.33 s: past the hit at 0.3 s
    EXPECT_EQ(events_->Count("OnHit"), 1);
    // Runs past the attack's end at 0.5 s and on into Idle, to show that the hit is not repeated
    // later.
    StepSeconds(1);
    EXPECT_EQ(events_->Count("OnHit"), 1);
    EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimatorTest, AnEventThatChangesStateEndsTheOldPass) {
    auto m = std::make_shared<AnimatorController>();
    m->states = {{"Idle", MakeClip("Idle", 1, true), 1},
                 {"Attack", MakeClip("Attack", 1, true, {{0.2f, "OnHit"}, {0.6f, "OnEnd"}}), 1}};
    animator_->SetController(m);
    animator_->Play("Attack");
    events_->jumpOnHit = animator_;
    // The one frame covers both events, at 0.2 and 0.6. OnHit moves the animator to Idle while the
    // pass is still being worked through, so OnEnd, which belongs to the abandoned state, must not
    // fire.
    animator_->Advance(0.9f);
    EXPECT_EQ(events_->calls, std::vector<std::string>{"OnHit"});
    EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimatorTest, DisabledAnimatorsAndPausedTimeFreeze) {
    animator_->SetBool("IsRunning", true);
    StepSeconds(0.1f);
    const float before = animator_->NormalizedTime();

    animator_->SetEnabled(false);
    // Set while disabled, the trigger is neither acted on nor lost: it stays pending through the
    // disabled time and the pause, and is what leads to "Hurt" at the end.
    animator_->SetTrigger("Hit");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(animator_->NormalizedTime(), before);
    EXPECT_TRUE(animator_->IsInState("Run"));

    animator_->SetEnabled(true);
    // The animator is enabled again, but game time now stands still, so even a transition whose
    // condition is met has to wait.
    Time::SetTimeScale(0);
    StepFrames(30);
    EXPECT_FLOAT_EQ(animator_->NormalizedTime(), before);
    EXPECT_TRUE(animator_->IsInState("Run"));

    // In real time it runs through the pause.
    animator_->SetUnscaledTime(true);
    // Two frames are enough to take the pending trigger, and few enough that the 0.2 s "Hurt" clip
    // has not ended.
    StepFrames(2);
    EXPECT_TRUE(animator_->IsInState("Hurt"));
    // The scale is set through a static call rather than on the animator, so it is put back to
    // normal here.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, SpeedScalesTheClock) {
    animator_->SetSpeed(2);
    animator_->SetTrigger("Attack");
    StepFrames(1);
    // At normal speed 0.3 s would still be inside the attack, so reaching Idle depends on the
    // doubled clock.
    StepSeconds(0.3f);  // 0.6 s of clip time: the 0.5 s attack is over
    EXPECT_TRUE(animator_->IsInState("Idle"));
}

TEST_F(AnimatorTest, OverridesSwapIdleAndRunClipsOnly) {
    Sprite a = SpriteCache::Get({"test.idle.a", 8, 8, {0.5f, 0.5f}, 8, [](PixelCanvas& c) { c.Clear({1, 0, 0, 1}); }});
    Sprite b = SpriteCache::Get({"test.idle.b", 8, 8, {0.5f, 0.5f}, 8, [](PixelCanvas& c) { c.Clear({0, 1, 0, 1}); }});
    Sprite skin = SpriteCache::Get({"test.skin", 8, 8, {0.5f, 0.5f}, 8, [](PixelCanvas& c) { c.Clear({0, 0, 1, 1}); }});
    auto base = HeroMachine();
    // A clip held by a state is read-only through its pointer, so the idle clip is copied, given
    // frames and put back.
    auto idle = std::make_shared<AnimationClip>(*base->states[0].clip);
    // Two frames share a one-second clip, so after a single short step the first of them, a, is on
    // show.
    idle->frames = {a, b};
    base->states[0].clip = idle;
    animator_->SetController(base);
    StepFrames(1);
    EXPECT_EQ(renderer_->GetSprite(), a);

    auto overrides = std::make_shared<AnimatorOverrideController>(animator_->Controller());
    // Installed while still empty: the clip set afterwards has to take effect without installing
    // the overrides again.
    animator_->SetOverrideController(overrides);
    auto skinIdle = MakeClip("SkinIdle", 1, true);
    // The cast is allowed because MakeClip created the clip as a non-const object; only the
    // pointer type is const.
    std::const_pointer_cast<AnimationClip>(skinIdle)->frames = {skin};
    overrides->Set("Idle", skinIdle);
    StepFrames(1);
    EXPECT_EQ(animator_->CurrentClip(), skinIdle.get());
    EXPECT_EQ(renderer_->GetSprite(), skin);
    // The machine is the same: parameters and transitions still work.
    animator_->SetBool("IsRunning", true);
    StepFrames(1);
    // Run has no override, so its clip comes from the base controller although overrides are
    // installed.
    EXPECT_TRUE(animator_->IsInState("Run"));
    EXPECT_EQ(animator_->CurrentClip()->name, "Run");

    // A null clip removes the override, and the base clip returns the next time Idle is entered.
    overrides->Set("Idle", nullptr);
    animator_->SetBool("IsRunning", false);
    StepFrames(1);
    EXPECT_EQ(animator_->CurrentClip(), idle.get());
}

// One state whose clip bobs the picture 0.2 up and down once a second.
std::shared_ptr<AnimatorController> BobbingMachine() {
    // The clip keeps its default length, and the tests count on a pass of one second: the offset
    // is 0.2 after 0.5 s and back to 0.1 after 0.75 s.
    auto m = std::make_shared<AnimatorController>();
    auto bob = std::make_shared<AnimationClip>();
    bob->name = "Bob";
    bob->poses = {{ProceduralPose::Kind::Bob, 0.2f, 1, 0}};
    m->states = {{"Bob", bob, 1}};
    return m;
}

TEST_F(AnimatorTest, ProceduralPosesMoveThePictureNotTheBody) {
    struct Case {
        ProceduralPose::Kind kind;
        float at;  // fraction of the clip
        SpritePose expected;
    };
    // Each kind is sampled where the size of 0.2 shows in full: Bob halfway as an offset, Squash
    // at a quarter as 1 + 0.2 wide and 1 - 0.2 high, Swing at a quarter as a rotation.
    const Case cases[] = {
        {ProceduralPose::Kind::Bob, 0.5f, {{0, 0.2f}, {1, 1}, 0}},
        {ProceduralPose::Kind::Squash, 0.25f, {{0, 0}, {1.2f, 0.8f}, 0}},
        {ProceduralPose::Kind::Swing, 0.25f, {{0, 0}, {1, 1}, 0.2f}},
    };
    for (const Case& c : cases) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = "Pose";
        clip->length = 1;
        clip->poses = {{c.kind, 0.2f, 1, 0}};
        SpritePose p = clip->PoseAt(c.at);
        EXPECT_NEAR(p.offset.y, c.expected.offset.y, 1e-5);
        EXPECT_NEAR(p.scale.x, c.expected.scale.x, 1e-5);
        EXPECT_NEAR(p.scale.y, c.expected.scale.y, 1e-5);
        EXPECT_NEAR(p.rotation, c.expected.rotation, 1e-5);
    }
    auto m = BobbingMachine();
    animator_->SetController(m);
    animator_->Advance(0.5f);
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.2f, 1e-5);
    // The pose is held by the renderer and not added to the transform, so code that reads the
    // object's position does not see the bobbing.
    EXPECT_EQ(object_->GetTransform().Position(), Vec3(0, 0, 0));
}

// The sprite shows the playing animator's pose when it is read; a pose set by hand, or the
// animator's removal, leaves the sprite a fixed pose (the removed animator's last one).
TEST_F(AnimatorTest, TheSpriteShowsThePlayingPoseUntilTheAnimatorGoes) {
    auto m = BobbingMachine();
    animator_->SetController(m);
    // Ten frames of 0.05 s bring the clip to its halfway point.
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.2f, 1e-4);
    StepSeconds(0.25f, 0.05f);
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.1f, 1e-4);

    // From here on the fixture's animator_ no longer points to a live component, and the rest of
    // the test does not touch it.
    engine().Destroy(animator_);
    StepFrames(2);  // read after the animator is gone: the sanitizers would catch a dangling one
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.1f, 1e-4);

    // A new animator starts its own clock at zero, so another half second gives 0.2 again instead
    // of continuing from where the removed one stopped.
    auto other = object_->AddComponent<Animator>(m);
    StepSeconds(0.5f, 0.05f);
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.2f, 1e-4);
    // Setting a pose by hand also detaches the animator as the source; otherwise the next read
    // would return the playing pose in place of 0.05.
    renderer_->SetPose({{0, 0.05f}, {1, 1}, 0});
    EXPECT_NEAR(renderer_->Pose().offset.y, 0.05f, 1e-5);
    EXPECT_EQ(renderer_->PoseSource(), nullptr);
    (void)other;
}

TEST_F(AnimatorTest, DescriptionsReadFromJson) {
    // Frames are looked up by sprite name while the description is read, so the sprite has to be
    // in the cache first. What it paints does not matter here.
    SpriteCache::Get({"test.frame0", 4, 4, {0.5f, 0.5f}, 4, [](PixelCanvas&) {}});
    // The states give no clip of their own and take the one with their name, which the OnHit event
    // and the idle sprite checked below confirm.
    auto json = json::Parse(R"({
        "parameters": [{"name": "IsRunning", "type": "bool"}, {"name": "Attack", "type": "trigger"}],
        "clips": [{"name": "Idle", "length": 1, "frames": ["test.frame0"], "poses": [{"kind": "bob"}]},
                  {"name": "Run", "length": 0.5},
                  {"name": "Attack", "length": 0.5, "loop": false, "events": [{"time": 0.2, "function": "OnHit"}]}],
        "states": [{"name": "Idle"}, {"name": "Run"}, {"name": "Attack"}],
        "default": "Idle",
        "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "IsRunning"}]},
                        {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack"}]},
                        {"from": "Attack", "to": "Idle", "exitTime": 1}]
    })");
    ASSERT_TRUE(json);
    std::string error;
    auto m = AnimatorController::FromJson(*json, error);
    ASSERT_TRUE(m) << error;
    animator_->SetController(m);
    animator_->SetTrigger("Attack");
    StepFrames(1);
    EXPECT_TRUE(animator_->IsInState("Attack"));
    // Goes past both the event at 0.2 s and the exit at 0.5 s, so the hit has fired and Idle is
    // back.
    StepSeconds(0.6f);
    EXPECT_EQ(events_->Count("OnHit"), 1);
    EXPECT_TRUE(animator_->IsInState("Idle"));
    EXPECT_EQ(renderer_->GetSprite().Name(), "test.frame0");

    struct Bad {
        const char* text;
        const char* error;
    };
    // Every text is valid JSON with one mistake in its meaning. It has to stay valid, because the
    // loop below dereferences the parse result without checking it.
    const Bad bad[] = {
        {R"({"states": []})", "an animator needs at least one state"},
        {R"({"states": [{"name": "A", "clip": "Nope"}]})", "state A: no clip named 'Nope'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
         "transition to an unknown state 'B'"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "X"}]}]})",
         "transition to A: unknown parameter 'X'"},
        {R"({"clips": [{"name": "C", "frames": ["no.such.sprite"]}], "states": [{"name": "A"}]})",
         "clip C: no sprite named 'no.such.sprite'"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        // The same error string serves every row, so each failure has to replace the message left
        // by the one before.
        EXPECT_FALSE(AnimatorController::FromJson(*json::Parse(b.text), error));
        EXPECT_EQ(error, b.error);
    }
}

}  // namespace
