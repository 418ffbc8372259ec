#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "menus/hub_regions.h"
#include "menus/scene_loaders.h"
#include "platform/overlap.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/level_string.h"
#include "progress/pref_keys.h"
#include "screens/chapter_info.h"
#include "screens/emblems.h"
#include "screens/hub_list.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"

namespace lq::screens {

namespace {

// One way out of the hub: an item that stores its section and loads its screen.
struct HubEntry {
  const char* name;
  const char* title;
  const char* line;
  ChapterPath path;
  const char* pathKey;  // the path item's completion count: "dawn", "journey" or none
  std::string_view screen;
  // The journey screen's pages of this path: it opens on the page remembered when that is
  // one of them, else on the first.
  int firstPage, lastPage;
};

constexpr std::array<HubEntry, 3> kPathEntries = {{
    {"DawnPath", N_("The Dawn Path"), N_("Begin, Rise and Dawn"), ChapterPath::Dawn, "dawn",
     names::kDawnPath, 0, 0},
    {"Journey", N_("The Journey"), N_("Mind, Resolve, Spirit, Bonds, Signs"), ChapterPath::Journey,
     "journey", names::kJourney, 1, kFirstDeenPage - 1},
    {"DeenPath", N_("The Deen Path"), N_("Iqra, Memento, World, Stranger, Beyond"),
     ChapterPath::Deen, "", names::kJourney, kFirstDeenPage, kJourneyPages},
}};

// Once the list stands still, it glides to an item, so that one item is always under the
// marker; it stops exactly there. The player's moves count from the item the list rests at
// or glides to: half an item or more goes on to the next one (a wheel notch is exactly
// half an item, up as well as down), and a notch during a glide adds to it.
class SnapToItems : public ComponentOf<SnapToItems> {
 public:
  ScrollView* view = nullptr;
  float pitch = kHubItemPitch;

  void update(float dt) override {
    if (!view) return;
    const float at = view->offset();
    if (at != last_) {
      moved_ += at - last_;
      last_ = at;
      still_ = 0;
      return;
    }
    still_ += dt;
    if (still_ < kRest) return;
    if (moved_ != 0) {
      const float items = moved_ / pitch;
      const float step = items < 0 ? -std::floor(0.5f - items) : std::floor(items + 0.5f);
      const float lastItem = std::floor(view->maxOffset() / pitch + 1e-3f);
      item_ = std::clamp(item_ + step, 0.0f, lastItem);
      moved_ = 0;
    }
    const float target = std::fmin(item_ * pitch, view->maxOffset());
    if (at == target) return;
    const float next = std::fabs(target - at) < 0.5f ? target : at + (target - at) * 0.25f;
    view->scrollTo(next);
    last_ = view->offset();
  }
  // Nothing left to do once the list stands on an item.
  bool resting() const override {
    if (!view) return true;
    const float at = view->offset();
    return at == last_ && at == std::fmin(std::round(at / pitch) * pitch, view->maxOffset());
  }

