#include <algorithm>
#include <cmath>
#include <numbers>

#include "menus/menu_wheel.h"
#include "menus/wheel_rules.h"
#include "platform/animator.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/button_helper.h"
#include "progress/completion_screen.h"
#include "progress/level_string.h"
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

namespace {

// The number on a level button takes the colour that suits the button's state, which the
// level list decides when the screen is created.
class LevelNumberStyle : public ComponentOf<LevelNumberStyle> {
 public:
  Image* picture = nullptr;
  TextLabel* number = nullptr;
  Color onDone, onNext, onClosed;
  void update(float) override {
    if (!picture || !number) return;
    number->color = picture->sprite == sprite::kLevelDone   ? onDone
                    : picture->sprite == sprite::kLevelNext ? onNext
                                                            : onClosed;
  }
};

struct Grid {
  int columns;
  float pitch;
  float size;
};

Grid gridFor(std::size_t levels) {
  // A hundred levels take ten rows of ten, so the last row stays above the bottom line.
  const int columns = levels <= 6 ? 3 : levels <= 12 ? 4 : levels <= 18 ? 6 : levels <= 50 ? 7 : 10;
  const float pitch = std::min(100.0f, 420.0f / static_cast<float>(columns));
  return {columns, pitch, std::floor(pitch * 0.82f)};
}

// One level button of the level list, numbered, in the state's colours.
ScreenObject& levelButton(ScreenObject& parent, const Palette& p, int i, Rect rect,
                          progress::button_helper& list) {
  const std::string name = names::levelButton(i + 1);
  ScreenObject& o = parent.addChild(name);
  o.rect = rect;
  auto& picture = o.addComponent<Image>(std::string(sprite::kLevelClosed));
  auto& b = o.addComponent<Button>();
  kit::sound(b, kit::ButtonSound::Level);
  o.addComponent<Animator>();
  auto& style = o.addComponent<LevelNumberStyle>();
  style.picture = &picture;
  style.number =
      &kit::label(o, name + "Number", {0, 0, rect.width, rect.height}, std::to_string(i + 1),
                  std::max(15.0f, rect.width * 0.34f), p.ink, true);
  style.onDone = p.surface;
  style.onNext = p.ink;  // on the next level's soft accent
  style.onClosed = p.inkSoft;
  list.buttons.push_back(&b);
  return o;
}

// A segment's label takes the colour that suits its picture.
class SegmentLabelStyle : public ComponentOf<SegmentLabelStyle> {
 public:
  Image* picture = nullptr;
  TextLabel* label = nullptr;
  Color onDone, onOpen, onLocked;
  void update(float) override {
    if (!picture || !label) return;
    label->color = picture->sprite == sprite::kWheelDone   ? onDone
                   : picture->sprite == sprite::kWheelOpen ? onOpen
                                                           : onLocked;
  }
};

Vec2 onCircle(float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  return {radius * std::sin(a), radius * std::cos(a)};
}

// The wheel: segment buttons round the menu ring, and one sub-wheel of level buttons per
// segment round its own ring, with the way back in its middle.
void buildWheel(ScreenObject& root, ScreenObject& face, const Palette& p,
                const content::Chapter& chapter, const menus::WheelShape& shape,
                progress::button_helper& list) {
  constexpr Vec2 kCentre{0, 0};
  const int n = shape.segments;
  auto& wheel = face.addChild("Wheel").addComponent<menus::newDesign>();
  wheel.categoryPrefs = chapter.theme + "level";
  wheel.lockedMenu = std::string(sprite::kWheelLocked);
  wheel.unlockedMenu = std::string(sprite::kWheelOpen);
  wheel.completedImage = std::string(sprite::kWheelDone);

  ScreenObject& main = face.addChild("MainWheel");
  main.setShown(false);
  wheel.main = &main;
  ScreenObject& menuRing = main.addChild("MenuRing");
  menuRing.rect = {kCentre.x, kCentre.y, 188, 188};
  auto& menuFill = menuRing.addComponent<Image>(std::string(sprite::kRing), p.accent);
  menuFill.fillMethod = FillMethod::Radial;
  menuFill.fillAmount = 0;
  menuFill.raycastTarget = false;
  wheel.barMenuFill = &menuFill;
  auto& done = menuRing.addComponent<ChapterProgressLabel>();
  done.chapterKeys = {chapter.theme};
  done.label = &kit::label(menuRing, "WheelCount", {0, 16, 140, 56}, "", 19, p.ink, true);
  kit::label(menuRing, "WheelCaption", {0, -24, 140, 22}, tr("restored"), 14, p.inkSoft);
  // The chapter's emblem crowns the count.
  ScreenObject& emblem = menuRing.addChild("WheelEmblem");
  emblem.rect = {0, 60, 34, 34};
  emblem.addComponent<Image>(emblemSprite(chapter.theme, EmblemState::Open)).raycastTarget = false;
  emblem.addComponent<EmblemFollowsChapter>().chapter = chapter.theme;
  wheel.completedCateg = &kit::label(menuRing, "ChapterComplete", {0, -46, 110, 22}, tr("Complete"),
                                     14, p.accent, true);
  wheel.completedCateg->owner().setShown(false);

  const float radius = n == 2 ? 168.0f : n <= 6 ? 160.0f : 178.0f;
  const float size = n == 2 ? 104.0f : n <= 6 ? 92.0f : 70.0f;
  const float start = n == 2 ? -90.0f : 0.0f;
  for (int k = 0; k < n; ++k) {
    const std::string id = std::to_string(k + 1);
    const Vec2 at =
        onCircle(radius, start + 360.0f * static_cast<float>(k) / static_cast<float>(n));
    ScreenObject& seg = main.addChild("Segment" + id);
    seg.rect = {kCentre.x + at.x, kCentre.y + at.y, size, size};
    seg.setShown(false);
    // Its first child is the marker of the segment in progress: a glowing ring.
    ScreenObject& marker = seg.addChild("Segment" + id + "Marker");
    marker.rect = {0, 0, size * 1.24f, size * 1.24f};
    marker.addComponent<Image>(std::string(sprite::kRing), p.accent).raycastTarget = false;
    marker.addComponent<Animator>();
    auto& picture = seg.addComponent<Image>(std::string(sprite::kWheelLocked));
    Button& open = seg.addComponent<Button>();
    kit::sound(open, kit::ButtonSound::Normal);
    open.colors.pressed = {0.85f, 0.85f, 0.85f, 1};
    open.colors.disabled = {1, 1, 1, 1};  // a locked segment is drawn muted by its picture
    seg.addComponent<Animator>();
    const int first = k * shape.segmentSize + 1;
    const int last = first + shape.levelsIn(k) - 1;
    auto& style = seg.addComponent<SegmentLabelStyle>();
    style.picture = &picture;
    style.label = &kit::label(seg, "Segment" + id + "Range", {0, 0, size, 30},
                              std::to_string(first) + "\u2013" + std::to_string(last),
                              n > 6 ? 15 : 19, p.ink, true);
    style.onDone = p.surface;
    style.onOpen = p.ink;
    style.onLocked = p.inkSoft;
    auto& label = kit::label(seg, "Segment" + id + "Done", {0, -size / 2 - 12, 110, 20},
                             tr("completed"), 12, p.accent, true);
    label.owner().setShown(false);
    wheel.completionText.push_back(&label);
    wheel.menuMenuButtons.push_back(&seg);
    wheel.openButtons.push_back(&open);
    menus::newDesign* w = &wheel;
    open.onClick.add([w, k] { w->wheelNumber(k + 1); });
    // A locked segment says which quote comes first, as a closed level does.
    progress::button_helper* l = &list;
    open.onRefused.add([l] { l->sayWhyClosed(); });
  }

  // The sub-wheels; their level buttons are the level list's, in level order.
  const float levelRadius = shape.segmentSize == 10 ? 172.0f : 164.0f;
  const float levelSize = shape.segmentSize == 10 ? 62.0f : 72.0f;
  list.newWidth = static_cast<std::int32_t>(levelSize);
  list.newHeight = static_cast<std::int32_t>(levelSize);
  for (int k = 0; k < n; ++k) {
    const std::string id = std::to_string(k + 1);
    ScreenObject& sub = face.addChild("SubWheel" + id);
    sub.setShown(false);
    ScreenObject& ring = sub.addChild("SubRing" + id);
    ring.rect = {kCentre.x, kCentre.y, 200, 200};
    auto& fill = ring.addComponent<Image>(std::string(sprite::kRing), p.accent);
    fill.fillMethod = FillMethod::Radial;
    fill.fillAmount = 0;
    fill.raycastTarget = false;
    ScreenObject& pip = ring.addChild("SubRing" + id + "Marker");
    pip.rect = {0, 89, 16, 16};
    pip.addComponent<Image>(std::string(sprite::kCircle), p.accent).raycastTarget = false;
    const int first = k * shape.segmentSize + 1;
    const int last = first + shape.levelsIn(k) - 1;
    kit::label(ring, "SubTitle" + id, {0, 40, 160, 28}, trf("Quotes {}\u2013{}", first, last), 16,
               p.inkSoft, true);
    Button& back = kit::button(ring, "SegmentBack" + id, {0, -10, 104, 48}, tr("Back"), p,
                               ButtonLook::Secondary, 17);
    kit::sound(back, kit::ButtonSound::Back);
    menus::newDesign* w = &wheel;
    back.onClick.add([w] { w->wheelNumber(0); });
    wheel.backButtons.push_back(&back);
    wheel.levelFillBar.push_back(&fill);
    wheel.fillPieLevelRect.push_back(&pip);
    wheel.icons.push_back(&ring);
    wheel.levelContainers.push_back(&sub);
    std::vector<ScreenObject*> buttons;
    const int count = shape.levelsIn(k);
    for (int i = 0; i < count; ++i) {
      const Vec2 at =
          onCircle(levelRadius, 360.0f * static_cast<float>(i) / static_cast<float>(count));
      ScreenObject& b =
          levelButton(sub, p, k * shape.segmentSize + i,
                      {kCentre.x + at.x, kCentre.y + at.y, levelSize, levelSize}, list);
      b.setShown(false);
      buttons.push_back(&b);
    }
    wheel.subButtons.push_back(std::move(buttons));
  }
  // Leaving the chapter leaves its wheel: the next visit opens on the main wheel.
  if (auto* leave = root.find<Button>(names::kBack)) {
    menus::newDesign* w = &wheel;
    leave->onClick.add([w] { w->wheelNumber(0); });
  }
}

void buildReadPanel(ScreenObject& root, const Palette& p, progress::button_helper& list) {
  ScreenObject& panel = kit::shade(root, std::string(names::kReadPanel));
  panel.setShown(false);
  list.quotePanel = &panel;
  ScreenObject& card = kit::panel(panel, "ReadCard", {0, 30, 430, 470}, p);
  list.numberQuote = &kit::label(card, "NumberQuote", {0, 196, 200, 30}, "", 18, p.accent, true);
  list.quoteText = &kit::label(card, "QuoteText", {0, 50, 380, 240}, "", 22, p.ink, true);
  list.quoteText->face = kit::readingFaceFor(root);
  // The face made for dyslexia runs wider and taller: a step smaller keeps the longest
  // quotes on the card.
  if (list.quoteText->face == FontFace::Dyslexic) list.quoteText->fontSize = 20;
  list.authorText = &kit::label(card, "AuthorText", {0, -96, 380, 30}, "", 17, p.inkSoft);
  list.authorText->owner().addComponent<ReaderText>();
  panel.addComponent<ReaderDialog>("NumberQuote", "QuoteText");
  list.prevRead =
      &kit::button(card, "PrevRead", {-160, -180, 64, 52}, "<", p, ButtonLook::Secondary, 24);
  list.nextRead =
      &kit::button(card, "NextRead", {160, -180, 64, 52}, ">", p, ButtonLook::Secondary, 24);
  list.save =
      &kit::button(card, "Save", {-56, -180, 128, 52}, tr("Bookmark"), p, ButtonLook::Primary, 17);
  Button& close = kit::button(card, std::string(names::kClose), {72, -180, 104, 52}, tr("Close"), p,
                              ButtonLook::Secondary, 17);
  kit::sound(close, kit::ButtonSound::Back);
  ScreenObject* panelObject = &panel;
  kit::onPress(close, [panelObject] { panelObject->setShown(false); });

  ScreenObject& notice = root.addChild("SavedNotice");
  notice.rect = {0, -330, 320, 48};
  notice.addComponent<Image>(std::string(sprite::kPill), p.ink);
  auto& saved = kit::label(notice, "SavedText", {0, 0, 300, 40}, tr("Saved to your bookmarks"), 17,
                           p.surface, true);
  saved.wrap = false;  // the pill holds one line; a longer translation shrinks
  saved.owner().addComponent<ReaderText>(true);
  notice.setShown(false);
  list.savedNotice = &notice;
  list.parent = &root;

  // Said when a closed level is tapped; the list writes which quote comes first.
  ScreenObject& closed = root.addChild("ClosedNotice");
  closed.rect = {0, -330, 320, 48};
  closed.addComponent<Image>(std::string(sprite::kPill), p.ink);
  kit::label(closed, "ClosedText", {0, 0, 300, 40}, "", 17, p.surface, true)
      .owner()
      .addComponent<ReaderText>(true);
  closed.setShown(false);
  list.closedNotice = &closed;
}

void buildTransition(ScreenObject& root, const Palette& p, progress::button_helper& list) {
  ScreenObject& panel = kit::shade(root, std::string(names::kTransition));
  panel.setShown(false);
  ScreenObject& card = kit::panel(panel, "TransitionCard", {0, 40, 400, 220}, p);
  kit::label(card, "TransitionTitle", {0, 60, 360, 40}, tr("A new quote"), 26, p.ink, true);
  auto& intro = card.addComponent<LevelIntroLabel>();
  intro.label = &kit::label(card, "TransitionIntro", {0, -20, 360, 90}, "", 18, p.inkSoft);
  kit::label(card, "TransitionHint", {0, -84, 360, 24}, tr("Tap to begin"), 14, p.inkSoft);
  panel.addComponent<ReaderDialog>("TransitionTitle", "TransitionIntro");
  list.transitionPanel = &panel;
  // A tap anywhere on the intro, card included, starts the level; otherwise it stays for
  // transitionTime.
  if (auto* cardImage = card.getComponent<Image>()) cardImage->raycastTarget = false;
  list.transitionSkip = &panel.addComponent<Button>();
}

// Where the chapter screen's parts stand as built: the top bar with the line, the counter
// and the meter; the way to play (the wheel, or the grid with its completed face); and the
// foot line with the notices over it (and, under a wheel, the way to read it again).
constexpr Rect kChapterHead{0, 320, kCanvasWidth, 176};
constexpr Rect kChapterFoot{0, -348.5f, kCanvasWidth, 85};
constexpr Rect kWheelBox{0, -3, kCanvasWidth, 456};
// The read panel's card, and the intro's, from the middle of the screen.
constexpr float kReadPanelHeight = 530;
constexpr float kTransitionHeight = 300;

// Sideways and on wide windows: the head and the foot in a column on the left, the wheel
// or the grid on the right. The groups keep the order things are drawn and read in.
void arrangeChapter(ScreenObject& root, bool wheel, Rect grid) {
  ScreenObject& head = gatherColumn(root, "ChapterHead",
                                    {names::kBack, "Title", settings::kMusicButtonName,
                                     settings::kFxButtonName, "Line", names::kCounter});
  ScreenObject& face = gatherColumn(root, "ChapterFace", {"OpenFace"});
  ScreenObject& meter = gatherColumn(root, "ChapterMeter", {"Meter"});
  ScreenObject& foot = gatherColumn(root, "ChapterFoot", {"BottomLine"});
  ScreenObject& done = gatherColumn(root, "ChapterDone", {"CompletedFace"});
  auto& arrange = root.addComponent<ArrangeInColumns>();
  for (const auto& [name, height] : {std::pair{names::kTransition, kTransitionHeight},
                                     std::pair{names::kReadPanel, kReadPanelHeight}}) {
    if (ScreenObject* shade = root.findChild(name)) {
      shade->bringToFront();
      arrange.overlays.push_back({shade, height});
    }
  }
  // The notices over the panels, as built.
  ScreenObject& notices = gatherColumn(root, "ChapterNotices", {"SavedNotice", "ClosedNotice"});
  // A notice is shown as a copy beside its pattern, so that it stands where the foot is.
  if (auto* list = root.getComponentInChildren<progress::button_helper>()) list->parent = &notices;
  ArrangeInColumns::Part footPart{{&foot, &notices}, kChapterFoot};
  ArrangeInColumns::Part body{{&face}, wheel ? kWheelBox : grid};
  (wheel ? footPart : body).groups.push_back(&done);
  arrange.columns = {{{{&head, &meter}, kChapterHead}, footPart}, {body}};
  arrange.background = root.findChild("Background");
  arrange.apply(root.runtime().screenSize());
}

}  // namespace

