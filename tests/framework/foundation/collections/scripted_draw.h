#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace testing_support {

// A random source that answers from a script, repeating its last answer, and records the ranges asked for.
struct ScriptedDraw {
  std::vector<int> answers;
  std::vector<std::pair<int, int>>* asked = nullptr;
  std::size_t next = 0;

  int operator()(int low, int high) {
    if (asked) asked->emplace_back(low, high);
    int answer = answers.empty() ? low : answers[std::min(next++, answers.size() - 1)];
    return answer;
  }
};

// Always the lowest, or always the highest, value of the range.
struct LowestDraw {
  int operator()(int low, int) const { return low; }
};
struct HighestDraw {
  int operator()(int, int high) const { return high - 1; }
};

}  // namespace testing_support
