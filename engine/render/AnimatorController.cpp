/*
 * Builds animator machines from JSON or from a single pose, and flattens their transitions into
 * index tables that an animator can walk each frame without comparing names. The lists of states,
 * parameters and transitions are filled first; the tables are made from them on the first request
 * and kept. A bad name is handled differently in the two stages: loading refuses the whole
 * description, while resolving logs a warning and leaves out only the transition concerned.
 */
#include "engine/render/AnimatorController.h"

#include <map>

#include "engine/core/Log.h"

#include "engine/render/SpriteCache.h"

namespace engine::render {

// The first match wins when names repeat. An animator that gets -1 for the default state starts in
// state 0.
int AnimatorController::StateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The index doubles as the parameter's bit number in the animator's values.
int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    return -1;
}

// Searches through the states, so a clip that no state plays is not found.
ClipPtr AnimatorController::FindClip(std::string_view clipName) const {
    for (const AnimatorState& s : states)
        if (s.clip && s.clip->name == clipName) return s.clip;
    return nullptr;
}

// The lists must be complete before the first call, since later calls return the same tables.
// Animators keep the address of the result.
const ResolvedTransitions& AnimatorController::Resolved() const {
    if (resolved_) return *resolved_;
    auto r = std::make_unique<ResolvedTransitions>();
    if (parameters.size() > static_cast<size_t>(kMostParameters))
        Log::Warning("Animator machine " + name + ": parameters past the first 64 are ignored");
    // Parameter i becomes bit i of a 64-bit word, which is why the count is capped. A trigger
    // whose default is true starts out set.
    for (size_t i = 0; i < parameters.size() && i < static_cast<size_t>(kMostParameters); ++i)
        if (parameters[i].defaultValue) r->defaultValues |= std::uint64_t{1} << i;
    // Transitions are grouped by source state first, keeping description order within each group,
    // because the first one that passes is taken.
    std::vector<std::vector<ResolvedTransitions::Transition>> byState(states.size());
    for (const AnimatorTransition& t : transitions) {
        const bool any = t.from.empty() || t.from == AnimatorTransition::kAnyState;
        ResolvedTransitions::Transition x{};
        x.from = any ? -1 : StateIndex(t.from);
        x.to = StateIndex(t.to);
        if ((!any && x.from < 0) || x.to < 0) {
            Log::Warning("Animator: a transition names a missing state (" + t.from + " -> " + t.to + ")");
            continue;
        }
        x.firstCondition = static_cast<int>(r->conditions.size());
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = ParameterIndex(c.parameter);
            if (p < 0 || p >= kMostParameters) {
                Log::Warning("Animator: a transition names a missing parameter '" + c.parameter + "'");
                ok = false;
                break;
            }
            // The trigger flag makes the animator ignore the value: a trigger passes when set, and
            // is cleared once the transition is taken.
            r->conditions.push_back(
                {p, c.value, parameters[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger});
        }
        if (!ok) {
            // The whole transition goes, not just the bad condition: with one condition fewer it
            // would pass too easily. Its conditions added so far are taken back out.
            r->conditions.resize(static_cast<size_t>(x.firstCondition));
            continue;
        }
        x.conditionCount = static_cast<int>(r->conditions.size()) - x.firstCondition;
        // An exit time given in the description wins. Without one, a transition with no conditions
        // waits for one full pass (1), and one with conditions gets -1, which the animator reads
        // as no wait.
        x.exitTime = t.exitTime ? *t.exitTime : (t.conditions.empty() ? 1.0f : -1.0f);
        x.canTransitionToSelf = t.canTransitionToSelf;
        (any ? r->any : byState[static_cast<size_t>(x.from)]).push_back(x);
    }
    // State s owns the entries from ownFirst[s] up to ownFirst[s + 1]. Three states with 2, 0 and
    // 1 transitions give 0, 2, 2, 3, so the middle state's range is empty.
    for (const auto& list : byState) {
        r->ownFirst.push_back(static_cast<int>(r->own.size()));
        r->own.insert(r->own.end(), list.begin(), list.end());
    }
    // The closing entry gives the last state an end to read.
    r->ownFirst.push_back(static_cast<int>(r->own.size()));
    resolved_ = std::move(r);
    return *resolved_;
}

