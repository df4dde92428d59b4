#pragma once

#include "platform/engine/format.h"
#include "platform/ui/widget.h"

namespace ui {

/// Smaller than this, a text is hard to read on a phone: where there is a way to keep to it, it is taken
/// first.
inline constexpr float kSmallestReadable = 18;

/// How high `text` stands at `font`, broken where it is wider than `width`, without the spacing above its
/// first line and below its last: the height that a box needs for it.
float ink_height(std::u32string_view text, Font font, float width);

/// A label. A text that is too long for its box wraps if it may, and shrinks otherwise.
class Text : public Widget {
 public:
  struct Style {
    Font font;
    Align align = Align::kStart;
    bool wraps = false;
    /// Stays on one line: it shrinks as far as a size still readable on a phone, and where even that is too
    /// large, it writes its numbers short ("100万" rather than a tiny "1,000,000"); only where no short form
    /// fits either does it shrink on, as far as the smallest size.
    bool figure = false;
  };

  std::string_view kind() const override { return "text"; }

  /// Shows texts and numbers joined, the numbers in the default format: `set("LV：", level)`.
  template <class... Pieces>
  void set(const Pieces&... pieces) {
    assign(engine::cat(pieces...));
  }
  const std::string& text() const { return text_; }

  void set_colour(Color colour);
  Color colour() const { return colour_; }

  Style& edit_style();
  const Style& style() const { return style_; }

  /// Whether the text is cut off even at the smallest size, as of the last layout.
  bool clipped() const { return clipped_; }
  /// The font size that fits, as of the last layout.
  float fitted_size() const { return fitted_.size; }
  /// The lines as they are drawn, as of the last layout.
  const std::vector<std::u32string>& drawn_lines() const { return lines_; }

 protected:
  float content_width() override;
  float content_height(float width) override;
  void arrange(const Rect& content) override;
  void paint(const Brush& brush) override;

 private:
  void assign(std::string text);
  std::vector<std::u32string> lines(Font font, float width) const;
  /// Tries the sizes from the style's down to `smallest`, and keeps the first that fits, else the smallest.
  bool fit(std::u32string_view text, const Rect& content, bool on_one_line, float smallest);

  std::string text_;
  Color colour_ = kBlack;
  Style style_;
  Font fitted_;
  std::vector<std::u32string> lines_;
  bool clipped_ = false;
};

}  // namespace ui
