#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "menus/guidance.h"
#include "platform/particles.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/toggle.h"
#include "platform/tr.h"
#include "progress/completion_screen.h"
#include "progress/letter_gather.h"
#include "progress/pref_keys.h"
#include "progress/reading_font.h"
#include "progress/success_setting.h"
#include "puzzle/board.h"
#include "puzzle/hint_controls.h"
#include "puzzle/keyboard_handler.h"
#include "puzzle/level_record.h"
#include "puzzle/puzzle_screen.h"
#include "screens/daily_screens.h"
#include "screens/follow_night.h"
#include "screens/game_keys.h"
#include "screens/hint_stock.h"
#include "screens/kit.h"
#include "screens/puzzle_window.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"
#include "screens/solve_celebration.h"
#include "screens/tap_areas.h"
#include "services/ad_elements.h"
#include "services/service_settings.h"
#include "settings/audio_objects.h"
#include "settings/display_settings.h"

namespace lq::screens {

using kit::ButtonLook;
namespace pn = puzzle::names;

namespace {

// The chapter screen of the level being played; the hub when no level was launched (the
// puzzle screen opened on its own).
std::string chapterOfLevel(Runtime& rt) {
  const std::string chapter = names::chapterScreen(rt.shared<puzzle::staticData>().theme);
  return rt.screens().find(chapter) ? chapter : std::string(names::kHub);
}

class KeysFollowNight : public ComponentOf<KeysFollowNight> {
 public:
  puzzle::keyboardHandler* keyboard = nullptr;
  void onCreate() override {
    auto* toggle = owner().getComponent<Toggle>();
    if (!toggle || !keyboard) return;
    toggle->onValueChanged.add(lifetime(), [k = keyboard](bool) { k->changeColor(); });
  }
};

// The colours the board sets again at each rebuild and hint (the author line, the check
// hint's verdicts) are the live mode's, so they read on its page and fields.
class BoardColoursFollowNight : public ComponentOf<BoardColoursFollowNight> {
 public:
  puzzle::instantiateInputField* board = nullptr;
  void update(float) override {
    const bool dark = platform().prefs.getInt(keys::kDarkMode, 0) == 1;
    if (!board || shown_ == dark) return;
    shown_ = dark;
    board->revealCorrectHintColor = palette(dark).success;
    board->revealWrongHintColor = palette(dark).danger;
    board->sourceColor = palette(dark).inkSoft;
  }

 private:
  std::optional<bool> shown_;
};

// Moves and restyles an object the puzzle builder made, by name.
ScreenObject& place(ScreenObject& root, std::string_view name, Rect rect) {
  ScreenObject* o = root.find(name);
  o->rect = rect;
  for (ScreenObject* c : o->children()) {
    if (c->getComponent<TextLabel>()) c->rect = {0, 0, rect.width - 6, rect.height};
  }
  return *o;
}

void restyleButton(ScreenObject& root, std::string_view name, Rect rect, std::string text,
                   const Palette& p, ButtonLook look, float size) {
  ScreenObject& o = place(root, name, rect);
  if (auto* img = o.getComponent<Image>()) img->sprite = std::string(sprite::kButton);
  if (auto* label = o.getComponentInChildren<TextLabel>()) {
    label->text = std::move(text);
    label->fontSize = size;
    label->bold = true;
  }
  kit::colourButton(*o.getComponent<Button>(), p, look);
}

void restyleNotice(ScreenObject& root, std::string_view name, const Palette& p) {
  ScreenObject* n = root.find(name);
  n->rect = {0, 60, 340, 130};
  n->getComponent<Image>()->color = p.ink;
  if (auto* text = n->getComponentInChildren<TextLabel>()) {
    text->color = p.surface;
    text->owner().rect = {0, 0, 300, 110};
    text->bold = true;
  }
}

void styleBoard(puzzle::instantiateInputField& board) {
  const Palette& l = lightPalette();
  const Palette& d = darkPalette();
  board.defaultColor = l.ink, board.darkDefaultColor = d.ink;
  board.inputFieldSpriteColor = l.field, board.darkInputFieldSpriteColor = d.field;
  board.hintColor = l.clue, board.darkHintColor = d.clue;
  board.inputFieldOnSelectSpriteColor = l.fieldSelect;
  board.darkInputFieldOnSelectSpriteColor = d.fieldSelect;
  board.sourceColor = l.inkSoft;
  board.revealCorrectHintColor = l.success;
  board.revealWrongHintColor = l.danger;
}

// The completed panel's event: the first frame it shows, the board's letters leave the
// dimmed board and gather on the card into the quote's closing figure, with the author
// under it. The quote's text stays on the panel's label, hidden behind the figure.
class GatherWhenShown : public ComponentOf<GatherWhenShown> {
 public:
  progress::successSetting* figure = nullptr;
  puzzle::instantiateInputField* board = nullptr;
  TextLabel* quoteText = nullptr;
  TextLabel* author = nullptr;
  // Card space the figure and its author line may take.
  float top = 94, bottom = -140;
  static constexpr float kFigureWidth = 400;

