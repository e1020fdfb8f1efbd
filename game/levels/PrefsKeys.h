#pragma once
// Every key of the preference store, in one place. Code reads and writes the store only
// through these names; no key text is written anywhere else.
//
// Keys with a number or a name in them are built by the functions below.
#include <string>
#include <string_view>

namespace game::keys {

// The player's coins; a new run keeps them. Saved at once after every change.
inline constexpr std::string_view Coins = "Coins";
inline constexpr int CoinsDefault = 0;

// Highest story level playable in this run.
inline constexpr std::string_view MaxUnlockedLevel = "MaxUnlockedLevel";
inline constexpr int MaxUnlockedLevelDefault = 1;

// Highest story level ever completed; never cleared.
inline constexpr std::string_view HighestCompletedLevelEver = "HighestCompletedLevelEver";

// 1 when a fresh character is due (a confirmed new run); the stats store deletes it.
inline constexpr std::string_view ShouldResetStats = "ShouldResetStats";

// Read as a scene build index by the build menu's next-level button.
inline constexpr std::string_view LastCompletedLevel = "LastCompletedLevel";

inline constexpr std::string_view SelectedCharacterId = "SelectedCharacterId";
inline constexpr std::string_view LastViewedCharacterId = "LastViewedCharacterId";

// The chosen skin's name. Character selection reads "" as the default, a level "DefaultSkin".
inline constexpr std::string_view SelectedSkin = "SelectedSkin";
inline constexpr std::string_view SelectedSkinDefaultInLevel = "DefaultSkin";

// Linear volumes 0 ... 1.
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view SFXVolume = "SFXVolume";
inline constexpr float VolumeDefault = 0.75f;

// Screen-shake strength 0 ... 1 and the "reduce flashes" switch (1: hit flashes and the
// screen tint at a third of their strength). Players sensitive to motion or light ask for them.
inline constexpr std::string_view ScreenShake = "ScreenShake";
inline constexpr float ScreenShakeDefault = 1;
inline constexpr std::string_view ReduceFlashes = "ReduceFlashes";

// The chosen interface language code ("" until one is chosen).
inline constexpr std::string_view LocaleCode = "LocaleCode";

// "Level{n}_Completed": level n completed in this run.
std::string LevelCompleted(int levelNumber);
// "Level{n}_EverCompleted": level n completed at least once; never cleared.
std::string LevelEverCompleted(int levelNumber);
// "SkinUnlocked_<skin>": the skin is owned.
std::string SkinUnlocked(std::string_view skinName);
// "SkinPurchased_<skin>": counted as owned by the chest's skin choice.
std::string SkinPurchased(std::string_view skinName);
// "CharacterUnlocked_<id>": the character was bought.
std::string CharacterUnlocked(std::string_view characterId);
// "AdProgress_<offer>": ads watched toward a coin offer.
std::string AdProgress(std::string_view offerName);
// The offer name used when an offer has no data.
inline constexpr std::string_view AdProgressUnknownOffer = "unknown";

}  // namespace game::keys
