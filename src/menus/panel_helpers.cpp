/*
 * Small behaviours for the hub's panels: content that grows during an overlap, a focus mirrored
 * between two fields, a grid filled from a template and a label that runs through letters. The
 * growing contents share one base, which records the starting size and passes each overlap to the
 * subclass; that raises the height and calls resize to apply it.
 */
#include "menus/panel_helpers.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/overlap.h"
#include "platform/platform.h"
#include "platform/runtime.h"

namespace lq::menus {

namespace {

constexpr float kStep = 10;

bool counts(const OverlapRegion& other) {
  return other.active();
}

}  // namespace

void GrowingContent::onCreate() {
  if (content) {
    contentHeight = content->rect.height;
    contentWidth = content->rect.width;
    one = two = contentHeight;
  }
  if (auto* region = owner().getComponent<OverlapRegion>()) {
    region->onStay.add(lifetime(), [this](OverlapRegion& other) { overlapStays(other); });
  }
}

void GrowingContent::resize() {
  // Only the height changes; position is kept and the width is the one recorded at creation.
  if (content) content->rect = {content->rect.x, content->rect.y, contentWidth, two};
}

void contentSizer::overlapStays(const OverlapRegion& other) {
  if (counts(other)) {
    contentHeight += kStep;
    // The applied height runs one step ahead of contentHeight: from 500, the first call gives 510
    // and applies 520, the next applies 530.
    two = contentHeight + kStep;
  }
  resize();
}

void settingDeleteLater::overlapStays(const OverlapRegion& other) {
  if (inputfield) inputfield->setShown(false);
  // Ten steps in one call: from 500 with an active region, contentHeight ends at 600 and the
  // applied height at 610.
  for (int i = 0; i < 10; ++i) {
    contentHeight += kStep;
    if (counts(other)) two = contentHeight + kStep;
    resize();
    platform().log.info(fmt::format("height is{}", two));
  }
}

void SetOthers::update(float) {
  if (!selected) return;
  // go remembers which side was handled last: 1 waits for focus, 2 waits for its loss, so the
  // label and underline are reset once and not every frame.
  if (selected->focused() && go == 1) {
    if (SelectedText) SelectedText->bold = true;
    if (SelectedUnderscroll) SelectedUnderscroll->color = {1, 1, 0, 1};
    if (AlsoSelect) {
      AlsoSelect->select();
      // go moves on only when the second field really reports focus; until then select() is tried
      // again each frame.
      if (AlsoSelect->focused()) go = 2;
    }
  } else if (!selected->focused() && go == 2) {
    if (SelectedText) SelectedText->bold = false;
    if (SelectedUnderscroll) SelectedUnderscroll->color = {1, 1, 1, 1};
    go = 1;
  }
}

void populateGrid::onCreate() {
  populate();
}

void populateGrid::populate() {
  if (!templ) return;
  std::int32_t n = numberToCreate;
  if (n > kMostCopies) {
    platform().log.error(
        fmt::format("populateGrid: {} copies asked, {} made", numberToCreate, kMostCopies));
    n = kMostCopies;
  }
  // A count of 0 or less makes no copies. Nothing is cleared first, so another call adds to the
  // copies already there.
  for (std::int32_t i = 0; i < n; ++i) runtime().instantiate(*templ, owner());
}

void trialOfAnimatrion::onCreate() {
  if (button) button->onClick.add(lifetime(), [this] { buttonClickMethod(); });
}

void trialOfAnimatrion::buttonClickMethod() {
  platform().log.error("method");
  startSequence([](trialOfAnimatrion* self) -> Sequence {
    if (self->text) self->text->color = self->textAnimeColour;
    // Twenty letters at the default 0.05 seconds take about one second; the label then keeps the T
    // in its original colour.
    for (char c = 'A'; c <= 'T'; ++c) {
      if (self->text) self->text->text = std::string(1, c);
      co_await waitSeconds(self->transitionTime);
    }
    if (self->text) self->text->color = self->originalColour;
  }(this));
}

}  // namespace lq::menus
