#pragma once

#include <optional>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace game::cheats {

// The developer actions that more than one cheat component offers.

// The game clock: 1 becomes 8, anything else 1.
void ToggleTimeScale();
void ToggleActive(engine::SceneObject* node);
// Ends the running level as won: the pile is emptied and nothing is left to wait for. With closeTutorialStep a
// playing tutorial's current step is closed first.
void WinLevel(bool closeTutorialStep);
// Closes the current step when a tutorial plays.
void CloseTutorialStep();
void FillLives();
// Takes the player back to nothing: currencies, chests' progress, stars, the win streak, the daily calendar and the
// rating ask.
void ResetProgress();
// Every day of this month a finished daily puzzle.
void CompleteDailyPuzzleMonth();
// The player's car three points further down the track, at most to the finish.
void AdvancePlayerCar();
// A whole decimal number, or nothing for any other text.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace game::cheats
