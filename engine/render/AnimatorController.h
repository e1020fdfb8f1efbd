#pragma once
// The description of an animation state machine: parameters, states with their clips, and
// transitions. Built in code as plain structs or read from JSON; shared by every Animator that
// uses it and never changed by them.
//
// JSON form:
//   { "parameters": [ {"name": "IsRunning", "type": "bool"}, {"name": "Attack", "type": "trigger"} ],
//     "clips": [ {"name": "Idle", "length": 1, "loop": true, "frames": ["hero.idle0", "hero.idle1"],
//                 "poses": [ {"kind": "bob", "amplitude": 0.05, "cycles": 1} ],
//                 "events": [ {"time": 0.5, "function": "PlayFootstepSound"} ] } ],
//     "states": [ {"name": "Idle", "clip": "Idle", "speed": 1} ],
//     "default": "Idle",
//     "transitions": [ {"from": "Idle", "to": "Run", "conditions": [ {"parameter": "IsRunning", "value": true} ]},
//                      {"from": "Attack", "to": "Idle", "exitTime": 1},
//                      {"from": "Any", "to": "Hit", "conditions": [ {"parameter": "Hit"} ]} ] }
// Frame names are looked up in the SpriteCache.
//
// The first animator that plays a machine resolves its transitions to indices once, for every
// animator of it (a crowd of a thousand insects shares one table); change a machine only before
// it is played.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Json.h"
#include "engine/render/AnimationClip.h"

namespace engine::render {

enum class AnimatorParameterType { Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultValue = false;
};

struct AnimatorCondition {
    std::string parameter;
    bool value = true;  // a bool must equal it; a trigger must be set (value ignored)
};

struct AnimatorTransition {
    static constexpr const char* kAnyState = "Any";
    std::string from;   // a state name, or "Any" (also "") for a transition from every state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    // Normalized time (1 = one pass of the clip) the state must reach first. A transition with
    // neither conditions nor an exit time waits for the end of one pass.
    std::optional<float> exitTime;
    bool canTransitionToSelf = false;  // for "Any" transitions only
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;
    float speed = 1;
};

// A machine's transitions by index: "Any" transitions first, then each state's own, each
// group in description order. Transitions naming a missing state or parameter are dropped
// (with a warning, once).
struct ResolvedTransitions {
    struct Condition {
        int parameter;
        bool value;
        bool trigger;
    };
    struct Transition {
        int from;  // -1: any state
        int to;
        int firstCondition, conditionCount;  // into conditions
        float exitTime;                      // < 0: none
        bool canTransitionToSelf;
    };
    std::vector<Transition> any;
    std::vector<Transition> own;      // grouped by state
    std::vector<int> ownFirst;        // per state, its first index in own; one more at the end
    std::vector<Condition> conditions;
    std::uint64_t defaultValues = 0;  // parameter i's default in bit i
};

class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController& other)
        : name(other.name), parameters(other.parameters), states(other.states), transitions(other.transitions),
          defaultState(other.defaultState) {}  // a copy may be changed: it resolves on its own
    AnimatorController& operator=(const AnimatorController&) = delete;

    // Parameters past this many are ignored by animators (with a warning).
    static constexpr int kMostParameters = 64;

    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
    // The clip of this name used by any state (for overrides), or null.
    ClipPtr FindClip(std::string_view clipName) const;
    // The transitions by index, resolved on the first call.
    const ResolvedTransitions& Resolved() const;

    // Null with a message in `error` when the description is inconsistent.
    static std::shared_ptr<AnimatorController> FromJson(const Json& description, std::string& error);
    // A machine of one looping state whose clip only moves the picture (a pulse, a bob).
    static std::shared_ptr<AnimatorController> PoseLoop(std::string name, ProceduralPose pose, float seconds);

private:
    mutable std::unique_ptr<const ResolvedTransitions> resolved_;
};

}  // namespace engine::render
