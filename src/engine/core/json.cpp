/*
 * Turns JSON text into Value trees and back. Parsing is a recursive descent over one shared
 * cursor: ReadValue picks a reader by the next character, and the array and object readers call it
 * again one level deeper. Syntax errors leave through Fail, which turns the cursor into a line and
 * column, so the cursor's position at that moment decides the place reported. Writing walks the
 * tree through Write in the same recursive way, appending to one string; a negative indent puts
 * everything on one line.
 */
#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/value.h"

namespace engine {
namespace {

// Bounds the recursion and so the stack it uses. The outermost value has depth 0, so a value at
// depth 256 is still read and one at 257 fails.
constexpr int kMaxDepth = 256;

// Reads one document per instance, since the cursor never returns to the start. It holds only a
// view, so the text must outlive the reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  Value ReadDocument() {
    Value value = ReadValue(0);
    SkipSpace();
    if (pos_ != text_.size()) Fail("unexpected text after the value");
    return value;
  }

 private:
  // Recounts from the start of the text, so successful reads pay nothing for positions. UTF-8
  // continuation bytes (10xxxxxx) don't move the column: just after a leading two-byte "é" it is
  // 2, not 3.
  [[noreturn]] void Fail(const std::string& what) const {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
        ++column;
      }
    }
    throw JsonError(fmt::format("line {}, column {}: {}", line, column, what), line, column);
  }

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  // Leaves the cursor on the character it returns, so a caller can consume it with a bare ++pos_
  // or hand over to a reader that starts there.
  char Peek() {
    SkipSpace();
    if (pos_ >= text_.size()) Fail("unexpected end of text");
    return text_[pos_];
  }

  void Expect(char wanted) {
    if (Peek() != wanted) Fail(fmt::format("expected '{}'", wanted));
    ++pos_;
  }

  // Moves the cursor only on a match. substr clips at the end of the text, so a cut-off "tru"
  // simply compares unequal.
  bool ReadWord(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return false;
    pos_ += word.size();
    return true;
  }

  Value ReadValue(int depth) {
    if (depth > kMaxDepth) Fail("nesting too deep");
    char c = Peek();
    if (c == '{') return ReadObject(depth);
    if (c == '[') return ReadArray(depth);
    if (c == '"') return Value(ReadString());
    if (ReadWord("true")) return Value(true);
    if (ReadWord("false")) return Value(false);
    if (ReadWord("null")) return Value();
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
    Fail(fmt::format("unexpected character '{}'", c));
  }

  Value ReadObject(int depth) {
    Expect('{');
    Value result = Value::MakeObject();
    if (Peek() == '}') {
      ++pos_;
      return result;
    }
    while (true) {
      if (Peek() != '"') Fail("expected a quoted key");
      // Peek has already skipped any space, so this is the opening quote, and a repeated key is
      // reported there instead of after its end.
      std::size_t keyStart = pos_;
      std::string key = ReadString();
      if (result.Contains(key)) {
        pos_ = keyStart;
        Fail(fmt::format("key \"{}\" appears twice", key));
      }
      Expect(':');
      result.AsObject().emplace_back(std::move(key), ReadValue(depth + 1));
      char next = Peek();
      ++pos_;
      if (next == '}') return result;
      if (next != ',') Fail("expected ',' or '}'");
    }
  }

  Value ReadArray(int depth) {
    Expect('[');
    Value result = Value::MakeArray();
    if (Peek() == ']') {
      ++pos_;
      return result;
    }
    while (true) {
      // A comma leads back here, so a trailing one, as in [1,], makes ReadValue fail on the ']'.
      result.Append(ReadValue(depth + 1));
      char next = Peek();
      ++pos_;
      if (next == ']') return result;
      if (next != ',') Fail("expected ',' or ']'");
    }
  }

  // Gathers every character that may occur in a number and leaves the grammar to from_chars, which
  // must use up the whole run: "1-2" is gathered whole but parsed only up to the '-', so it fails.
  // An integer too big for 64 bits, such as 9223372036854775808, falls through to the second parse
  // and becomes a double.
  Value ReadNumber() {
    std::size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    bool isFloat = false;
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (c == '.' || c == 'e' || c == 'E' || c == '+' || (c == '-' && pos_ > start)) {
        isFloat = true;
      } else if (c < '0' || c > '9') {
        break;
      }
      ++pos_;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + pos_;
    if (!isFloat) {
      std::int64_t integer = 0;
      auto [end, error] = std::from_chars(first, last, integer);
      if (error == std::errc() && end == last) return Value(integer);
    }
    double number = 0;
    auto [end, error] = std::from_chars(first, last, number);
    // Values outside the range of a double, such as 1e999, fail here too.
    if (error != std::errc() || end != last) {
      pos_ = start;
      Fail("malformed number");
    }
    return Value(number);
  }

  unsigned ReadHex4() {
    if (pos_ + 4 > text_.size()) Fail("short \\u escape");
    unsigned code = 0;
    auto [end, error] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, code, 16);
    // from_chars stops quietly at the first character that isn't a hex digit; without the check on
    // end, "12G4" would pass as 0x12.
    if (error != std::errc() || end != text_.data() + pos_ + 4) Fail("malformed \\u escape");
    pos_ += 4;
    return code;
  }

  // Each continuation byte carries six bits. U+20AC takes the three-byte branch: 0xE0 | 0x2, 0x80
  // | 0x02 and 0x80 | 0x2C give E2 82 AC.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }

  void ReadEscape(std::string& out) {
    if (pos_ >= text_.size()) Fail("unfinished escape");
    char c = text_[pos_++];
    switch (c) {
      case '"': out += '"'; return;
      case '\\': out += '\\'; return;
      case '/': out += '/'; return;
      case 'b': out += '\b'; return;
      case 'f': out += '\f'; return;
      case 'n': out += '\n'; return;
      case 'r': out += '\r'; return;
      case 't': out += '\t'; return;
      case 'u': break;
      default: Fail(fmt::format("unknown escape '\\{}'", c));
    }
    unsigned code = ReadHex4();
    if (code >= 0xD800 && code < 0xDC00 && ReadWord("\\u")) {
      unsigned low = ReadHex4();
      if (low < 0xDC00 || low >= 0xE000) Fail("broken surrogate pair");
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
  }

  std::string ReadString() {
    Expect('"');
    std::string out;
    while (true) {
      if (pos_ >= text_.size()) Fail("unfinished text");
      // Taken by index, not through Peek, which would drop spaces that belong to the string.
      char c = text_[pos_++];
      if (c == '"') return out;
      if (c == '\\') {
        ReadEscape(out);
      } else if (static_cast<unsigned char>(c) < 0x20) {
        // Step back so the error names the control character itself; a raw newline already passed
        // would push the report onto the next line.
        --pos_;
        Fail("control character in text");
      } else {
        out += c;
      }
    }
  }

  std::string_view text_;
  // Index of the next unread byte. It may equal text_.size() but never exceeds it, which ReadWord
  // relies on because substr throws beyond the end.
  std::size_t pos_ = 0;
};

