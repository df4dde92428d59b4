#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/painter.h"

namespace ui {

class Image;
class Text;

enum class Flow { kStack, kRow, kColumn, kGrid };
enum class Align { kStretch, kStart, kCentre, kEnd };

/// How a widget places its children, and how it wants to be placed. Hidden widgets take no room.
struct Layout {
  Flow flow = Flow::kStack;
  int columns = 1;  ///< Of a grid, whose cells are equally wide.
  float gap = 0;
  Insets padding;
  Align align_x = Align::kStretch;  ///< Of the children; along a row or column, of all of them together.
  Align align_y = Align::kStretch;

  std::optional<float> width, height;  ///< Left out: as the content needs.
  float min_width = 0, min_height = 0;
  float grow = 0;                       ///< Its share of the room that is left in a row or column.
  std::optional<Align> self_x, self_y;  ///< In place of the parent's alignment.
  bool floating = false;                ///< Lies over the whole parent, and takes no room in it.
  /// Of a stack: is as large as the largest of its children, the hidden ones too, so that showing one in
  /// place of another moves nothing around it.
  bool holds_hidden = false;
};

/// A finger on a widget. `at` is in canvas units.
struct Touch {
  enum class Phase { kBegan, kMoved, kStationary, kEnded, kCancelled };

  int finger = 0;
  Phase phase = Phase::kBegan;
  Vec2 at;
};

/// A node of the widget tree; as it stands, a panel. A parent owns its children.
class Widget : public std::enable_shared_from_this<Widget> {
 public:
  Widget() = default;
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget();

  virtual std::string_view kind() const { return "panel"; }

  // The tree.
  Widget* parent() const { return parent_; }
  const std::vector<std::shared_ptr<Widget>>& children() const { return children_; }
  Widget& add(std::shared_ptr<Widget> child);
  /// Takes it out of the tree. Safe inside its own handler, where it lives until the handler returns.
  void destroy();
  /// Calls `visit` for this widget and everything in it.
  void for_each(const std::function<void(Widget&)>& visit);

  /// The descendant with this `name`. `find` may give none; the others throw.
  Widget* find(std::string_view wanted);
  Widget& child(std::string_view wanted);
  Text& child_text(std::string_view wanted);
  Image& child_image(std::string_view wanted);
  /// This widget as the kind that it must be.
  template <class Kind>
  Kind& as() {
    return dynamic_cast<Kind&>(*this);
  }

  // Showing.
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  bool visible() const { return visible_; }
  /// Whether it and all its ancestors are visible, and none is scaled to nothing.
  bool shown() const;

  void set_alpha(float alpha);
  float alpha() const { return alpha_; }
  /// Scales it about its centre, leaving the layout alone.
  void set_scale(float scale);
  float scale() const { return scale_; }
  /// Moves it from where the layout put it.
  void set_offset(Vec2 offset);
  Vec2 offset() const { return offset_; }
  void set_look(const Look& look);
  const Look& look() const { return look_; }

  // Layout.
  const Layout& layout() const { return layout_; }
  Layout& edit_layout();
  float natural_width();
  float height_for(float width);
  /// Whether it can do with less height than it asks for, by scrolling.
  virtual bool can_shrink() const;
  /// Gives it a place in its parent's coordinates, and lays out what is inside.
  void place(const Rect& frame);
  Vec2 size() const { return frame_.size(); }
  /// Where it is on the canvas, as of the last layout.
  Rect rect() const;

  void draw(const Brush& parents);
  /// Lays out a hidden widget and draws it as though it were shown, once, so that a painter can get ready
  /// for its showing. Whether it did.
  bool rehearse(Painter& painter, const Rect& clip);

  // Touch.
  /// The topmost widget that takes a touch at this point of the parent's coordinates.
  Widget* hit(Vec2 point);
  virtual bool takes_touches() const { return blocks; }
  /// Whether a drag that begins on it stays with it, in place of scrolling what it lies in.
  virtual bool keeps_drags() const { return false; }
  /// `over` tells whether the finger is on this widget now, with nothing above it.
  virtual void touch(const Touch& /*touch*/, bool /*over*/) {}

  /// Runs the watchers of everything that is shown, and of the hidden widgets directly in it.
  void run_watchers();

  std::vector<std::string> ids;  ///< What a test calls it; the first is its id.
  std::string name;              ///< What its row or the room calls it.
  bool blocks = false;           ///< A cover: touches don't reach what lies under it.
  bool rises = false;            ///< Goes above its siblings when it is shown.
  /// Keep the widget in step with something that no rule writes into it. They run before it is looked at.
  std::vector<std::function<void(Widget&)>> watchers;

 protected:
  virtual float content_width();
  virtual float content_height(float width);
  virtual void arrange(const Rect& content);
  virtual void paint(const Brush& brush);
  void paint_children(const Brush& brush);

  /// How far the children are moved as a whole, and whether they are cut off at this widget's edge.
  virtual Vec2 content_shift() const { return {}; }
  virtual bool clips() const { return false; }

  Rect bounds() const { return {0, 0, frame_.w, frame_.h}; }
  Rect content_area() const { return bounds().inset(layout_.padding); }

  /// Something changed that needs a new layout, or only a new drawing.
  void invalidate();
  void repaint();
  virtual void on_changed_as_root() {}

 private:
  /// Where it is drawn in its parent's coordinates, with its offset and scale.
  Rect drawn_frame() const;
  /// Whether its size counts in its parent's: when it is visible, or its parent holds room for it hidden.
  bool is_measured() const;

  Widget* parent_ = nullptr;
  std::vector<std::shared_ptr<Widget>> children_;
  Layout layout_;
  Look look_;
  Rect frame_;
  Vec2 offset_;
  float alpha_ = 1;
  float scale_ = 1;
  bool visible_ = true;
  bool arranged_ = false;
  bool rehearsed_ = false;
  std::optional<float> natural_width_;
  std::optional<Vec2> measured_;  ///< The last width asked about, and the height for it.
};

}  // namespace ui