 private:
  static constexpr float kRest = 0.25f;
  float last_ = 0;
  float still_ = 0;
  float moved_ = 0;  // by the player, since the item was chosen
  float item_ = 0;   // the item the list rests at or glides to
};

// The chapter a path has reached: its first not yet restored (open or still locked), or
// its last once every one is done.
std::string chapterReached(const Prefs& prefs, ChapterPath path) {
  const Chapter* last = nullptr;
  for (const Chapter& c : kChapters) {
    if (c.path != path) continue;
    last = &c;
    if (countCompleted(readCompletion(prefs, c), c.length) < c.length) return std::string(c.key);
  }
  return last ? std::string(last->key) : std::string();
}

void pathItem(ScreenObject& page, const Palette& p, const HubEntry& e, float y,
              menus::dynamicSceneLoader& sections) {
  Button& b = kit::card(page, e.name, {0, y, kHubItemWidth, kHubItemHeight}, tr(e.title),
                        tr(e.line), p, 24);
  ScreenObject& item = b.owner();
  item.addComponent<OverlapRegion>().moving = true;

  // The parts that come to life under the marker. Pictures take no taps: the whole item is
  // the button.
  auto& glow = item.addChild(std::string(e.name) + "Glow");
  glow.rect = {0, 0, kHubItemWidth, kHubItemHeight};
  glow.addComponent<Image>(std::string(sprite::kCard), Color{0, 0, 0, 0}).raycastTarget = false;
  // The glow goes under the texts.
  for (ScreenObject* c : item.children()) {
    if (c != &glow) c->bringToFront();
  }
  auto& band = item.addChild(std::string(e.name) + "Band");
  band.rect = {-kHubItemWidth / 2 + 6, 0, 6, kHubItemHeight - 24};
  band.addComponent<Image>(std::string(sprite::kPill), Color{0, 0, 0, 0}).raycastTarget = false;

  // The title and the line stop short of the play circle on the right.
  const Rect play{kHubItemWidth / 2 - 28, -10, 34, 34};
  const float textRight = play.x - play.width / 2 - 16;
  for (const char* part : {"Label", "Line"}) {
    ScreenObject* text = item.find(std::string(e.name) + part);
    const float left = text->rect.x - text->rect.width / 2;
    text->rect.width = textRight - left;
    text->rect.x = left + text->rect.width / 2;
  }
  item.find<TextLabel>(std::string(e.name) + "Line")->fontSize = 15;

  // The emblem of the chapter the player is at on this path, before the title; the line
  // keeps the card's whole width below them.
  const float emblemX = -kHubItemWidth / 2 + 29;
  ScreenObject& emblem = item.addChild(std::string(e.name) + "Emblem");
  const ScreenObject* title = item.find(std::string(e.name) + "Label");
  emblem.rect = {emblemX, title->rect.y, 30, 30};
  const std::string at = chapterReached(page.runtime().platform().prefs, e.path);
  emblem.addComponent<Image>(emblemSprite(at, EmblemState::Open)).raycastTarget = false;
  emblem.addComponent<EmblemFollowsChapter>().chapter = at;
  {
    ScreenObject* text = item.find(std::string(e.name) + "Label");
    const float right = text->rect.x + text->rect.width / 2;
    const float left = std::max(text->rect.x - text->rect.width / 2, emblemX + 20);
    text->rect.width = right - left;
    text->rect.x = left + text->rect.width / 2;
  }

  // One count, at the top right: the path's own completion text, or for a path without one
  // (the deen path) its quotes done.
  ScreenObject& live = item.addChild(std::string(e.name) + "Live");
  const Rect countRect{kHubItemWidth / 2 - 100, 26, 144, 20};
  TextLabel* done = nullptr;
  if (e.pathKey[0]) {
    done = &kit::label(live, std::string(e.name) + "Done", countRect, "", 14, p.accent, true);
    done->halign = HAlign::Right;
  } else {
    auto& count = live.addComponent<ChapterProgressLabel>();
    count.compact = true;
    for (const Chapter& c : kChapters) {
      if (c.path == e.path) count.chapterKeys.emplace_back(c.key);
    }
    count.label =
        &kit::label(live, std::string(e.name) + "Count", countRect, "", 14, p.accent, true);
    count.label->halign = HAlign::Right;
  }

  ScreenObject& playMark = item.addChild(std::string(e.name) + "Play");
  playMark.rect = play;
  playMark.addComponent<Image>(std::string(sprite::kCircle), p.accent).raycastTarget = false;
  kit::label(playMark, std::string(e.name) + "PlayMark", {2, 0, 26, 30}, ">", 20, p.surface, true);
  // The play circle is the card's arrow.
  item.find(std::string(e.name) + "Arrow")->setShown(false);

  ScreenObject& sparks = item.addChild(std::string(e.name) + "Sparks");
  sparks.rect = {play.x, play.y, 4, 4};
  auto& emitter = sparks.addComponent<ParticleEmitter>();
  emitter.rate = 14;
  emitter.lifetime = 0.9f;
  emitter.speed = 40;
  emitter.size = 5;

  auto& alive = item.addComponent<menus::triggers>();
  alive.panelColour = &glow;
  // A warm glow pale enough by day, and deep enough by night, for the card's soft and
  // accent lines to keep reading on it.
  const Color warm = lerp(p.accentSoft, p.surface, 0.65f);
  alive.backgroundColour = {warm.r, warm.g, warm.b, 0.55f};
  alive.BGPanelImage = &band;
  alive.panelColorChoice = p.accent;
  alive.buttonPlay = &playMark;
  alive.textObjects = &live;
  alive.particleBackground = &sparks;
  alive.particleColor = p.accent;
  // At rest the title and the line show; the count and the play mark come with the marker.
  playMark.setShown(false);
  live.setShown(false);

  // The title stays written on every card, at the marker or not, so the path item writes
  // only its completion.
  auto& named = item.addComponent<menus::triggerSanctum>();
  named.categoryCompletion = done;
  named.name = tr(e.title);
  named.path = e.pathKey;

  menus::dynamicSceneLoader* s = &sections;
  const std::string screen(e.screen);
  const int firstPage = e.firstPage, lastPage = e.lastPage;
  kit::onPress(b, [s, screen, firstPage, lastPage] {
    if (screen == names::kDawnPath) {
      s->changeToDawn();
    } else {
      s->changeToJourney();
      Prefs& prefs = s->platform().prefs;
      const int page = prefs.getInt(keys::kScreenNumberLocation, 0);
      if (page < firstPage || page > lastPage) prefs.setInt(keys::kScreenNumberLocation, firstPage);
    }
    s->runtime().loadScreen(screen);
  });
}

// The screen's colour over whatever of the list lies beyond its window, so items scrolled
// out of it are neither seen nor tapped.
void cover(ScreenObject& parent, std::string name, float top, float bottom, const Palette& p) {
  ScreenObject& o = parent.addChild(std::move(name));
  o.rect = {0, (top + bottom) / 2, kCanvasWidth, top - bottom};
  o.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
}

}  // namespace

ScreenObject& addHubList(ScreenObject& root, const Palette& p,
                         menus::dynamicSceneLoader& sections) {
  ScreenObject& list = root.addChild("NormalSelection");
  ScreenObject& window = list.addChild(std::string(names::kHubList));
  window.rect = kHubWindow;
  auto& view = window.addComponent<ScrollView>();
  ScreenObject& page = window.addChild("HubPage");
  page.rect = {0, 0, kHubItemWidth, kHubWindow.height};
  view.content = &page;
  // Room under the last item, so that it too can be brought to the marker, and no more: the
  // list's end is the last item's rest, so a turn back from the end always moves an item.
  const float items = static_cast<float>(kPathEntries.size());
  const float pageEnd =
      std::fmax(kHubWindow.height, items * kHubItemPitch - (kHubItemPitch - kHubItemHeight) / 2);
  view.endPadding = (items - 1) * kHubItemPitch + kHubWindow.height - pageEnd;
  view.wheelStep = kHubItemPitch / 2;

  // The marker: a thin band across the list where its first item stands at rest.
  ScreenObject& marker = window.addChild(std::string(names::kHubMarker));
  marker.rect = {0, kHubMarkerY, 40, 4};
  marker.addComponent<OverlapRegion>();

  float y = kHubWindow.height / 2 - kHubItemPitch / 2;
  for (const HubEntry& e : kPathEntries) {
    pathItem(page, p, e, y, sections);
    y -= kHubItemPitch;
  }
  window.addComponent<SnapToItems>().view = &view;

  cover(list, "HubListTop", kCanvasHeight / 2, kHubWindow.y + kHubWindow.height / 2, p);
  cover(list, "HubListBottom", kHubWindow.y - kHubWindow.height / 2, -kCanvasHeight / 2, p);
  return list;
}

}  // namespace lq::screens
