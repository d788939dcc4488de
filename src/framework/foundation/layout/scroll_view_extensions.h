#pragma once

#include <string_view>

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace orvix::ScrollViewExtensions {

// Scrolls so that an element of the content comes to the viewport's origin, kept inside the content's ends: at once
// for a duration of exactly 0, otherwise over that many seconds of game time in whole units. A scroll started
// earlier is not stopped.
void SmoothScrollTo(engine::ScrollView& scrollView, engine::RectTransform& target, float duration);
// The same for a direct child of the content found by name; nothing when there is none.
void SmoothScrollTo(engine::ScrollView& scrollView, std::string_view childName, float duration);

}  // namespace orvix::ScrollViewExtensions
