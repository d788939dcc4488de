#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/foundation/collections/collection_traits.h"
#include "framework/foundation/collections/random_draw.h"

// List helpers that pick at random and edit lists in place. Only the picks and Shuffle draw, and the draws each
// makes (how many, in which order, over which range) are part of what it does: the same draws give the same result.
namespace orvix::ListExt {

namespace detail {

template <typename T>
bool IsExcluded(const T& element, std::span<const T> excepts) {
  return std::ranges::find(excepts, element) != excepts.end();
}

inline void FailWhenEmpty(bool empty) {
  if (empty) throw std::out_of_range("List is empty!");
}

// Values taken off a list remove their first occurrence. Elements without an equality, or that cannot be copied,
// are told apart by position alone.
template <typename T>
concept ComparedByValue = std::equality_comparable<T> && std::copyable<T>;

// Gives the element at position and removes the first element equal to it.
template <typename T>
T TakeFirstEqual(std::vector<T>& list, std::size_t position) {
  if constexpr (ComparedByValue<T>) {
    T taken = list[position];
    list.erase(std::ranges::find(list, taken));
    return taken;
  } else {
    T taken = std::move(list[position]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(position));
    return taken;
  }
}

}  // namespace detail

// Random picks.

// One element that none of excepts equals, or the default value when there is none. A one-element sequence gives
// its element only when there are no exclusions or the first is null; as many exclusions as elements give the
// default value.
template <std::ranges::forward_range Seq, DrawSource Draw = EngineDraw>
collections_detail::Element<Seq> Random(const Seq& sequence,
                                        std::span<const std::type_identity_t<collections_detail::Element<Seq>>> excepts,
                                        Draw draw = {}) {
  using T = collections_detail::Element<Seq>;
  std::size_t count = collections_detail::CountOf(sequence);
  if (count == 0) return {};
  if (count == 1) {
    if (excepts.empty() || collections_detail::IsNull(excepts.front())) return *std::ranges::begin(sequence);
    return {};
  }
  if (excepts.size() >= count) return {};
  bool anyLeft = std::ranges::any_of(sequence, [&](const T& element) { return !detail::IsExcluded(element, excepts); });
  if (!anyLeft) return {};
  while (true) {
    const T& element = collections_detail::ElementAt(sequence, collections_detail::DrawPosition(draw, 0, count));
    if (!detail::IsExcluded(element, excepts)) return element;
  }
}

template <std::ranges::forward_range Seq, DrawSource Draw = EngineDraw>
collections_detail::Element<Seq> Random(
    const Seq& sequence, std::initializer_list<std::type_identity_t<collections_detail::Element<Seq>>> excepts,
    Draw draw = {}) {
  using T = collections_detail::Element<Seq>;
  return Random(sequence, std::span<const T>(excepts.begin(), excepts.size()), draw);
}

template <std::ranges::forward_range Seq, DrawSource Draw = EngineDraw>
collections_detail::Element<Seq> Random(const Seq& sequence, Draw draw = {}) {
  return Random(sequence, std::span<const collections_detail::Element<Seq>>(), draw);
}

// Up to amount elements at different positions among those not excluded, in the order drawn. When amount covers
// them all they come back in the sequence's order with no draw.
template <std::ranges::input_range Seq, DrawSource Draw = EngineDraw>
std::vector<collections_detail::Element<Seq>> Random(
    const Seq& sequence, int amount, std::span<const std::type_identity_t<collections_detail::Element<Seq>>> excepts,
    Draw draw = {}) {
  std::vector<collections_detail::Element<Seq>> picked;
  std::vector<collections_detail::Element<Seq>> candidates;
  for (const auto& element : sequence) {
    if (!detail::IsExcluded(element, excepts)) candidates.push_back(element);
  }
  if (amount >= 0 && static_cast<std::size_t>(amount) >= candidates.size()) return candidates;
  for (int i = 0; i < amount; ++i) {
    std::size_t position = collections_detail::DrawPosition(draw, 0, candidates.size());
    picked.push_back(detail::TakeFirstEqual(candidates, position));
  }
  return picked;
}

template <std::ranges::input_range Seq, DrawSource Draw = EngineDraw>
std::vector<collections_detail::Element<Seq>> Random(
    const Seq& sequence, int amount,
    std::initializer_list<std::type_identity_t<collections_detail::Element<Seq>>> excepts = {}, Draw draw = {}) {
  using T = collections_detail::Element<Seq>;
  return Random(sequence, amount, std::span<const T>(excepts.begin(), excepts.size()), draw);
}

// Taking elements off.

// Removes and gives the last element; an empty list fails with std::out_of_range.
template <typename T>
T Pop(std::vector<T>& list) {
  detail::FailWhenEmpty(list.empty());
  T last = std::move(list.back());
  list.pop_back();
  return last;
}

// Gives the element at a drawn position and removes the first element equal to it; an empty list fails with
// std::out_of_range.
template <typename T, DrawSource Draw = EngineDraw>
T PopRandom(std::vector<T>& list, Draw draw = {}) {
  detail::FailWhenEmpty(list.empty());
  if (list.size() == 1) return Pop(list);
  return detail::TakeFirstEqual(list, collections_detail::DrawPosition(draw, 0, list.size()));
}

// Removes and gives the first element; an empty list fails with std::out_of_range.
template <typename T>
T Shift(std::vector<T>& list) {
  detail::FailWhenEmpty(list.empty());
  T first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

// As Pop, but an empty list gives the default value.
template <typename T>
T RemoveLast(std::vector<T>& list) {
  if (list.empty()) return {};
  return Pop(list);
}

// Gives the first element that satisfies predicate and removes the first element equal to it; the default value
// when none satisfies it.
template <typename T, typename Predicate>
  requires std::predicate<Predicate&, const T&>
T Remove(std::vector<T>& list, Predicate predicate) {
  auto found = std::ranges::find_if(list, [&](const T& element) { return predicate(element); });
  if (found == list.end()) return {};
  return detail::TakeFirstEqual(list, static_cast<std::size_t>(found - list.begin()));
}

// Removes every element equal to one in subList and gives how many went.
template <typename T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& subList) {
  auto removed =
      std::erase_if(list, [&](const T& element) { return std::ranges::find(subList, element) != subList.end(); });
  return static_cast<int>(removed);
}

// Gives the elements that satisfy predicate in their former order, and removes from the list every element equal
// to one of them. The predicate sees every element before anything is removed, so one that fails leaves the list
// whole.
template <typename T, typename Predicate>
  requires std::predicate<Predicate&, const T&>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
  std::vector<char> matched(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) matched[i] = predicate(std::as_const(list[i])) ? 1 : 0;
  std::vector<T> removed;
  if constexpr (detail::ComparedByValue<T>) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (matched[i]) removed.push_back(list[i]);
    }
    RemoveAll(list, removed);
  } else {
    std::vector<T> kept;
    for (std::size_t i = 0; i < list.size(); ++i) (matched[i] ? removed : kept).push_back(std::move(list[i]));
    list = std::move(kept);
  }
  return removed;
}

// Putting elements in.

// Inserts t before the first element and gives back the same list.
template <typename T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin(), std::move(t));
  return list;
}

// Puts t in place of the element at index; an index outside the list changes nothing.
template <typename T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return;
  list[static_cast<std::size_t>(index)] = std::move(t);
}

// Swaps each position but the last with one drawn from itself to the end: c - 1 draws for c elements.
template <typename T, DrawSource Draw = EngineDraw>
void Shuffle(std::vector<T>& list, Draw draw = {}) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    std::size_t j = collections_detail::DrawPosition(draw, i, list.size());
    std::swap(list[i], list[j]);
  }
}

// Empties the list, then appends value amount times.
template <typename T>
void Fill(std::vector<T>& list, int amount, const std::type_identity_t<T>& value) {
  list.clear();
  for (int i = 0; i < amount; ++i) list.push_back(value);
}

// Empties the list, then appends amount results of creator, made slot by slot.
template <typename T, typename Creator>
  requires std::invocable<Creator&> && (!std::convertible_to<Creator, T>)
void Fill(std::vector<T>& list, int amount, Creator creator) {
  list.clear();
  for (int i = 0; i < amount; ++i) list.push_back(creator());
}

}  // namespace orvix::ListExt
