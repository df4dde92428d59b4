#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

/// A text of the save record. One that was never set is null: it reads as empty, but is saved as `null`.
class SaveString {
 public:
  SaveString() = default;
  SaveString(std::nullptr_t) {}
  SaveString(const char* text) : SaveString(std::string(text)) {}
  SaveString(std::string_view text) : SaveString(std::string(text)) {}
  SaveString(std::string text) : text_(std::move(text)), is_null_(false) {}

  bool is_null() const { return is_null_; }
  bool empty() const { return text_.empty(); }
  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }

  /// Null equals only null, not the empty text.
  bool operator==(const SaveString&) const = default;
  bool operator==(const char* text) const { return *this == std::string_view(text); }
  bool operator==(const std::string& text) const { return *this == std::string_view(text); }
  bool operator==(std::string_view text) const { return !is_null_ && text_ == text; }

 private:
  std::string text_;
  bool is_null_ = true;
};
