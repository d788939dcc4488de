#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace orvix::remotedata {

// A stored value a converter cannot read; it fails the reading of the whole document.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Turns one record-side type into what a document stores, and back.
template <typename T>
class FirestoreConverter {
 public:
  using Type = T;

  virtual ~FirestoreConverter() = default;

  virtual engine::Value ToFirestore(const T& value) = 0;
  // Throws ConversionError when the stored value does not fit.
  virtual T FromFirestore(const engine::Value& value) = 0;
};

// Maps keyed by an id: in the document the key is the id in decimal. A key read twice keeps the last value.
using IntDoubleMap = engine::OrderedMap<std::int32_t, double>;
using IntMap = engine::OrderedMap<std::int32_t, std::int32_t>;
using IntStringMap = engine::OrderedMap<std::int32_t, std::string>;

// Values are numbers, or the decimal text of one.
class IntDoubleMapConverter : public FirestoreConverter<IntDoubleMap> {
 public:
  engine::Value ToFirestore(const IntDoubleMap& value) override;
  IntDoubleMap FromFirestore(const engine::Value& value) override;
};

// Values are whole numbers in range (7.0 reads as 7, 7.5 fails), or the decimal text of one.
class IntMapConverter : public FirestoreConverter<IntMap> {
 public:
  engine::Value ToFirestore(const IntMap& value) override;
  IntMap FromFirestore(const engine::Value& value) override;
};

// Values are texts.
class IntStringMapConverter : public FirestoreConverter<IntStringMap> {
 public:
  engine::Value ToFirestore(const IntStringMap& value) override;
  IntStringMap FromFirestore(const engine::Value& value) override;
};

// A record field stored through its converter; otherwise just the converter's record-side type.
template <typename Converter>
class Converted : public Converter::Type {
 public:
  using Type = typename Converter::Type;

  Converted() = default;
  Converted(Type value) : Type(std::move(value)) {}
};

}  // namespace orvix::remotedata

template <typename Converter>
struct engine::FieldCodec<orvix::remotedata::Converted<Converter>> {
  static void Read(const Value& value, orvix::remotedata::Converted<Converter>& out, LoadContext& context) {
    try {
      out = Converter().FromFirestore(value);
    } catch (const orvix::remotedata::ConversionError& error) {
      context.Fail(error.what());
    }
  }
  static Value Write(const orvix::remotedata::Converted<Converter>& in, SaveContext&) {
    return Converter().ToFirestore(in);
  }
};
