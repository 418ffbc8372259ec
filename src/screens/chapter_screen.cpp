#include <algorithm>
#include <cmath>

#include "platform/animator.h"
#include "platform/runtime.h"
#include "progress/button_helper.h"
#include "progress/completion_screen.h"
#include "screens/chapter_info.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"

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

void buildReadPanel(ScreenObject& root, const Palette& p, progress::button_helper& list) {
  ScreenObject& panel = kit::shade(root, std::string(names::kReadPanel));
  panel.setShown(false);
  list.quotePanel = &panel;
  ScreenObject& card = kit::panel(panel, "ReadCard", {0, 30, 430, 470}, p);
  list.numberQuote = &kit::label(card, "NumberQuote", {0, 196, 200, 30}, "", 18, p.accent, true);
  list.quoteText = &kit::label(card, "QuoteText", {0, 50, 380, 240}, "", 22, p.ink, true);
  list.authorText = &kit::label(card, "AuthorText", {0, -96, 380, 30}, "", 17, p.inkSoft);
  list.prevRead =
      &kit::button(card, "PrevRead", {-160, -180, 64, 52}, "<", p, ButtonLook::Secondary, 24);
  list.nextRead =
      &kit::button(card, "NextRead", {160, -180, 64, 52}, ">", p, ButtonLook::Secondary, 24);
  list.save =
      &kit::button(card, "Save", {-56, -180, 128, 52}, "Bookmark", p, ButtonLook::Primary, 17);
  Button& close = kit::button(card, std::string(names::kClose), {72, -180, 104, 52}, "Close", p,
                              ButtonLook::Secondary, 17);
  kit::sound(close, kit::ButtonSound::Back);
  ScreenObject* panelObject = &panel;
  kit::onPress(close, [panelObject] { panelObject->setShown(false); });

  ScreenObject& notice = root.addChild("SavedNotice");
  notice.rect = {0, -330, 260, 48};
  notice.addComponent<Image>(std::string(sprite::kPill), p.ink);
  kit::label(notice, "SavedText", {0, 0, 240, 40}, "Saved to your bookmarks", 17, p.surface, true);
  notice.setShown(false);
  list.savedNotice = &notice;
  list.parent = &root;
}

void buildTransition(ScreenObject& root, const Palette& p, progress::button_helper& list) {
  ScreenObject& panel = kit::shade(root, std::string(names::kTransition));
  panel.setShown(false);
  ScreenObject& card = kit::panel(panel, "TransitionCard", {0, 40, 400, 220}, p);
  kit::label(card, "TransitionTitle", {0, 60, 360, 40}, "A new quote", 26, p.ink, true);
  auto& intro = card.addComponent<LevelIntroLabel>();
  intro.label = &kit::label(card, "TransitionIntro", {0, -20, 360, 90}, "", 18, p.inkSoft);
  list.transitionPanel = &panel;
}

}  // namespace

void buildChapterScreen(ScreenObject& root, const content::Chapter& chapter) {
  const Palette& p = kit::paletteFor(root);
  const ChapterInfo* info = chapterInfo(chapter.theme);
  const std::string title = info ? std::string(info->title) : chapter.theme;
  const std::string back = info ? std::string(info->pathScreen) : std::string(names::kHub);
  kit::backdrop(root, p);
  kit::topBar(root, p, title, back);
  if (info) kit::label(root, "Line", {0, 340, 420, 28}, std::string(info->line), 17, p.inkSoft);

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

  ScreenObject& listObject = root.addChild(std::string(names::kLevelList));
  auto& list = listObject.addComponent<progress::button_helper>();
  list.theme = chapter.theme;
  list.paths = std::string(names::kPuzzle);
  list.transitionTime = 1.6f;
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

  // The open face: the grid of levels and a line under it.
  ScreenObject& open = root.addChild("OpenFace");
  const Grid g = gridFor(chapter.levels.size());
  list.newWidth = static_cast<std::int32_t>(g.size);
  list.newHeight = static_cast<std::int32_t>(g.size);
  const float left = -g.pitch * static_cast<float>(g.columns - 1) / 2;
  for (std::size_t i = 0; i < chapter.levels.size(); ++i) {
    const float x = left + g.pitch * static_cast<float>(static_cast<int>(i) % g.columns);
    const float y = 190 - g.pitch * static_cast<float>(static_cast<int>(i) / g.columns);
    const std::string name = names::levelButton(static_cast<int>(i) + 1);
    ScreenObject& o = open.addChild(name);
    o.rect = {x, y, g.size, g.size};
    auto& picture = o.addComponent<Image>(std::string(sprite::kLevelClosed));
    auto& b = o.addComponent<Button>();
    kit::sound(b, kit::ButtonSound::Level);
    o.addComponent<Animator>();
    auto& style = o.addComponent<LevelNumberStyle>();
    style.picture = &picture;
    style.number = &kit::label(o, name + "Number", {0, 0, g.size, g.size}, std::to_string(i + 1),
                               std::max(15.0f, g.size * 0.34f), p.ink, true);
    style.onDone = p.surface;
    style.onNext = p.ink;  // on the next level's soft accent
    style.onClosed = p.inkSoft;
    list.buttons.push_back(&b);
  }
  ScreenObject& bottom = root.addChild("BottomLine");
  kit::label(bottom, "BottomText", {0, -372, 420, 28}, "Tap the glowing circle to play", 16,
             p.inkSoft);

  // The completed face.
  ScreenObject& done = root.addChild("CompletedFace");
  done.setShown(false);
  auto& face = root.addChild("Completion").addComponent<progress::doneQuoteLevel>();
  face.categoryPrefs = chapter.theme + "level";
  face.originalScreen = &open;
  face.bottomButton = &bottom;
  face.bookButton = &done;
  ScreenObject& star = done.addChild("CompletedStar");
  star.rect = {0, 120, 120, 120};
  star.addComponent<Image>(std::string(sprite::kStar), p.accent).raycastTarget = false;
  face.levelScreen = &kit::label(done, "CompletedTitle", {0, 10, 420, 44}, "", 30, p.ink, true);
  face.discover = &kit::label(done, "CompletedLine", {0, -40, 400, 60}, "", 18, p.inkSoft);
  face.levelWriting = "Chapter complete";
  face.discoverWriting = "Every quote of " + title + " is restored.";
  Button& reread = kit::button(done, "ReadChapter", {0, -140, 240, 56}, "Read them again", p,
                               ButtonLook::Primary, 19);
  progress::button_helper* l = &list;
  kit::onPress(reread, [l] { l->displayreadPanel(0); });

  buildTransition(root, p, list);
  buildReadPanel(root, p, list);
}

}  // namespace lq::screens
