#pragma once
// The game's music: one quiet looping tune per scene group (the menus, the levels, a boss
// fight), rendered from a few bars of notes the first time it is asked for and played on the
// mixer's Music group, so the music slider drives it. A change of group cross-fades over a
// second of real time; asking for the group already playing changes nothing, so a level's
// retry does not restart its tune. Duck() lowers it under a video the player watches.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class AudioClip;
class AudioSource;
}  // namespace engine::audio

namespace game {

class MusicPlayer : public engine::Component {
public:
    enum class Group { None, Menu, Level, Boss };
    static constexpr float kCrossFadeSeconds = 1;  // real time
    static constexpr float kVolume = 0.55f;        // quiet by default, under the effects
    static constexpr float kDuckedVolume = 0.15f;  // share of kVolume while ducked

    static MusicPlayer* Instance();
    // Plays the group's tune (making the persistent player when needed).
    static void Play(Group group);
    static void Duck(bool ducked);
    bool IsDucked() const { return ducked_; }

    Group Playing() const { return group_; }
    // The tune of a group, rendered once per engine.
    static const engine::audio::AudioClip* Tune(Group group);

    void Awake() override;
    void Update() override;

private:
    void Switch(Group group);
    engine::Ref<engine::audio::AudioSource> sources_[2];
    int current_ = 0;
    float fade_ = 1;  // 0 ... 1 through a cross-fade
    bool ducked_ = false;
    Group group_ = Group::None;
};

}  // namespace game
