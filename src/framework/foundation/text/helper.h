#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>
#include <string_view>

// Duration texts and a few small helpers of the kit.
namespace orvix::Helper {

// Seconds as "mm:ss", "hh:mm:ss" from an hour on, or "1d hh:mm:ss" from a day on, rounded to the millisecond and
// then cut to whole seconds. A negative duration shows its magnitude; a value that is not a number reads as 0.
std::string ToHourFormat(double seconds);

// The next number of an xorshift generator over four words, seeded from the game's generator on first use.
int GetARandomNumber();
// The generator's words, readable and settable.
int Randx();
int Randy();
int Randz();
int Randw();
void SetRandx(int value);
void SetRandy(int value);
void SetRandz(int value);
void SetRandw(int value);
bool HasSetRandSeed();

// A turn about the z axis that points from end towards start, less a quarter turn.
glm::quat Rotate2D(glm::vec3 start, glm::vec3 end);

// The SHA-256 digest of the text's bytes as 64 hexadecimal digits in capitals.
std::string GenerateSHA256(std::string_view name);

}  // namespace orvix::Helper
