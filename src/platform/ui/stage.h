#pragma once

#include "platform/ui/widget.h"

namespace ui {

class InputField;
class ScrollView;

/// The root of the widget tree: lays it out, draws it and hands it the fingers and the keyboard.
/// A program has one stage at a time.
class Stage : public Widget {
 public:
  explicit Stage(Metrics& metrics);
  ~Stage() override;

  static Stage& current();

  Metrics& metrics() const { return metrics_; }

  /// Removes every widget and forgets the fingers on them.
  void clear();

  /// Brings watchers and layout up to date. Nothing is laid out until something looks.
  void settle();
  /// Whether anything changed since the last `render`.
  bool needs_render();
  void render(Painter& painter);
  /// Draws a dialog that has not been shown yet as though it were, for a painter to get ready for it, in the
  /// layout of the last `settle`. Whether one was left.
  bool rehearse(Painter& painter);
  /// The dialog shown last, which lies over everything drawn before it; none while no dialog is shown.
  const Widget* topmost_dialog() const;

  /// Lets flung lists glide for this much real time.
  void animate(float seconds);

  /// A finger lands, moves, lifts or is cancelled.
  void finger(const Touch& touch);
  void wheel(Vec2 at, float distance);
  Widget* widget_at(Vec2 point);

  /// The input field that has the keyboard, or none.
  InputField* focused();
  void focus(InputField* field);

 protected:
  void on_changed_as_root() override { changed_ = true; }

 private:
  /// One finger, from landing to lifting.
  struct Gesture {
    int finger;
    Vec2 start, last;
    std::weak_ptr<Widget> target;
    std::weak_ptr<Widget> scroller;
    bool scrolling = false;
  };

  void begin(const Touch& touch);
  void follow(Gesture& gesture, const Touch& touch);
  void send(const std::weak_ptr<Widget>& target, const Touch& touch);

  Metrics& metrics_;
  std::vector<Gesture> gestures_;
  std::weak_ptr<Widget> focused_;
  bool changed_ = true;

  std::weak_ptr<Widget> flung_;
  float fling_speed_ = 0;  ///< In units a second.
  float dragged_ = 0;      ///< Since the last `animate`.
};

}  // namespace ui
