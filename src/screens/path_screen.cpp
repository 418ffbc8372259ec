#include <array>

#include "menus/page_swiper.h"
#include "menus/scene_loaders.h"
#include "platform/drag_area.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/unlock_level.h"
#include "screens/chapter_info.h"
#include "screens/columns_window.h"
#include "screens/emblems.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"
#include "settings/audio_objects.h"

namespace lq::screens {

using kit::ButtonLook;
using kit::ButtonSound;

namespace {

// One chapter's place on a path screen: the circle, the lock overlay with the requirement
// line and the unlock button, and what shows once it is open.
struct ChapterSlot {
  ScreenObject* circle = nullptr;
  ScreenObject* overlay = nullptr;
  TextLabel* requirement = nullptr;
  Button* unlock = nullptr;
  std::vector<ScreenObject*> stuff;
  Button* open = nullptr;
};

struct SlotLayout {
  Rect circle;
  Vec2 title;
  float titleSize;
  Vec2 line;
  Vec2 requirement;  // and the open chapter's progress line
  Rect button;
  float textWidth;
};

// How a chapter's circle shows its lock: by its tint, or (begin and rise, whose circles
// stay as authored) by the padlock over it alone.
enum class CircleLook { FollowsLock, OwnColour };

ChapterSlot chapterSlot(ScreenObject& parent, const Palette& p, const ChapterInfo& c,
                        const SlotLayout& l, CircleLook look = CircleLook::FollowsLock) {
  const std::string name(c.title);
  ChapterSlot slot;
  ScreenObject& circle = parent.addChild(name + "Circle");
  circle.rect = l.circle;
  // Authored locked: a chapter with no lock stored yet shows as locked.
  const ChapterId id = findChapter(c.key)->id;
  circle
      .addComponent<Image>(std::string(sprite::kChapterCircle),
                           progress::circleTint(id, look == CircleLook::OwnColour))
      .raycastTarget = false;
  slot.circle = &circle;
  ScreenObject& emblem = circle.addChild(name + "Emblem");
  emblem.rect = {0, 0, l.circle.width * 0.6f, l.circle.width * 0.6f};
  emblem.addComponent<Image>(emblemSprite(c.key, EmblemState::Open)).raycastTarget = false;
  auto& follows = emblem.addComponent<EmblemFollowsChapter>();
  follows.chapter = std::string(c.key);
  const float textWidth = l.textWidth;
  kit::label(parent, name + "Title", {l.title.x, l.title.y, textWidth, 44}, trc("chapter", c.title),
             l.titleSize, p.ink, true)
      .owner()
      .addComponent<ReaderText>();
  kit::label(parent, name + "Line", {l.line.x, l.line.y, textWidth, 26}, tr(c.line), 16, p.inkSoft)
      .owner()
      .addComponent<ReaderText>();

  // Locked: a padlock on the circle, the requirement and the unlock button.
  ScreenObject& overlay = parent.addChild("UnlockScreen" + name);
  slot.overlay = &overlay;
  follows.overlay = &overlay;
  ScreenObject& lock = overlay.addChild(name + "Lock");
  // A badge at the circle's lower right, clear of the emblem's drawing.
  lock.rect = {l.circle.x + l.circle.width * 0.33f, l.circle.y - l.circle.width * 0.33f,
               l.circle.width * 0.26f, l.circle.width * 0.26f};
  // On a disc of its own: it must read on whatever colour the circle has.
  lock.addComponent<Image>(std::string(sprite::kCircle), p.surface).raycastTarget = false;
  ScreenObject& padlock = lock.addChild(name + "LockIcon");
  padlock.rect = {0, 0, l.circle.width * 0.17f, l.circle.width * 0.17f};
  padlock.addComponent<Image>(std::string(sprite::kLock), p.ink).raycastTarget = false;
  slot.requirement =
      &kit::label(overlay, name + "ReqText", {l.requirement.x, l.requirement.y, textWidth, 48}, "",
                  16, p.inkSoft);
  slot.requirement->owner().addComponent<ReaderText>();
  slot.unlock = &kit::button(overlay, "Unlock" + name + "Button", l.button, tr("Unlock"), p,
                             ButtonLook::Primary, 19);

  // Open: the progress and the way in.
  ScreenObject& open = parent.addChild(name + "Stuff");
  open.setShown(false);
  slot.stuff = {&open};
  // The circle takes the chapter's colour while it is open.
  if (look == CircleLook::FollowsLock) {
    auto& colour = circle.addComponent<CircleFollowsLock>();
    colour.overlay = &overlay;
    colour.open = progress::circleTint(id, true);
  }
  auto& progress = open.addComponent<ChapterProgressLabel>();
  progress.chapterKeys = {std::string(c.key)};
  progress.label =
      &kit::label(open, name + "Progress", {l.requirement.x, l.requirement.y, textWidth, 30}, "",
                  17, p.accent, true);
  progress.label->owner().addComponent<ReaderText>();
  slot.open = &kit::button(open, "Open" + name + "Button", l.button, tr("Open chapter"), p,
                           ButtonLook::Primary, 19);
  Runtime* rt = &parent.runtime();
  const std::string target = names::chapterScreen(c.key);
  if (rt->screens().find(target)) {
    kit::onPress(*slot.open, [rt, target] { rt->loadScreen(target); });
  } else {
    // Its quotes are not in this build's content yet.
    slot.open->setInteractable(false);
    if (auto* text = open.find<TextLabel>("Open" + name + "ButtonLabel"))
      text->text = tr("Coming soon");
  }
  return slot;
}

// The panels the unlock buttons show: the congratulation and the not-yet notice.
ScreenObject& notice(ScreenObject& root, const Palette& p, const std::string& name,
                     std::string title, std::string line) {
  ScreenObject& panel = kit::shade(root, name);
  panel.setShown(false);
  ScreenObject& card = kit::panel(panel, name + "Card", {0, 20, 400, 260}, p);
  ScreenObject& star = card.addChild(name + "Star");
  star.rect = {0, 80, 56, 56};
  star.addComponent<Image>(std::string(sprite::kStar), p.accent).raycastTarget = false;
  kit::label(card, name + "Title", {0, 24, 360, 40}, std::move(title), 26, p.ink, true);
  kit::label(card, name + "Line", {0, -22, 360, 50}, std::move(line), 17, p.inkSoft);
  panel.addComponent<ReaderDialog>(name + "Title", name + "Line");
  Button& ok = kit::button(card, name + "Close", {0, -90, 200, 52}, tr("Continue"), p,
                           ButtonLook::Primary, 19);
  ScreenObject* o = &panel;
  kit::sound(ok, ButtonSound::Back);
  kit::onPress(ok, [o] { o->setShown(false); });
  kit::escapePresses(ok);
  return panel;
}

struct Notices {
  ScreenObject* congrats;
  ScreenObject* notEnough;
};

Notices notices(ScreenObject& root, const Palette& p) {
  return {&notice(root, p, "CongratsScreen", tr("Chapter unlocked"),
                  tr("A new chapter opens. May its words stay with you.")),
          &notice(root, p, "NotEnoughPanel", tr("Not yet"),
                  tr("Complete more quotes to unlock this chapter."))};
}

// The top bar: back to the hub, which becomes the saved section.
void pathTopBar(ScreenObject& root, const Palette& p, std::string title) {
  kit::topBar(root, p, std::move(title), std::string(names::kHub));
  auto& sections = root.addComponent<menus::dynamicSceneLoader>();
  menus::dynamicSceneLoader* s = &sections;
  root.find<Button>(names::kBack)->onClick.add([s] { s->changeToSanctum(); });
}

void fillSet(progress::chapterUnlock& set, const ChapterSlot& slot, int requirement) {
  set.LevelReq = requirement;
  set.ReqText = slot.requirement;
  set.unlockButton = slot.unlock;
  set.Circle = slot.circle;
  set.unlockScreen = slot.overlay;
  set.Stuff = slot.stuff;
}

// Completed quotes (over the eleven chapters) each chapter asks for.
int requirementOf(ChapterId id) {
  switch (id) {
    case ChapterId::Dawn:
      return 0;
    case ChapterId::Mind:
      return 10;
    case ChapterId::Resolve:
      return 30;
    case ChapterId::Spirit:
      return 60;
    case ChapterId::Bonds:
      return 90;
    case ChapterId::Signs:
      return 120;
    case ChapterId::Iqra:
      return 150;
    case ChapterId::Memento:
      return 200;
    case ChapterId::World:
      return 240;
    case ChapterId::Stranger:
      return 290;
    case ChapterId::Beyond:
      return 330;
    default:
      return 0;
  }
}

constexpr float kUnlockSeconds = 1.2f;

// The journey screen's header names the path of the page shown: the journey's five pages
// and the deen path's share one swiper.
class PathTitleFollowsPage : public ComponentOf<PathTitleFollowsPage> {
 public:
  menus::UIswipper* swiper = nullptr;
  TextLabel* title = nullptr;
  void update(float) override {
    if (!swiper || !title) return;
    for (const ChapterInfo& c : playableChapters()) {
      if (c.pathScreen == names::kJourney && c.page == swiper->currentPage) {
        if (const std::string t = tr(c.pathTitle); title->text != t) title->text = t;
        return;
      }
    }
  }
};

// The dawn path's cards: the first stands at y 212, each next one 236 lower.
constexpr float kFirstCardY = 212;
constexpr float kCardPitch = 236;
constexpr Rect kPathHead{0, 365, kCanvasWidth, 86};  // the top bar and the line
constexpr float kNoticeHeight = 300;

// Sideways and on wide windows: the head over the first card on the left, the other two
// on the right.
void arrangeDawnPath(ScreenObject& root, const Notices& n) {
  ScreenObject& head = gatherColumn(
      root, "PathHead",
      {names::kBack, "Title", settings::kMusicButtonName, settings::kFxButtonName, "Line"});
  std::vector<ArrangeInColumns::Part> cards;
  float y = kFirstCardY;
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != names::kDawnPath) continue;
    const std::string card = std::string(c.title) + "Card";
    cards.push_back({{&gatherColumn(root, card + "Place", {card})}, {0, y, kCanvasWidth, 220}});
    y -= kCardPitch;
  }
  if (cards.empty()) return;
  auto& arrange = root.addComponent<ArrangeInColumns>();
  ArrangeInColumns::Column left = {{{&head}, kPathHead}, cards.front()};
  ArrangeInColumns::Column right(cards.begin() + 1, cards.end());
  arrange.columns = {left, right};
  for (ScreenObject* shade : {n.congrats, n.notEnough}) {
    shade->bringToFront();
    arrange.overlays.push_back({shade, kNoticeHeight});
  }
  arrange.background = root.findChild("Background");
  arrange.apply(root.runtime().screenSize());
}