void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast keeps UTF-8 bytes from 0x80 up out of this branch where char is signed; they
        // are copied unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void WriteNumber(std::string& out, double number) {
  // JSON has no notation for NaN or infinity, so they become null and read back as a null Value.
  if (!std::isfinite(number)) {
    out += "null";
    return;
  }
  char buffer[32];
  // Gives the shortest digits that read back to the same double, at most 24 characters and without
  // a terminator. 2.0 comes out as "2", which ReadNumber would take for an integer.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  std::string_view text(buffer, end - buffer);
  out += text;
  // Keep floats floats through a round trip.
  if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

void Write(std::string& out, const Value& value, int indent, int depth);

// An indent of 0 still breaks lines, just without leading spaces. The early return also keeps a
// negative product out of the size_t cast.
void NewLine(std::string& out, int indent, int depth) {
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void WriteArray(std::string& out, const Value::Array& items, int indent, int depth) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ',';
    NewLine(out, indent, depth + 1);
    Write(out, items[i], indent, depth + 1);
  }
  // The closing bracket goes on its own line at the parent's depth, while an empty array stays
  // "[]".
  if (!items.empty()) NewLine(out, indent, depth);
  out += ']';
}

void WriteObject(std::string& out, const Value::Object& members, int indent, int depth) {
  out += '{';
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (i > 0) out += ',';
    NewLine(out, indent, depth + 1);
    WriteString(out, members[i].first);
    out += indent < 0 ? ":" : ": ";
    Write(out, members[i].second, indent, depth + 1);
  }
  if (!members.empty()) NewLine(out, indent, depth);
  out += '}';
}

void Write(std::string& out, const Value& value, int indent, int depth) {
  switch (value.GetKind()) {
    case Value::Kind::Null: out += "null"; break;
    case Value::Kind::Bool: out += value.AsBool() ? "true" : "false"; break;
    case Value::Kind::Int: out += fmt::format("{}", value.AsInt()); break;
    case Value::Kind::Float: WriteNumber(out, value.AsFloat()); break;
    case Value::Kind::String: WriteString(out, value.AsString()); break;
    case Value::Kind::Array: WriteArray(out, value.AsArray(), indent, depth); break;
    case Value::Kind::Object: WriteObject(out, value.AsObject(), indent, depth); break;
  }
}

}  // namespace

Value ParseJson(std::string_view text) { return JsonReader(text).ReadDocument(); }

std::string ToJson(const Value& value, int indent) {
  std::string out;
  Write(out, value, indent, 0);
  return out;
}

}  // namespace engine
