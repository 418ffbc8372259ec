#include "progress/success_setting.h"

#include <algorithm>
#include <cmath>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "progress/letter_gather.h"
#include "progress/pref_keys.h"
#include "puzzle/field_name.h"

namespace lq::progress {

namespace {

constexpr float kSizeInterval = 0.1f;
constexpr float kSlideInterval = 0.005f;
constexpr float kRowInterval = 0.02f;

bool isLetter(const ScreenObject& o) {
  return o.getComponent<TextField>() || o.getComponentInChildren<TextLabel>();
}

float fontSizeOf(const ScreenObject& o) {
  if (auto* f = o.getComponent<TextField>()) return f->fontSize;
  if (auto* t = o.getComponentInChildren<TextLabel>()) return t->fontSize;
  return 0;
}

void setFontSize(ScreenObject& o, float s) {
  if (auto* f = o.getComponent<TextField>()) f->fontSize = s;
  if (auto* t = o.getComponentInChildren<TextLabel>()) t->fontSize = s;
}

// A position in `space`'s own coordinates.
Vec2 positionIn(const ScreenObject& o, const ScreenObject& space) {
  const Vec2 w = o.worldPosition();
  const Vec2 s = space.worldPosition();
  return {w.x - s.x, w.y - s.y};
}

bool sameHeight(float a, float b) {
  return std::fabs(a - b) < 0.5f;
}

}  // namespace

void successSetting::beginSetup() {
  if (setUp_) return;
  if (!quoteCapsule || !rowLine) {
    platform().log.error("successSetting: no quote or row line to gather into");
    return;
  }
  setUp_ = true;
  sizeOfChar = platform().prefs.getInt(keys::kSizeOfChar, 0);
  fixedXDistance = gather::pitchForSize(sizeOfChar);

  obj = quoteCapsule->children();
  // The letters as placed, in reading order: top line first, left to right. A letter a
  // hint replaced was made later and stands at the end of the capsule.
  std::vector<ScreenObject*> letters;
  for (std::size_t j = 1; j < obj.size(); ++j) {
    ScreenObject* o = obj[j];
    if (!o->destroyed() && o->shownInHierarchy() && isLetter(*o)) letters.push_back(o);
  }
  if (letters.empty()) return;
  std::stable_sort(letters.begin(), letters.end(), [&](ScreenObject* a, ScreenObject* b) {
    const Vec2 pa = positionIn(*a, *rowLine), pb = positionIn(*b, *rowLine);
    if (!sameHeight(pa.y, pb.y)) return pa.y > pb.y;
    return pa.x < pb.x;
  });
  // Words are told apart by the letters' places in the quote, which their names carry; the
  // pitch (the board's, which a long quote shrunk to a smaller size has) serves only a
  // letter whose name has lost its place.
  const float laidOut = gather::pitchForSize(static_cast<int>(fontSizeOf(*letters.front())));
  if (laidOut != 0) fixedXDistance = laidOut;
  places_.clear();
  for (ScreenObject* o : letters) places_[o] = puzzle::positionNumber(o->name());
  startTime_ = runtime().time();

  y = positionIn(*letters.front(), *rowLine).y;
  ScreenObject* row = &rowLine->addChild("row");
  holders = {row};
  row->rect = {50, y, 0, 0};
  lineVerNum = {y};
  for (ScreenObject* o : letters) {
    const Vec2 at = positionIn(*o, *rowLine);
    currentPosX = at.x;
    currentPosY = at.y;
    if (!sameHeight(currentPosY, y)) {
      row = &rowLine->addChild("row");
      holders.push_back(row);
      y = currentPosY;
      row->rect = {50, y, 0, 0};
      lineVerNum.push_back(y);
    }
    o->setParent(*row);
    if (auto* img = o->getComponent<Image>()) img->color = {0, 0, 0, 0};
    // Letters of the figure are no longer fields to tap.
    if (auto* f = o->getComponent<TextField>()) f->setEditable(false);
  }
  markWordStarts();
  closerIn();
  sizeLetters();
}

void successSetting::markWordStarts() {
  for (std::size_t k = 0; k < holders.size(); ++k) {
    const std::vector<ScreenObject*> row = rowLetters(k);
    std::vector<float> xs;
    std::vector<std::optional<std::int64_t>> places;
    xs.reserve(row.size());
    places.reserve(row.size());
    for (ScreenObject* o : row) {
      xs.push_back(o->rect.x);
      const auto known = places_.find(o);
      places.push_back(known == places_.end() ? puzzle::positionNumber(o->name()) : known->second);
    }
    const std::vector<bool> starts = gather::wordStarts(places, xs, fixedXDistance);
    for (std::size_t i = 0; i < row.size(); ++i) {
      if (starts[i]) row[i]->setName("space");
    }
  }
}

void successSetting::move() {
  markWordStarts();
}

void successSetting::closerIn() {
  countGameO.clear();
  halfCount.clear();
  currentLoc.clear();
  newLoc.clear();
  startLoc_.clear();
  collectedCount = 0;
  for (std::size_t k = 0; k < holders.size(); ++k) {
    const std::vector<ScreenObject*> row = rowLetters(k);
    countGameO.push_back(static_cast<std::int32_t>(row.size()));
    halfCount.push_back(static_cast<std::int32_t>(row.size() / 2));
    std::vector<bool> starts;
    for (ScreenObject* o : row) {
      currentLoc.push_back(o->rect.x);
      starts.push_back(o->name() == "space");
    }
    for (float x : gather::packRow(starts)) newLoc.push_back(x);
    collectedCount += static_cast<std::int32_t>(row.size());
  }
  startLoc_ = currentLoc;
  startHeights_ = lineVerNum;
}

void successSetting::sizeLetters() {
  count = q = cur = 0;
  g = 0;
  lineMultiply = static_cast<std::int32_t>(gather::kFirstRowHeight);
  invokeRepeating(Call::Size, gather::kGatherDelay, kSizeInterval, [this] { size(); });
  invokeRepeating(Call::Slide, gather::kGatherDelay, kSlideInterval, [this] { closerInTwo(); });
  invokeRepeating(Call::Rows, kRowInterval, kRowInterval, [this] { moveRows(); });
}

float successSetting::progress() const {
  return gather::gatherProgress(runtime().time() - startTime_);
}

void successSetting::size() {
  if (obj.size() < 2 || holders.empty()) {
    cancelInvoke(Call::Size);
    return;
  }
  const std::vector<ScreenObject*> first = rowLetters(0);
  const float f = first.empty() ? gather::kSettledSize : fontSizeOf(*first.front());
  const float next = gather::sizeStep(f);
  for (std::size_t k = 0; k < holders.size(); ++k) {
    for (ScreenObject* o : rowLetters(k)) setFontSize(*o, next);
  }
  // Settled (or already at 22 when the board was): nothing more to do.
  if (next == gather::kSettledSize) cancelInvoke(Call::Size);
}

void successSetting::closerInTwo() {
  // Every letter slides at once, each the same share of its way, so the letters of a row
  // keep their order and never pass over one another.
  const float p = progress();
  std::size_t first = 0;  // the row's first letter in the lists, as counted at the set-up
  for (count = 0; static_cast<std::size_t>(count) < holders.size(); ++count) {
    const std::vector<ScreenObject*> row = rowLetters(static_cast<std::size_t>(count));
    const auto k = static_cast<std::size_t>(count);
    const std::size_t counted = k < countGameO.size() ? static_cast<std::size_t>(countGameO[k]) : 0;
    for (q = 0; static_cast<std::size_t>(q) < std::min(row.size(), counted); ++q) {
      const std::size_t at = first + static_cast<std::size_t>(q);
      if (at >= newLoc.size()) break;
      currentLoc[at] = gather::between(startLoc_[at], newLoc[at], p);
      row[static_cast<std::size_t>(q)]->rect.x = currentLoc[at];
      row[static_cast<std::size_t>(q)]->rect.y = row.front()->rect.y;
    }
    first += counted;
  }
  cur = static_cast<std::int32_t>(first);
  if (p >= 1) cancelInvoke(Call::Slide);
}

void successSetting::moveRows() {
  // The rows move together too, so they stay in order and evenly apart on their way.
  const float p = progress();
  for (std::size_t k = 0; k < holders.size(); ++k) {
    lineVerNum[k] = gather::between(startHeights_[k], gather::rowTarget(static_cast<int>(k)), p);
    holders[k]->rect.x = 50;
    holders[k]->rect.y = lineVerNum[k];
  }
  if (p < 1) return;
  g = static_cast<std::int32_t>(holders.size());
  lineMultiply = static_cast<std::int32_t>(gather::rowTarget(g));
  platform().log.info("finished");
  cancelInvoke(Call::Rows);
}

bool successSetting::animating() const {
  return isInvoking(Call::Size) || isInvoking(Call::Slide) || isInvoking(Call::Rows);
}

std::vector<ScreenObject*> successSetting::rowLetters(std::size_t row) const {
  std::vector<ScreenObject*> out;
  if (row >= holders.size()) return out;
  for (ScreenObject* c : holders[row]->children()) {
    if (!c->destroyed()) out.push_back(c);
  }
  return out;
}

}  // namespace lq::progress