void buildChapterScreen(ScreenObject& root, const content::Chapter& chapter) {
  const Palette& p = kit::paletteFor(root);
  const ChapterInfo* info = chapterInfo(chapter.theme);
  const std::string title = info ? trc("chapter", info->title) : chapter.theme;
  const std::string back = info ? std::string(info->pathScreen) : std::string(names::kHub);
  kit::backdrop(root, p);
  kit::topBar(root, p, title, back);
  if (info) kit::label(root, "Line", {0, 340, 420, 28}, tr(info->line), 17, p.inkSoft);

  ScreenObject& listObject = root.addChild(std::string(names::kLevelList));
  auto& list = listObject.addComponent<progress::button_helper>();
  list.theme = chapter.theme;
  list.language = chapter.language;
  list.paths = std::string(names::kPuzzle);
  list.transitionTime = 3;
  const content::LevelColumns cols = content::columnsOf(chapter);
  list.quotes = cols.quotes;
  list.author = cols.author;
  list.intro = cols.intro;
  list.difficulty = cols.difficulty;
  list.redactNum = cols.redactNum;
  list.disableApparentKeys = cols.disableApparentKeys;
  list.noOfFurtherKeysToDisable = cols.noOfFurtherKeysToDisable;
  list.rewards = cols.rewards;
  list.discovered =
      &kit::label(root, std::string(names::kCounter), {40, 270, 240, 36}, "", 20, p.ink, true);
  list.discovered->halign = HAlign::Left;
  list.pressedCol = {0.85f, 0.85f, 0.85f, 1};
  list.disabledCol = {1, 1, 1, 1};  // closed levels are drawn muted by their picture

  // The open face: the chapter's wheel, or for the short chapters a grid of levels, and a
  // line under it.
  ScreenObject& open = root.addChild("OpenFace");
  const auto shape = menus::wheelShapeFor(static_cast<int>(chapter.levels.size()));
  if (shape) {
    // The wheel's own ring shows the chapter's progress; the counter stands alone.
    list.discovered->owner().rect = {0, 292, 300, 36};
    list.discovered->halign = HAlign::Centre;
  } else {
    // The meter and the counter.
    ScreenObject& meter = root.addChild("Meter");
    meter.rect = {-150, 270, 76, 76};
    auto& ring = meter.addComponent<Image>(std::string(sprite::kRing), p.accent);
    ring.fillMethod = FillMethod::Radial;
    ring.raycastTarget = false;
    auto& chapterMeter = meter.addComponent<ChapterMeter>();
    chapterMeter.chapterKey = chapter.theme;
    chapterMeter.ring = &ring;
    chapterMeter.label = &kit::label(meter, "MeterText", {0, 0, 70, 30}, "", 15, p.ink, true);
  }
  Rect gridBox;
  if (shape) {
    buildWheel(root, open, p, chapter, *shape, list);
  } else {
    const Grid g = gridFor(chapter.levels.size());
    const float rows =
        std::ceil(static_cast<float>(chapter.levels.size()) / static_cast<float>(g.columns));
    // The grid, or the completed face in its place (the face the chapter opens on).
    const int length = static_cast<int>(chapter.levels.size());
    const std::string completion =
        root.runtime().platform().prefs.getText(chapter.theme + "level", allClear(length));
    gridBox = progress::chapterFace(completion, length) == progress::ChapterFace::Open
                  ? Rect{0, 190 - (rows - 1) * g.pitch / 2, kCanvasWidth, rows * g.pitch}
                  : Rect{0, 6, kCanvasWidth, 348};
    list.newWidth = static_cast<std::int32_t>(g.size);
    list.newHeight = static_cast<std::int32_t>(g.size);
    const float left = -g.pitch * static_cast<float>(g.columns - 1) / 2;
    for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
      const float x = left + g.pitch * static_cast<float>(static_cast<int>(i) % g.columns);
      const float y = 190 - g.pitch * static_cast<float>(static_cast<int>(i) / g.columns);
      levelButton(open, p, static_cast<int>(i), {x, y, g.size, g.size}, list);
    }
  }
  ScreenObject& bottom = root.addChild("BottomLine");
  kit::label(
      bottom, "BottomText", {0, -372, 420, 28},
      shape ? tr("Choose a circle, then its glowing quote") : tr("Tap the glowing circle to play"),
      16, p.inkSoft);

  // The completed face.
  ScreenObject& done = root.addChild("CompletedFace");
  done.setShown(false);
  auto& face = root.addChild("Completion").addComponent<progress::doneQuoteLevel>();
  face.categoryPrefs = chapter.theme + "level";
  // A finished wheel stays, its rings full, with the way to read the chapter again below.
  face.originalScreen = shape ? nullptr : &open;
  face.bottomButton = &bottom;
  face.bookButton = &done;
  if (!shape) {
    ScreenObject& star = done.addChild("CompletedStar");
    star.rect = {0, 120, 120, 120};
    star.addComponent<Image>(emblemSprite(chapter.theme, EmblemState::Complete)).raycastTarget =
        false;
    face.levelScreen = &kit::label(done, "CompletedTitle", {0, 10, 420, 44}, "", 30, p.ink, true);
    face.discover = &kit::label(done, "CompletedLine", {0, -40, 400, 60}, "", 18, p.inkSoft);
    face.levelWriting = tr("Chapter complete");
    face.discoverWriting = trf("Every quote of {} is restored.", title);
  }
  Button& reread =
      kit::button(done, "ReadChapter", shape ? Rect{0, -366, 240, 50} : Rect{0, -140, 240, 56},
                  tr("Read them again"), p, ButtonLook::Primary, 19);
  progress::button_helper* l = &list;
  kit::onPress(reread, [l] { l->displayreadPanel(0); });

  buildTransition(root, p, list);
  buildReadPanel(root, p, list);
  arrangeChapter(root, shape.has_value(), gridBox);
}

}  // namespace lq::screens
