#pragma once
// The level-start snapshot: a copy of the run (RunState) taken when a story level starts, so
// that the death screen's retry and the pause menu's exit can put the run back exactly as it
// was then. The store holds it; these two operations write its log lines and restore it.
namespace game {

class PlayerStatsSingleton;
struct RunState;

// Logs "[SNAPSHOT SAVE] ..." (or a warning when no skill is taken yet).
void LogSnapshotTaken(const RunState& snapshot);

// Makes the store's run the snapshot: skills gained since are taken back and missing ones put
// back (without spending points), then every value of the snapshot but the wave being played
// is copied; the level is restored with the crystal manager's threshold at 3 x level.
void RestoreSnapshot(PlayerStatsSingleton& player, const RunState& snapshot);

}  // namespace game
