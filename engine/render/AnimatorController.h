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

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
    // The clip of this name used by any state (for overrides), or null.
    ClipPtr FindClip(std::string_view clipName) const;

    // Null with a message in `error` when the description is inconsistent.
    static std::shared_ptr<AnimatorController> FromJson(const Json& description, std::string& error);
    // A machine of one looping state whose clip only moves the picture (a pulse, a bob).
    static std::shared_ptr<AnimatorController> PoseLoop(std::string name, ProceduralPose pose, float seconds);
};

}  // namespace engine::render