  void update(float) override {
    if (started_) {
      // The author line comes once the rows stand still, so no row passes over it.
      if (figure && !figure->animating()) {
        if (author) author->owner().setShown(true);
        setEnabled(false);
      }
      return;
    }
    started_ = true;
    if (!figure || !board) {
      setEnabled(false);
      return;
    }
    // Clue letters are not the quote's letters.
    for (auto& f : board->fieldsUnder) {
      if (auto* clue = f.get()) clue->owner().setShown(false);
    }
    figure->beginSetup();
    const std::size_t rows = figure->holders.size();
    if (rows == 0) {
      setEnabled(false);
      return;
    }
    if (quoteText) quoteText->owner().setShown(false);
    namespace gather = progress::gather;
    constexpr float kAuthorGap = 36;
    const float lastRow = gather::rowTarget(static_cast<int>(rows) - 1);
    const float height = gather::kFirstRowHeight - lastRow + kAuthorGap;
    ScreenObject& line = figure->owner();
    // Wide enough for the packed rows too: their targets are known once the rows are made.
    float halfWidth = 0;
    for (float x : figure->newLoc) halfWidth = std::max(halfWidth, std::abs(x));
    const float width = 2 * (halfWidth + figure->normalIncrement);
    const float scale = std::min({1.0f, (top - bottom) / height, kFigureWidth / width});
    line.visual.scale = scale;
    // The block in the middle of its room, its top row no higher than `top`.
    const float blockTop = std::min(top, (top + bottom) / 2 + height * scale / 2);
    line.rect.y = blockTop - gather::kFirstRowHeight * scale;
    if (author) {
      author->text = board->source ? board->source->text : board->sourceString;
      author->owner().rect.y = line.rect.y + (lastRow - kAuthorGap) * scale;
    }
  }

