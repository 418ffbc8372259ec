/*
 * Shows a chapter screen's done markers from the stored completion string when the component is
 * created. Both components read the string under categoryPrefs, falling back to zeros, and switch
 * the marker and the picture that share an index together. buttonDesign also passes its running
 * count of completed levels to a page layout and applies the result to the page controls.
 */
#include "progress/level_markers.h"

#include "platform/platform.h"
#include "platform/runtime.h"
#include "progress/level_string.h"
#include "progress/page_layout.h"

namespace lq::progress {

namespace {

// An index past the end gives nullptr like an empty entry, so the lists may be shorter than the
// marker row.
ScreenObject* at(const std::vector<ScreenObject*>& v, std::size_t i) {
  return i < v.size() ? v[i] : nullptr;
}

void showBoth(const std::vector<ScreenObject*>& a, const std::vector<ScreenObject*>& b,
              std::size_t i, bool on) {
  if (auto* o = at(a, i)) o->setShown(on);
  if (auto* o = at(b, i)) o->setShown(on);
}

template <std::size_t N>
void applyVisibility(const std::array<Visibility, N>& wanted,
                     const std::vector<ScreenObject*>& objects) {
  for (std::size_t k = 0; k < N; ++k) {
    ScreenObject* o = at(objects, k);
    if (!o || wanted[k] == Visibility::Keep) continue;
    o->setShown(wanted[k] == Visibility::Show);
  }
}

std::string readRow(const Prefs& prefs, std::string_view key, int levels) {
  return prefs.getText(key, allClear(levels));
}

}  // namespace

void buttonDesign::onCreate() {
  const MarkerRow row = markerRowFor(categoryPrefs);
  const std::string done = readRow(platform().prefs, categoryPrefs, row.levels);
  int count = 0;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const bool on = isLevelCompleted(done, static_cast<int>(i) + 1);
    showBoth(buttons, buttonImage, i, on);
    if (on) ++count;
    // Applied after every marker, as the row was always drawn; the last one decides.
    if (row.layout == PageLayoutKind::None) continue;
    // Keep leaves what an earlier pass set, so the passes build on each other: with 12 done on a
    // Dawn row, counts 6 to 11 show the first two page buttons and count 12 keeps them.
    const PageControls c =
        row.layout == PageLayoutKind::Dawn ? dawnPageLayout(count) : journeyPageLayout(count);
    applyVisibility(c.pageButtons, pageButtons);
    applyVisibility(c.swipe, swipe);
    applyVisibility(c.swipePageInfo, swipePageInfo);
  }
}

void beginButtonSetting::onCreate() {
  const std::string done =
      readRow(platform().prefs, categoryPrefs, oldMarkerRowLength(categoryPrefs));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    showBoth(buttons, buttonImage, i, isLevelCompleted(done, static_cast<int>(i) + 1));
  }
}

}  // namespace lq::progress
