/*
 * Adds the hint stock to every screen of a list and draws the bulb with its counter. The two
 * halves meet through names::kHintCount: a screen's builder creates the label under that name, and
 * the wrapper looks it up once the builder has run.
 */
#include "screens/hint_stock.h"

#include <string>
#include <utility>

#include "platform/image.h"
#include "progress/score_updater.h"
#include "puzzle/user_prefs.h"
#include "screens/kit.h"
#include "screens/screen_names.h"

namespace lq::screens {

ScreenList withHintStock(ScreenList screens) {
  ScreenList out;
  for (const std::string& name : screens.names()) {
    // The old builder is copied into the new one, since `screens` ends with this call.
    out.add(name, [build = *screens.find(name)](ScreenObject& root) {
      build(root);
      // Last, so that the screen's own labels exist to be pointed at.
      auto& stock = root.addChild(std::string(puzzle::UserPrefs::kObjectName))
                        .addComponent<puzzle::UserPrefs>();
      stock.hintText = root.find<TextLabel>(names::kHintCount);
    });
  }
  return out;
}

TextLabel& hintCount(ScreenObject& parent, Rect rect, const Palette& p) {
  // The suffix keeps a search for the count from finding the row instead.
  ScreenObject& row = parent.addChild(std::string(names::kHintCount) + "Row");
  row.rect = rect;
  ScreenObject& icon = row.addChild("HintIcon");
  const float side = rect.height * 0.7f;
  icon.rect = {-rect.width / 2 + side / 2, 0, side, side};
  icon.addComponent<Image>(std::string(sprite::kBulb), p.accent).raycastTarget = false;
  // A 100 by 30 rect gives a bulb of 21, a gap of 6 and 73 for the text.
  const float textWidth = rect.width - side - 6;
  TextLabel& count = kit::label(row, std::string(names::kHintCount),
                                {rect.width / 2 - textWidth / 2, 0, textWidth, rect.height}, "",
                                rect.height * 0.55f, p.ink, true);
  count.halign = HAlign::Left;
  count.owner().addComponent<progress::scoreUpdater>();
  return count;
}

}  // namespace lq::screens