// Keeps a part moved out of a panel shown while the panel is (a lock badge moved to the
// circle it marks).
class ShownWith : public ComponentOf<ShownWith> {
 public:
  const ScreenObject* panel = nullptr;
  ScreenObject* part = nullptr;
  void update(float) override {
    const bool on = panel && panel->shownSelf();
    if (part && part->shownSelf() != on) part->setShown(on);
  }
  bool resting() const override { return true; }  // follows the panel
};

// Where a journey page's parts stand as built: its circle (with the arrows beside it), the
// path's name and place, and the chapter's words with its lock or its way in; the dots.
constexpr Rect kJourneyCircle{0, 140, kCanvasWidth, 236};
constexpr Rect kJourneyHeading{0, 317.5f, kCanvasWidth, 55};
constexpr Rect kJourneyWords{0, -105.5f, kCanvasWidth, 227};
constexpr Rect kJourneyDots{0, -318, kCanvasWidth, 34};
constexpr Rect kJourneyBar{0, 386, kCanvasWidth, 50};

// Sideways and on wide windows: every page's circle on the left, with the arrows; the top
// bar, the page's heading and words, and the dots on the right. The pages then span the
// window, so a drag starts anywhere on it.
void arrangeJourney(ScreenObject& root, ScreenObject& pages, const Notices& n) {
  ArrangeInColumns::Part circle{{}, kJourneyCircle};
  ArrangeInColumns::Part heading{{}, kJourneyHeading};
  ArrangeInColumns::Part words{{}, kJourneyWords};
  auto& arrange = root.addComponent<ArrangeInColumns>();
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != names::kJourney) continue;
    const std::string t(c.title);
    ScreenObject* page = pages.findChild(t + "Page");
    if (!page) continue;
    // The lock badge marks the circle: it goes with it, shown while the lock is.
    ScreenObject* overlay = page->findChild("UnlockScreen" + t);
    ScreenObject* ring = page->findChild(t + "Circle");
    if (ScreenObject* badge = overlay ? overlay->findChild(t + "Lock") : nullptr; badge && ring) {
      badge->setParent(*ring);
      auto& follow = ring->addComponent<ShownWith>();
      follow.panel = overlay;
      follow.part = badge;
    }
    circle.groups.push_back(&gatherColumn(*page, t + "CircleSide", {t + "Circle"}));
    heading.groups.push_back(&gatherColumn(*page, t + "Heading", {t + "Path", t + "Place"}));
    words.groups.push_back(&gatherColumn(
        *page, t + "Words", {t + "Title", t + "Line", "UnlockScreen" + t, t + "Stuff"}));
    arrange.fills.push_back(page);
  }
  circle.groups.push_back(&gatherColumn(root, "PageArrows", {"PreviousPage", "NextPage"}));
  ScreenObject& bar = gatherColumn(
      root, "TopBar", {names::kBack, "Title", settings::kMusicButtonName, settings::kFxButtonName});
  ScreenObject& dots = gatherColumn(root, "Dots", {"PageDots"});
  arrange.columns = {{circle}, {{{&bar}, kJourneyBar}, heading, words, {{&dots}, kJourneyDots}}};
  for (ScreenObject* shade : {n.congrats, n.notEnough}) {
    shade->bringToFront();
    arrange.overlays.push_back({shade, kNoticeHeight});
  }
  arrange.background = root.findChild("Background");
  arrange.fills.push_back(&pages);
  arrange.apply(root.runtime().screenSize());
}

}  // namespace

void buildDawnPathScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  pathTopBar(root, p, tr("The Dawn Path"));
  kit::label(root, "Line", {0, 336, 420, 28}, tr("Beginnings and hope"), 17, p.inkSoft);

  const Notices n = notices(root, p);
  auto& dawnLocks = root.addComponent<progress::dawnUnlockLevel>();
  auto& dawnCoro = root.addChild("DawnCoroutine").addComponent<progress::dawnCoroutine>();
  dawnCoro.time = kUnlockSeconds;
  auto& locks = root.addComponent<progress::unlockLevel>();
  auto& coro = root.addChild("Coroutine").addComponent<progress::coroutineTime>();
  coro.time = kUnlockSeconds;

  float y = kFirstCardY;
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != names::kDawnPath) continue;
    ScreenObject& card =
        kit::panel(root, std::string(c.title) + "Card", {0, y, 430, 220}, p, sprite::kCard);
    const SlotLayout layout{{-128, 0, 138, 138}, {76, 66},           28, {76, 30},
                            {76, -18},           {76, -72, 200, 50}, 250};
    const bool dawnPart = c.key == "begin" || c.key == "rise";
    const ChapterSlot slot =
        chapterSlot(card, p, c, layout, dawnPart ? CircleLook::OwnColour : CircleLook::FollowsLock);
    if (dawnPart) {
      const bool begin = c.key == "begin";
      (begin ? dawnLocks.beginReqText : dawnLocks.riseReqText) = slot.requirement;
      (begin ? dawnLocks.unlockBeginButton : dawnLocks.unlockRiseButton) = slot.unlock;
      (begin ? dawnLocks.unlockScreenBegin : dawnLocks.unlockScreenRise) = slot.overlay;
      (begin ? dawnLocks.beginStuff : dawnLocks.riseStuff) = slot.stuff;
      (begin ? dawnCoro.unlockBegin : dawnCoro.unlockRise) = slot.overlay;
    } else {
      fillSet(locks.set(ChapterId::Dawn), slot, requirementOf(ChapterId::Dawn));
      coro.overlay(ChapterId::Dawn) = slot.overlay;
    }
    y -= kCardPitch;
  }
  // Begin opens at once; rise once begin's six quotes are done. Rise asks no player level
  // of its own: its unlock button waits for begin.
  dawnLocks.beginLevelReq = 0;
  dawnLocks.riseLevelReq = 0;
  dawnLocks.xpReqRise = 0;
  dawnLocks.riseAfterBegin = true;
  dawnLocks.congratsScreen = locks.congratsScreen = n.congrats;
  dawnLocks.notEnoughPanel = locks.notEnoughPanel = n.notEnough;
  dawnLocks.coro = &dawnCoro;
  locks.coro = &coro;
  n.congrats->bringToFront();
  n.notEnough->bringToFront();
  arrangeDawnPath(root, n);
}

void buildJourneyScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);

  // The pages side by side in one container that the swiper moves.
  ScreenObject& pages = root.addChild("Pages");
  pages.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  pages.addComponent<DragArea>();
  auto& swiper = pages.addComponent<menus::UIswipper>();
  swiper.categoryPrefs = "pathscreenloc";
  swiper.totalPages = kJourneyPages;
  swiper.screenMove = &pages;
  auto& layout = pages.addComponent<menus::panelSize>();

  const Notices n = notices(root, p);
  auto& locks = root.addComponent<progress::unlockLevel>();
  auto& coro = root.addChild("Coroutine").addComponent<progress::coroutineTime>();
  coro.time = kUnlockSeconds;
  locks.congratsScreen = n.congrats;
  locks.notEnoughPanel = n.notEnough;
  locks.coro = &coro;

  menus::UIswipper* sw = &swiper;
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != names::kJourney) continue;
    ScreenObject& page = pages.addChild(std::string(c.title) + "Page");
    page.rect = {0, 0, kCanvasWidth, kCanvasHeight};
    // Drags start anywhere on a page, not only on its buttons.
    page.addComponent<Image>(std::string(sprite::kBackdrop), Color{0, 0, 0, 0});
    layout.panels[static_cast<std::size_t>(c.page - 1)] = &page;
    const bool deen = c.page >= kFirstDeenPage;
    const int first = deen ? kFirstDeenPage : 1;
    const int count = deen ? kJourneyPages - kFirstDeenPage + 1 : kFirstDeenPage - 1;
    kit::label(page, std::string(c.title) + "Path", {0, 330, 420, 30}, tr(c.pathTitle), 19,
               p.accent, true);
    kit::label(page, std::string(c.title) + "Place", {0, 302, 420, 24},
               trf("{} of {}", c.page - first + 1, count), 15, p.inkSoft);
    const SlotLayout slotLayout{{0, 140, 230, 230}, {0, -14},           36, {0, -52},
                                {0, -110},          {0, -190, 240, 58}, 400};
    const ChapterSlot slot = chapterSlot(page, p, c, slotLayout);
    const ChapterId id = findChapter(c.key)->id;
    fillSet(locks.set(id), slot, requirementOf(id));
    coro.overlay(id) = slot.overlay;
    // Opening a chapter remembers its page for the way back.
    const int number = c.page;
    slot.open->onClick.add([sw, number] { sw->screenLoc(number); });
  }
  layout.firstPanel = layout.panels[0];
  // Over the pages, so its buttons are not under them.
  pathTopBar(root, p, tr("The Journey"));
  auto& header = root.addComponent<PathTitleFollowsPage>();
  header.swiper = sw;
  header.title = root.find<TextLabel>("Title");

  // Page dots that jump, and arrows for the mouse.
  ScreenObject& dots = root.addChild("PageDots");
  dots.rect = {0, -318, 400, 30};
  auto& marker = dots.addComponent<PageDots>();
  marker.swiper = sw;
  marker.on = p.accent;
  marker.off = p.inkSoft;
  for (int k = 1; k <= kJourneyPages; ++k) {
    // Each dot's tap is 34 across: 24 CSS px or more on the smallest phone.
    const float x = (static_cast<float>(k) - (kJourneyPages + 1) / 2.0f) * 34.0f;
    ScreenObject& dot = dots.addChild("PageDot" + std::to_string(k));
    dot.rect = {x, 0, 34, 34};
    ScreenObject& pip = dot.addChild("PageDot" + std::to_string(k) + "Pip");
    pip.rect = {0, 0, 12, 12};
    marker.pips.push_back(&pip.addComponent<Image>(std::string(sprite::kCircle), p.surfaceRaised));
    dot.addComponent<Image>(std::string(sprite::kCircle), Color{0, 0, 0, 0});
    Button& jump = dot.addComponent<Button>();
    kit::sound(jump, ButtonSound::Normal);
    kit::onPress(jump, [sw, k] {
      sw->moveScreenButton(k);
      sw->screenLoc(k);
    });
  }
  for (const auto& [name, x, text, step] :
       {std::tuple{"PreviousPage", -206.0f, "<", -1}, std::tuple{"NextPage", 206.0f, ">", 1}}) {
    Button& b = kit::button(root, name, {x, 140, 52, 52}, text, p, ButtonLook::Secondary, 24);
    b.owner().getComponent<Image>()->sprite = std::string(sprite::kCircle);
    const int direction = step;
    kit::onPress(b, [sw, direction] {
      sw->step(direction);
      sw->screenLoc(sw->currentPage);
    });
    (direction < 0 ? marker.previous : marker.next) = &b.owner();
  }
  n.congrats->bringToFront();
  n.notEnough->bringToFront();
  arrangeJourney(root, pages, n);
}

}  // namespace lq::screens
