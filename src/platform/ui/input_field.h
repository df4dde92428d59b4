#pragma once

#include "platform/ui/button.h"

namespace ui {

/// One line of text that the player types, with the caret at its end.
class InputField : public Button {
 public:
  std::string_view kind() const override { return "input"; }

  const std::string& text() const { return text_; }
  /// Raises `on_change` when the text changes.
  void set_text(std::string_view text);
  void set_text_quietly(std::string_view text);

  /// What the field shows: its text, or a dot for each character of a secret.
  std::u32string shown_text() const;
  /// Where the caret stands on the canvas, as of the last layout. The input method opens its list under it.
  Rect caret() const;

  // The keyboard, while the field has the focus.
  /// Appends typed or pasted text, without control characters and as far as there is room.
  void insert(std::string_view typed);
  /// Shows what the input method is still composing, hidden as the text is.
  void compose(std::string_view composition);
  void backspace();
  void set_focused(bool focused);

  Event on_change;
  std::string placeholder;
  std::size_t max_characters = 16;
  bool secret = false;
  Font font;
  Color colour = kBlack;
  Look focused_look;

 protected:
  void click() override;
  const Look& face() const override { return focused_ ? focused_look : look(); }
  void paint(const Brush& brush) override;

 private:
  /// The line as it is drawn, in the field's own units.
  struct Line {
    std::u32string characters;  ///< The text, then the composition.
    float composing = 0;        ///< The width of the composition.
    float start = 0;            ///< A long line slides out to the left.
    Rect caret;                 ///< At the end of the line.
  };

  Line line() const;
  std::u32string hidden(std::u32string characters) const;

  std::string text_;
  std::u32string composition_;
  bool focused_ = false;
};

}  // namespace ui
