#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

// The one clock of the process. The frame loop advances it by each frame's real length (measured, or 1/60 s on
// the driver's virtual clock); scaled time follows at the time scale, and calendar time follows real time from a
// start that the app sets. So one seed and one list of inputs give the same game, with or without a window.
namespace time {

// Scaled game time.
double Seconds();
float Delta();
float Scale();
void SetScale(float scale);

// Real time, untouched by the scale.
double RealSeconds();
float RealDelta();

std::int64_t Frame();

// Physics and other fixed-rate work.
constexpr float kFixedDelta = 1.f / 60.f;

// Local civil time and the offset of local time from UTC.
DateTime Now();
DateTime UtcNow();
void SetNow(DateTime now, double utcOffsetSeconds);
// Moves calendar time only, as a player who changes the phone's clock.
void JumpCalendar(double seconds);

// The longest step of game time one frame may take: after a hitch (a stall, a minimised window) the game goes on
// from where it was instead of leaping, while real and calendar time keep up with the truth.
constexpr double kLongestGameStep = 0.1;

// Called once a frame by the frame loop with the frame's true length, before anything reads the clock.
void Advance(double realSeconds);
void Reset();

}  // namespace time
}  // namespace engine