 private:
  bool started_ = false;
};

// The completed panel becomes a dimmer over the board with a card on it, the reward, the
// quote, and the way back to the chapter.
void styleCompletedPanel(ScreenObject& root, const Palette& p) {
  ScreenObject& panel = *root.find(pn::kCompletedPanel);
  panel.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  panel.getComponent<Image>()->sprite = std::string(sprite::kShade);
  ScreenObject& card = kit::panel(panel, "CompletedCard", {0, 60, 430, 460}, p);
  kit::label(card, "CompletedTitle", {0, 180, 400, 44}, tr("Restored"), 30, p.ink, true);
  panel.addComponent<ReaderDialog>("CompletedTitle", std::string(pn::kQuoteFinish));
  // Sparks rise on either side of the title and fade before the card's top edge, so they
  // read as the card's own celebration.
  for (const float side : {-1.0f, 1.0f}) {
    ScreenObject& glow = card.addChild(side < 0 ? "CelebrationLeft" : "CelebrationRight");
    glow.rect = {128 * side, 166, 10, 10};
    auto& sparks = glow.addComponent<ParticleEmitter>();
    sparks.startColor = p.accent;
    sparks.playOnCreate = true;
    sparks.rate = 10;
    sparks.speed = 40;
  }
  ScreenObject* reward = panel.find(pn::kHintReward);
  reward->setParent(card);
  reward->rect = {0, 136, 300, 40};
  auto* rewardText = reward->getComponent<TextLabel>();
  reward->addComponent<ReaderText>();
  rewardText->color = p.accent;
  rewardText->bold = true;
  rewardText->fontSize = 24;
  ScreenObject* quote = panel.find(pn::kQuoteFinish);
  quote->setParent(card);
  quote->rect = {0, -10, 390, 220};
  auto* quoteText = quote->getComponent<TextLabel>();
  quoteText->color = p.ink;
  quoteText->fontSize = 21;
  quoteText->bold = true;
  // The board says so when the stored face is odd.
  quoteText->face = progress::readingFace(root.runtime().platform().prefs);
  // The closing figure: rows centred on the card, horizontal 0 of the row line.
  ScreenObject& line = card.addChild(std::string(names::kClosingFigure));
  line.rect = {-50, -160, 0, 0};
  auto& figure = line.addComponent<progress::successSetting>();
  figure.quoteCapsule = root.find(pn::kQuote);
  figure.rowLine = &line;
  TextLabel& author = kit::label(card, "FigureAuthor", {0, -150, 390, 30}, "", 18, p.inkSoft);
  author.owner().setShown(false);
  auto& gatherer = panel.addComponent<GatherWhenShown>();
  gatherer.figure = &figure;
  gatherer.board = root.find<puzzle::instantiateInputField>(pn::kBoard);
  gatherer.quoteText = quoteText;
  gatherer.author = &author;
  // The solve's celebration, once the figure is set up: a burst round it and the reward cue.
  ScreenObject& burstAt = card.addChild("CelebrationBurst");
  burstAt.rect = {0, 0, 10, 10};
  auto& burst = burstAt.addComponent<ParticleEmitter>();
  burst.burstColors = {p.accent, p.success, p.inkSoft};
  burst.size = 9;
  burst.burstSpeed = 70;
  auto& celebration = panel.addComponent<SolveCelebration>();
  celebration.burst = &burst;
  celebration.figure = &figure;
  celebration.maxHalfWidth = 430.0f / 2 - 50;  // the card's half width, less the flight
  celebration.maxHalfHeight = 95;              // clear of the reward and the button
  celebration.balance = root.find<StoreCountLabel>(pn::kCoins);
  Button& back = kit::button(card, std::string(names::kReturn), {0, -194, 240, 54}, tr("Continue"),
                             p, ButtonLook::Primary, 20);
  kit::sound(back, kit::ButtonSound::Back);
  auto& finish = back.owner().addComponent<progress::finishLevel>();
  Runtime* rt = &root.runtime();
  progress::finishLevel* f = &finish;
  kit::onPress(back, [rt, f] { f->finishLevelLoad(chapterOfLevel(*rt)); });

  // Every finished level is a turn towards the interstitial, shown over the chapter screen
  // the same press goes back to.
  const services::ServiceSettings& s = root.runtime().shared<services::ServiceSettings>();
  auto& interstitial = back.owner().addComponent<services::InterstitialAdsButton>();
  interstitial._androidAdUnitId = s.interstitialUnit;
  services::InterstitialAdsButton* i = &interstitial;
  kit::onPress(back, [i] { i->ShowAd(); });
  auto& start = panel.addComponent<services::AdsInitializer>();
  start._androidGameId = s.adGameId;
  start._testMode = s.adTestMode;
  start.interstitialAdsButton = &interstitial;
}

// The hint guidance: a pop-up over each hint button in turn, "Got it" moving on.
ScreenObject& hintPopUp(ScreenObject& root, std::string name, float x, std::string text,
                        const Palette& p, std::function<void()> gotIt) {
  ScreenObject& pop = kit::panel(root, std::move(name), {x, -64, 300, 132}, p);
  kit::label(pop, "Text", {0, 22, 276, 74}, std::move(text), 17, p.ink);
  // The game goes on beside it: a dialog that leaves the board in reach.
  pop.addComponent<ReaderDialog>("Text", "", false);
  Button& ok =
      kit::button(pop, "GotIt", {0, -38, 130, 40}, tr("Got it"), p, ButtonLook::Primary, 17);
  kit::onPress(ok, std::move(gotIt));
  pop.setShown(false);
  return pop;
}

void addHintGuidance(ScreenObject& root, const Palette& p) {
  auto& guide = root.addChild("HintGuidance").addComponent<menus::popUpsLevels>();
  menus::popUpsLevels* g = &guide;
  guide.hint1 = &hintPopUp(root, std::string(names::kHintPopUp1), -70,
                           tr("Stuck? Letter fills in one hidden letter wherever it stands, "
                              "for 30 coins."),
                           p, [g] {
                             g->firstHintTutorialIsUsed();
                             g->showStage(0.2f);
                           });
  guide.hint2 =
      &hintPopUp(root, std::string(names::kHintPopUp2), 70,
                 tr("Unsure? Check shows which of your letters are right, for 60 coins."), p, [g] {
                   g->hintsFinished();
                   g->showStage(1);
                 });
  guide.hintButton1 = root.find(puzzle::names::kLetterHint);
  guide.hintButton2 = root.find(puzzle::names::kRevealHint);
  // The guidance begins once the player has solved a quote without hints.
  if (auto* back = root.find<Button>(names::kReturn))
    kit::onPress(*back, [g] { g->hintTutorialSetUp(); });
}

// The controls go in groups the window's layout moves and scales as one: the top bar with
// the settings row, and the hint row with its pop-ups; the keys are a group already.
ScreenObject& group(ScreenObject& root, const char* name, float y,
                    std::initializer_list<std::string_view> members) {
  ScreenObject& g = root.addChild(name);
  g.rect = {0, y, 0, 0};
  for (std::string_view m : members) {
    if (ScreenObject* o = root.find(m)) o->setParent(g);
  }
  return g;
}

void arrangeForWindow(ScreenObject& root) {
  const std::string hintCountRow = std::string(names::kHintCount) + "Row";
  ScreenObject& top = group(
      root, "TopControls", puzzle::kTopControlsY,
      {names::kBack, hintCountRow, "CoinIcon", pn::kCoins, settings::kFxButtonName, pn::kSize16,
       pn::kSize22, pn::kSize30, pn::kClueSwitch, names::kDarkToggle, pn::kReset});
  ScreenObject& hints = group(root, "HintControls", puzzle::kHintControlsY,
                              {puzzle::names::kLetterHint, names::kUndo, puzzle::names::kRevealHint,
                               names::kHintPopUp1, names::kHintPopUp2});
  auto& arrange = root.addComponent<ArrangePuzzle>();
  arrange.topControls = &top;
  arrange.hintControls = &hints;
  arrange.keyboard = root.find(pn::kKeyboard);
  arrange.background = root.find(pn::kBackground);
  arrange.panel = root.find(pn::kCompletedPanel);
  arrange.card = root.find("CompletedCard");
  arrange.rowCanvas = root.find(pn::kCanvas);
  arrange.fit = root.find<FitBoard>(pn::kQuote);
  arrange.board = root.find<puzzle::instantiateInputField>(pn::kBoard);
  arrange.author = root.find<TextLabel>(pn::kSource);
  if (arrange.author) arrange.authorFont = arrange.author->fontSize;
  arrange.apply(root.runtime().screenSize());

  auto& taps = root.addComponent<SpreadTaps>();
  taps.groups = {&top, &hints, root.find(pn::kKeyboard), root.find(pn::kQuote)};
  taps.skip = {root.find(names::kHintPopUp1), root.find(names::kHintPopUp2)};
}

}  // namespace

void buildGamePuzzleScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  puzzle::PuzzleScreenLook look;
  look.lightKeys = keyColours(lightPalette());
  look.darkKeys = keyColours(darkPalette());
  // The keys are those of the quote's language, as the board hides only letters they type.
  look.language = root.runtime().shared<puzzle::staticData>().language;
  puzzle::buildPuzzleScreen(root, look);
  puzzle::addHintControls(root, 0.12f);

