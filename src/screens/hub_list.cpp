#include <array>
#include <cmath>
#include <string>

#include "menus/hub_regions.h"
#include "menus/scene_loaders.h"
#include "platform/overlap.h"
#include "platform/particles.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "progress/chapters.h"
#include "progress/pref_keys.h"
#include "screens/chapter_info.h"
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
    {"DawnPath", "The Dawn Path", "Begin, Rise and Dawn", ChapterPath::Dawn, "dawn",
     names::kDawnPath, 0, 0},
    {"Journey", "The Journey", "Mind, Resolve, Spirit, Bonds, Signs", ChapterPath::Journey,
     "journey", names::kJourney, 1, kFirstDeenPage - 1},
    {"DeenPath", "The Deen Path", "Iqra, Memento, World, Stranger, Beyond", ChapterPath::Deen, "",
     names::kJourney, kFirstDeenPage, kJourneyPages},
}};

// Once the list stands still between two items, it glides to the nearer one, so that one
// item is always under the marker; it stops exactly there.
class SnapToItems : public ComponentOf<SnapToItems> {
 public:
  ScrollView* view = nullptr;
  float pitch = kHubItemPitch;

  void update(float dt) override {
    if (!view) return;
    const float at = view->offset();
    if (at != last_) {
      last_ = at;
      still_ = 0;
      return;
    }
    still_ += dt;
    if (still_ < kRest) return;
    const float target = std::fmin(std::round(at / pitch) * pitch, view->maxOffset());
    if (at == target) return;
    const float next = std::fabs(target - at) < 0.5f ? target : at + (target - at) * 0.25f;
    view->scrollTo(next);
    last_ = view->offset();
  }

 private:
  static constexpr float kRest = 0.25f;
  float last_ = 0;
  float still_ = 0;
};

void pathItem(ScreenObject& page, const Palette& p, const HubEntry& e, float y,
              menus::dynamicSceneLoader& sections) {
  Button& b =
      kit::card(page, e.name, {0, y, kHubItemWidth, kHubItemHeight}, e.title, e.line, p, 24);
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

  ScreenObject& live = item.addChild(std::string(e.name) + "Live");
  // The dawn path is begin and rise or, the same quotes, dawn alone: its item counts the
  // first two and shows only that count. The others show their quotes done as well.
  if (e.path != ChapterPath::Dawn) {
    auto& count = live.addComponent<ChapterProgressLabel>();
    for (const Chapter& c : kChapters) {
      if (c.path == e.path) count.chapterKeys.emplace_back(c.key);
    }
    count.label = &kit::label(live, std::string(e.name) + "Count", {100, -30, 150, 22}, "", 14,
                              p.accent, true);
    count.label->halign = HAlign::Right;
  }
  TextLabel& done =
      kit::label(live, std::string(e.name) + "Done", {120, 30, 110, 22}, "", 14, p.accent, true);
  done.halign = HAlign::Right;

  ScreenObject& play = item.addChild(std::string(e.name) + "Play");
  play.rect = {kHubItemWidth / 2 - 30, 0, 40, 40};
  play.addComponent<Image>(std::string(sprite::kCircle), p.accent).raycastTarget = false;
  kit::label(play, std::string(e.name) + "PlayMark", {2, 0, 30, 36}, ">", 24, p.surface, true);
  ScreenObject* arrow = item.find(std::string(e.name) + "Arrow");

  ScreenObject& star = item.addChild(std::string(e.name) + "Star");
  star.rect = {50, 30, 12, 12};
  star.addComponent<Image>(std::string(sprite::kStar), p.accent).raycastTarget = false;

  ScreenObject& sparks = item.addChild(std::string(e.name) + "Sparks");
  sparks.rect = {kHubItemWidth / 2 - 30, 0, 4, 4};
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
  alive.buttonPlay = &play;
  alive.textObjects = &live;
  alive.additionalImage = &star;
  alive.ButtonImage = arrow;
  alive.particleBackground = &sparks;
  alive.particleColor = p.accent;
  // At rest only the line shows; the title, counts and play mark come with the marker.
  for (ScreenObject* o : {&play, &live, &star, arrow}) {
    if (o) o->setShown(false);
  }

  auto& named = item.addComponent<menus::triggerSanctum>();
  named.CategoryName = item.find<TextLabel>(std::string(e.name) + "Label");
  named.categoryCompletion = e.pathKey[0] ? &done : nullptr;
  named.name = e.title;
  named.path = e.pathKey;
  named.CategoryName->text.clear();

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
  // Room under the last item, so that it too can be brought to the marker.
  view.endPadding = kHubWindow.height - kHubItemPitch + (kHubItemPitch - kHubItemHeight) / 2;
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
