#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "screens/column_arrangement.h"

namespace lq::screens {

// Lays a menu screen out for the window it is in (arrangeColumns): upright it stays as
// built, on its canvas; in a wide window its columns stand side by side, scaled alike,
// the backdrop and every panel's dimming cover the whole window and a panel's card grows
// with the columns. Again whenever the window changes. Once laid out wide, the screen is
// drawn over the whole window, letterbox included, until it is left.
class ArrangeInColumns : public ComponentOf<ArrangeInColumns> {
 public:
  // A part of a column: groups that take one place (several, where what is drawn between
  // them belongs elsewhere), each with its origin at the canvas's middle, as built.
  struct Part {
    std::vector<ScreenObject*> groups;
    Rect box;  // where its members stand as built
  };
  using Column = std::vector<Part>;  // from the top down
  // A full-screen dimming with its card: the dimming takes the window, the card the scale.
  struct Overlay {
    ScreenObject* shade = nullptr;
    float height = 0;  // of what it shows, as built
  };
  std::vector<Column> columns;
  std::vector<ColumnStand> stands;  // for each column (missing: stacked)
  std::vector<Overlay> overlays;
  ScreenObject* background = nullptr;
  // More that spans the window once wide (pages the player drags), each where it stands.
  std::vector<ScreenObject*> fills;

  void apply(Vec2 visible);
  void update(float dt) override;
  bool resting() const override { return true; }  // follows the window

 private:
  Vec2 applied_{-1, -1};
};

// A new child of `root` at the canvas's middle, `members` (children of root, by name; the
// missing are passed by) moved under it in that order, each where it stood.
ScreenObject& gatherColumn(ScreenObject& root, std::string name,
                           std::initializer_list<std::string_view> members);

// What `group` may draw as built (its pictures and texts, shown or not yet), in its own
// units: the box of a part.
Rect drawnExtent(const ScreenObject& group);

// A screen of a top bar and what lies under it: in a wide window the `left` parts stand in
// a column on the left, the `right` ones beside them, each column's from the top down, and
// the top bar heads the column `barLeft` says. Each part (named children of root) is
// gathered in that order (the top bar, left, right), its box what it draws as built.
using PartNames = std::vector<std::string_view>;
ArrangeInColumns& arrangeUnderTopBar(ScreenObject& root, const std::vector<PartNames>& left,
                                     const std::vector<PartNames>& right, bool barLeft = true);

}  // namespace lq::screens