  root.find<Image>(pn::kBackground)->color = lightPalette().background;
  // The board starts under the settings row and ends above the author line. Rows stand a
  // tenth of the canvas height apart with clue letters half a row lower: 590 leaves a
  // 30-pixel letter's clue clear of its field and of the next row's fields, and gives a
  // blank a row of 59, a full tap's height (44 px on a 360 x 640 phone).
  root.find(pn::kCanvas)->rect = {0, 40, 460, 590};
  root.find(pn::kTemplate)->rect.y = 296;
  root.find(pn::kTemplate)->rect.height = 28;
  root.find(pn::kQuote)->addComponent<FocusedFieldLook>();
  root.find(pn::kBoard)->addComponent<BoardColoursFollowNight>().board =
      root.find<puzzle::instantiateInputField>(pn::kBoard);
  // The rows' room, between the settings row and the author line, is the window's
  // (ArrangePuzzle, below).
  auto& fit = root.find(pn::kQuote)->addComponent<FitBoard>();
  fit.rows = root.find(pn::kQuote);
  auto* board = root.find<puzzle::instantiateInputField>(pn::kBoard);
  fit.board = board;
  styleBoard(*board);
  auto* keyboard = root.find<puzzle::keyboardHandler>(pn::kKeyboard);
  styleGameKeys(root, p);

