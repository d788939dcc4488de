#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>

namespace orvix::collections_detail {

template <typename Seq>
using Element = std::ranges::range_value_t<Seq>;

// The result of a callback on a sequence's elements, as stored.
template <typename F, typename Seq>
using ResultOf = std::decay_t<std::invoke_result_t<F&, std::ranges::range_reference_t<Seq>>>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Pointers, smart pointers, handles and optionals can hold "nothing"; numbers and records cannot.
template <typename T>
concept Nullable = IsOptional<T>::value || requires(const T& value) {
  { value == nullptr } -> std::convertible_to<bool>;
};

template <typename T>
bool IsNull(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else if constexpr (Nullable<T>) {
    return value == nullptr;
  } else {
    return false;
  }
}

// A fresh value for a slot nobody filled: a new object behind a smart pointer, else a value-made one.
template <typename V>
V MakeDefault() {
  if constexpr (requires { typename V::element_type; } &&
                std::is_same_v<V, std::shared_ptr<typename V::element_type>>) {
    return std::make_shared<typename V::element_type>();
  } else if constexpr (requires { typename V::element_type; } &&
                       std::is_same_v<V, std::unique_ptr<typename V::element_type>>) {
    return std::make_unique<typename V::element_type>();
  } else {
    return V{};
  }
}

template <std::ranges::forward_range Seq>
std::size_t CountOf(const Seq& sequence) {
  if constexpr (std::ranges::sized_range<const Seq>) {
    return static_cast<std::size_t>(std::ranges::size(sequence));
  } else {
    return static_cast<std::size_t>(std::ranges::distance(sequence));
  }
}

template <std::ranges::forward_range Seq>
decltype(auto) ElementAt(const Seq& sequence, std::size_t position) {
  return *std::ranges::next(std::ranges::begin(sequence), static_cast<std::ptrdiff_t>(position));
}

}  // namespace orvix::collections_detail
