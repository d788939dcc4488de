#pragma once

#include "engine/core/task.h"

namespace orvix::login {

// The work of the boot steps that take a started app to a logged-in player, shared by the steps and by whoever
// starts the player without a boot. The steps wait for their turn, show their status and complete.

// A player without a user id gets an offline one: 12 capital letters, and a profile code of 6 capital letters
// and digits. A stored user id stays, and so does its profile code.
void MakeOfflineId();

// With cloud storage on, binds the saved parts to the player's document and, 0.2 s of real time later, loads it
// or creates it for a new player; the task ends once every bound part has taken it in. Nothing with cloud
// storage off. A failed load fails the task.
engine::Task<void> SyncRemoteData();

// Wires the game-action hub and runs its first daily login.
engine::Task<void> UpdateUserLogin();

// Brings the player's own settings back once the profile is in: muted music and effects, and the language.
void RestorePlayerSettings();

}  // namespace orvix::login