  // The top bar: back to the chapter, the hints and coins, the sound switch.
  Button& back = kit::button(root, std::string(names::kBack), {-190, 397, 84, 42}, tr("Back"), p,
                             ButtonLook::Secondary, 17);
  kit::sound(back, kit::ButtonSound::Back);
  Runtime* rt = &root.runtime();
  kit::onPress(back, [rt] { rt->loadScreen(chapterOfLevel(*rt)); });
  hintCount(root, {-44, 397, 72, 34}, p);
  ScreenObject& coinIcon = root.addChild("CoinIcon");
  coinIcon.rect = {50, 397, 24, 24};
  coinIcon.addComponent<Image>(std::string(sprite::kCoin), p.accent).raycastTarget = false;
  place(root, pn::kCoins, {122, 397, 110, 36});  // room for seven digits
  root.find<TextLabel>(pn::kCoins)->color = p.ink;
  root.find<TextLabel>(pn::kCoins)->bold = true;
  root.find<TextLabel>(pn::kCoins)->halign = HAlign::Left;
  // The balance follows the store: the solve's coins show as they are paid.
  TextLabel* coins = root.find<TextLabel>(pn::kCoins);
  coins->owner().addComponent<StoreCountLabel>().label = coins;
  kit::styleSoundButton(place(root, settings::kFxButtonName, {205, 397, 42, 42}), p);

  // The row of display settings: three letter sizes a tap wide, three switches sharing the
  // rest.
  // Outlined letters: the size buttons colour their picture and label alike.
  restyleButton(root, pn::kSize16, {-210, 339, 50, 40}, "A", p, ButtonLook::Secondary, 14);
  restyleButton(root, pn::kSize22, {-151, 339, 50, 40}, "A", p, ButtonLook::Secondary, 19);
  restyleButton(root, pn::kSize30, {-92, 339, 50, 40}, "A", p, ButtonLook::Secondary, 25);
  for (const char* n : {pn::kSize16, pn::kSize22, pn::kSize30}) {
    root.find<Image>(n)->sprite = std::string(sprite::kOutline);
    kit::sound(*root.find<Button>(n), kit::ButtonSound::Normal);
  }
  auto& fonts = root.addChild("FontButtons").addComponent<settings::showFontButton>();
  fonts.smallButton = root.find<Button>(pn::kSize16);
  fonts.mediumButton = root.find<Button>(pn::kSize22);
  fonts.largeButton = root.find<Button>(pn::kSize30);
  fonts.active = p.accent;
  fonts.defaul = p.inkSoft;

