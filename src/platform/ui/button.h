#pragma once

#include "platform/ui/widget.h"

namespace ui {

/// The handlers of one event. Each runs inside the error boundary, in the order of adding.
class Event {
 public:
  void add(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void raise() const;

 private:
  std::vector<std::function<void()>> handlers_;
};

/// A widget that a finger works. While it is not interactable it looks dull and swallows touches.
class Control : public Widget {
 public:
  void set_interactable(bool interactable);
  bool interactable() const { return interactable_; }

  bool takes_touches() const override { return true; }

 private:
  bool interactable_ = true;
};

/// Clicks when a finger presses it and lifts while still on it.
class Button : public Control {
 public:
  std::string_view kind() const override { return "button"; }

  void touch(const Touch& touch, bool over) override;

  Event on_click;
  Event on_press;
  Event on_release;  ///< Follows every press, however it ends.
  float depth = 0;   ///< Above 0 it is a raised, glossy key, which sinks when pressed.

 protected:
  virtual void click() { on_click.raise(); }
  virtual const Look& face() const { return look(); }
  void paint(const Brush& brush) override;

 private:
  bool held_ = false;
  bool sunk_ = false;
};

class Toggle;

/// Toggles of which at most one is on. A finger can't turn that one off; code can.
class ToggleGroup {
 private:
  friend class Toggle;

  std::vector<Toggle*> members_;
};

/// A button that is on or off.
class Toggle : public Button {
 public:
  ~Toggle() override;

  std::string_view kind() const override { return "toggle"; }

  bool is_on() const { return on_; }
  /// Raises `on_change` of each toggle that changes, after the whole group has settled.
  void set_on(bool on);
  void set_on_quietly(bool on) { settle(on); }

  void join(std::shared_ptr<ToggleGroup> group);
  bool is_grouped() const { return group_ != nullptr; }

  Event on_change;
  Event on_restyle;  ///< For looks alone: raised at every change, also a quiet one, before `on_change`.
  Look on_look;

 protected:
  void click() override;
  const Look& face() const override { return on_ ? on_look : look(); }

 private:
  /// Returns the toggles that changed, the one switched off first.
  std::vector<std::shared_ptr<Widget>> settle(bool on);

  bool on_ = false;
  std::shared_ptr<ToggleGroup> group_;
};

}  // namespace ui