namespace {

// Fields left out of the JSON keep the values already in `out`. A value of the wrong type throws,
// and FromJson catches it.
bool ReadPose(const Json& j, ProceduralPose& out, std::string& error) {
    const std::string kind = j.value("kind", "bob");
    if (kind == "bob") out.kind = ProceduralPose::Kind::Bob;
    else if (kind == "squash") out.kind = ProceduralPose::Kind::Squash;
    else if (kind == "swing") out.kind = ProceduralPose::Kind::Swing;
    else if (kind == "grow") out.kind = ProceduralPose::Kind::Grow;
    else {
        error = "unknown pose kind '" + kind + "'";
        return false;
    }
    out.amplitude = j.value("amplitude", out.amplitude);
    out.cycles = j.value("cycles", out.cycles);
    out.phase = j.value("phase", out.phase);
    return true;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::PoseLoop(std::string name, ProceduralPose pose, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    // Copied here because the controller takes the string by move further down.
    clip->name = name;
    clip->length = seconds;
    clip->poses = {pose};
    auto c = std::make_shared<AnimatorController>();
    c->name = std::move(name);
    c->states = {{"Loop", clip, 1}};
    return c;
}

// Sections are read in order of dependence: states look up clips, and transitions look up states
// and parameters. Any failure returns null with the reason in `error`, and the half-built
// controller is dropped.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& d, std::string& error) {
    error.clear();
    if (!d.is_object()) {
        error = "an animator description is a JSON object";
        return nullptr;
    }
    try {
        auto c = std::make_shared<AnimatorController>();
        c->name = d.value("name", "");
        for (const Json& p : d.value("parameters", Json::array())) {
            AnimatorParameter param;
            param.name = p.at("name").get<std::string>();
            const std::string type = p.value("type", "bool");
            if (type == "bool") param.type = AnimatorParameterType::Bool;
            else if (type == "trigger") param.type = AnimatorParameterType::Trigger;
            else {
                error = "parameter " + param.name + ": unknown type '" + type + "'";
                return nullptr;
            }
            param.defaultValue = p.value("default", false);
            c->parameters.push_back(std::move(param));
        }
        std::map<std::string, ClipPtr> clips;
        for (const Json& cj : d.value("clips", Json::array())) {
            auto clip = std::make_shared<AnimationClip>();
            clip->name = cj.at("name").get<std::string>();
            clip->length = cj.value("length", 1.0f);
            clip->loop = cj.value("loop", true);
            for (const Json& f : cj.value("frames", Json::array())) {
                // Sprites are looked up while loading, so they must be findable by name by then.
                Sprite s = SpriteCache::Find(f.get<std::string>());
                if (!s) {
                    error = "clip " + clip->name + ": no sprite named '" + f.get<std::string>() + "'";
                    return nullptr;
                }
                clip->frames.push_back(std::move(s));
            }
            for (const Json& pj : cj.value("poses", Json::array())) {
                ProceduralPose pose;
                if (!ReadPose(pj, pose, error)) {
                    error = "clip " + clip->name + ": " + error;
                    return nullptr;
                }
                clip->poses.push_back(pose);
            }
            for (const Json& ej : cj.value("events", Json::array()))
                clip->events.push_back({ej.value("time", 0.0f), ej.at("function").get<std::string>()});
            // A later clip of the same name replaces the earlier one.
            clips[clip->name] = std::move(clip);
        }
        for (const Json& sj : d.value("states", Json::array())) {
            AnimatorState s;
            s.name = sj.at("name").get<std::string>();
            // A state without a "clip" entry tries the clip of its own name and may end up with
            // none; only a clip named outright has to exist.
            const std::string clipName = sj.value("clip", s.name);
            if (auto it = clips.find(clipName); it != clips.end()) s.clip = it->second;
            else if (sj.contains("clip")) {
                error = "state " + s.name + ": no clip named '" + clipName + "'";
                return nullptr;
            }
            s.speed = sj.value("speed", 1.0f);
            c->states.push_back(std::move(s));
        }
        c->defaultState = d.value("default", "");
        // An empty default is accepted and leaves the choice to the animator.
        if (!c->defaultState.empty() && c->StateIndex(c->defaultState) < 0) {
            error = "no default state named '" + c->defaultState + "'";
            return nullptr;
        }
        for (const Json& tj : d.value("transitions", Json::array())) {
            AnimatorTransition t;
            t.from = tj.value("from", "");
            t.to = tj.at("to").get<std::string>();
            if (t.from != AnimatorTransition::kAnyState && !t.from.empty() && c->StateIndex(t.from) < 0) {
                error = "transition from an unknown state '" + t.from + "'";
                return nullptr;
            }
            if (c->StateIndex(t.to) < 0) {
                error = "transition to an unknown state '" + t.to + "'";
                return nullptr;
            }
            for (const Json& cj : tj.value("conditions", Json::array())) {
                AnimatorCondition cond{cj.at("parameter").get<std::string>(), cj.value("value", true)};
                if (c->ParameterIndex(cond.parameter) < 0) {
                    error = "transition to " + t.to + ": unknown parameter '" + cond.parameter + "'";
                    return nullptr;
                }
                t.conditions.push_back(std::move(cond));
            }
            // A null exit time counts as left out, so resolving picks the default.
            if (tj.contains("exitTime") && !tj["exitTime"].is_null()) t.exitTime = tj["exitTime"].get<float>();
            t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
            c->transitions.push_back(std::move(t));
        }
        if (c->states.empty()) {
            error = "an animator needs at least one state";
            return nullptr;
        }
        return c;
    } catch (const Json::exception& e) {
        // A missing required key or a value of the wrong type lands here.
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine::render