  ScreenObject& clue = place(root, pn::kClueSwitch, {-12, 339, 88, 40});
  clue.getComponent<Image>()->color = p.surfaceRaised;
  ScreenObject& clueOn = clue.addChild("ClueOn");
  clueOn.rect = {0, 0, 88, 40};
  clueOn.addComponent<Image>(std::string(sprite::kPillOn), p.accentSoft).raycastTarget = false;
  kit::label(clue, "ClueLabel", {0, 0, 80, 36}, tr("Clues"), 16, p.ink, true);
  clue.getComponent<Toggle>()->checkmark = &clueOn;
  clueOn.setShown(false);
  kit::sound(*clue.getComponent<Toggle>(), kit::ButtonSound::Normal);

  ScreenObject& dark = root.addChild(std::string(names::kDarkToggle));
  dark.rect = {89, 339, 88, 40};
  dark.addComponent<Image>(std::string(sprite::kPill), p.surfaceRaised);
  auto& darkToggle = dark.addComponent<Toggle>();
  ScreenObject& darkOn = dark.addChild("DarkOn");
  darkOn.rect = {0, 0, 88, 40};
  darkOn.addComponent<Image>(std::string(sprite::kPillOn), p.accentSoft).raycastTarget = false;
  darkOn.setShown(false);
  kit::label(dark, "DarkLabel", {0, 0, 80, 36}, tr("Night"), 16, p.ink, true);
  darkToggle.checkmark = &darkOn;
  kit::sound(darkToggle, kit::ButtonSound::Normal);
  auto& bg = dark.addComponent<settings::BGtoggle>();
  bg.Originalpanel = root.find(pn::kBackground);
  bg.LightBg = std::string(sprite::kBackdrop);
  bg.LightColor = lightPalette().background;
  bg.DarkBG = std::string(sprite::kBackdropDark);
  bg.DarkColor = {0, 0, 0, 1};
  // The keys follow the mode too. Wired after the switch has shown the stored mode, so
  // showing it does not swap the keys' colours.
  dark.addComponent<KeysFollowNight>().keyboard = keyboard;

  restyleButton(root, pn::kReset, {190, 339, 88, 40}, tr("Clear"), p, ButtonLook::Secondary, 16);

  // The author line and the two hints under the board.
  place(root, pn::kSource, {0, -121, 440, 28});
  restyleButton(root, puzzle::names::kLetterHint, {-140, -156, 170, 40}, tr("Letter  30"), p,
                ButtonLook::Primary, 16);
  restyleButton(root, puzzle::names::kRevealHint, {140, -156, 170, 40}, tr("Check  60"), p,
                ButtonLook::Primary, 16);
  // Undo between the hints (Ctrl+Z; Ctrl+Shift+Z makes it again).
  Button& undo = kit::button(root, std::string(names::kUndo), {0, -156, 96, 40}, tr("Undo"), p,
                             ButtonLook::Secondary, 16);
  kit::sound(undo, kit::ButtonSound::Normal);
  board->undoButton = &undo;
  kit::onPress(undo, [board] { board->undoEntry(); });
  restyleNotice(root, puzzle::names::kNotEnoughCoins, p);
  restyleNotice(root, puzzle::names::kRevealHintAdvice, p);

  styleCompletedPanel(root, p);
  addHintGuidance(root, p);
  addDailyPlay(root);
  arrangeForWindow(root);
  // Everything else on the screen follows the switch too.
  root.addComponent<FollowNight>();
  // Over everything the builders placed before them: the panel, then the notices.
  root.find(pn::kCompletedPanel)->bringToFront();
  root.find(puzzle::names::kNotEnoughCoins)->bringToFront();
  root.find(puzzle::names::kRevealHintAdvice)->bringToFront();
}

}  // namespace lq::screens
