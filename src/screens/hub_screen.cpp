#include "screens/screens_builders.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "menus/sanctum_management.h"
#include "menus/scene_loaders.h"
#include "menus/screen_flow_rules.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "progress/experience_display.h"
#include "progress/pref_keys.h"
#include "progress/rewards.h"
#include "screens/chapter_info.h"
#include "screens/columns_window.h"
#include "screens/daily_screens.h"
#include "screens/hint_stock.h"
#include "screens/hub_list.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "settings/audio_objects.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// Where the hub's parts stand as built: the first-time card, in the paths' place.
constexpr Rect kWelcomeBox{0, -60, 420, 250};
// The prompts' cards, from the middle of the screen.
constexpr float kPromptHeight = 340;

Rect unionOf(const Rect& a, const Rect& b) {
  const float left = std::min(a.x - a.width / 2, b.x - b.width / 2);
  const float right = std::max(a.x + a.width / 2, b.x + b.width / 2);
  const float bottom = std::min(a.y - a.height / 2, b.y - b.height / 2);
  const float top = std::max(a.y + a.height / 2, b.y + b.height / 2);
  return {(left + right) / 2, (bottom + top) / 2, right - left, top - bottom};
}

// Sideways and on wide windows the two columns stand side by side, each spread over the
// same height: the top bar, the title with today's quote, the level and its rewards on the
// left; the paths (or the first-time card) and the foot (coins, ways out) on the right.
// They are gathered in groups that keep the order things are drawn and read in: the list
// first, under its covers, then the head over them, then the foot and the top bar's entries.
void arrangeHub(ScreenObject& root) {
  const bool firstTime =
      menus::hubStageFor(root.runtime().platform().prefs.getInt(keys::kGameStage, 0)).firstTimeView;
  ScreenObject& list = gatherColumn(root, "PathsList", {"NormalSelection", "BeginingSelection"});
  ScreenObject& icons = gatherColumn(
      root, "HeadColumn", {settings::kMusicButtonName, settings::kFxButtonName, "VibrateButton"});
  ScreenObject& title = gatherColumn(root, "TitleColumn", {"Title", "Subtitle"});
  ScreenObject& level = gatherColumn(root, "LevelColumn", {"LevelCard"});
  ScreenObject& rewards = gatherColumn(root, "RewardsColumn", {"RewardsRow"});
  ScreenObject& foot = gatherColumn(
      root, "PathsFoot", {"CoinsRow", "ReadingButton", "ModesButton", names::kCollectionsEntry});
  ScreenObject& bar =
      gatherColumn(root, "HeadBar", {names::kAboutEntry, names::kOptionsEntry, "CalendarEntry"});
  ScreenObject& daily = gatherColumn(root, "DailyColumn", {names::kDailyEntry});
  auto& arrange = root.addComponent<ArrangeInColumns>();
  ArrangeInColumns::Column left = {
      {{&icons, &bar}, unionOf(drawnExtent(icons), drawnExtent(bar))},
      {{&title, &daily}, unionOf(drawnExtent(title), drawnExtent(daily))},
      {{&level}, drawnExtent(level)}};
  // Hidden the first time, the rewards take no room.
  if (!firstTime) left.push_back({{&rewards}, drawnExtent(rewards)});
  const ArrangeInColumns::Column right = {{{&list}, firstTime ? kWelcomeBox : kHubWindow},
                                          {{&foot}, drawnExtent(foot)}};
  arrange.columns = {left, right};
  arrange.stands = {ColumnStand::Spread, ColumnStand::Spread};
  // The prompts stay over every other part.
  for (std::string_view name : {names::kDawnFinishedPanel, names::kRatePanel}) {
    if (ScreenObject* shade = root.findChild(name)) {
      shade->bringToFront();
      arrange.overlays.push_back({shade, kPromptHeight});
    }
  }
  arrange.background = root.findChild("Background");
  arrange.apply(root.runtime().screenSize());
}

}  // namespace

void buildHub(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  // The list first: the rest of the hub is drawn over its covers.
  auto& sections = root.addComponent<menus::dynamicSceneLoader>();
  ScreenObject& normal = addHubList(root, p, sections);
  // The recount first: it stores the player level that the rewards and the level line
  // read when they are created.
  root.addChild("Statistics").addComponent<progress::completedQuotes>();
  kit::soundButtons(root, p);
  kit::vibrationButton(root, {96, 386, 44, 44}, p);

  kit::label(root, "Title", {0, 336, 420, 56}, tr("Lumenquill"), 40, p.ink, true);
  kit::label(root, "Subtitle", {0, 296, 420, 28}, tr("Restore the words, one letter at a time"), 17,
             p.inkSoft);

  // The player's level and the bar towards the next one.
  ScreenObject& card = kit::panel(root, "LevelCard", {0, 196, 420, 130}, p, sprite::kCard);
  auto& display = card.addComponent<progress::levelDisplay>();
  display.lvlText = &kit::label(card, "LevelText", {-110, 30, 180, 40}, "", 26, p.ink, true);
  display.lvlText->halign = HAlign::Left;
  auto& nextCaption =
      kit::label(card, "NextCaption", {70, 30, 150, 30}, tr("next level"), 15, p.inkSoft);
  nextCaption.halign = HAlign::Right;
  display.nextLevel = &kit::label(card, "NextLevel", {172, 30, 36, 30}, "", 18, p.accent, true);
  display.nextLevel->halign = HAlign::Left;
  ScreenObject& bar = card.addChild("LevelBar");
  bar.rect = {0, -8, 360, 14};
  auto& fill = bar.addComponent<Image>(std::string(sprite::kPill), p.accent);
  fill.fillMethod = FillMethod::Horizontal;
  fill.fillAmount = 0;
  display.levelBar = &fill;
  kit::label(card, "LevelHint", {0, -40, 380, 24}, tr("Every ten quotes raise your level"), 15,
             p.inkSoft);

  // The one-time level rewards.
  ScreenObject& rewardsRow = root.addChild("RewardsRow");
  kit::label(rewardsRow, "RewardsTitle", {0, 100, 420, 28}, tr("Level rewards"), 18, p.ink, true);
  auto& rewards = rewardsRow.addChild("Rewards").addComponent<progress::rewards>();
  const std::array<std::pair<const char*, int>, 5> levels = {
      {{"One", 1}, {"Five", 5}, {"Ten", 10}, {"Fifteen", 15}, {"Twenty", 20}}};
  std::array<Button*, 5> buttons{};
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Wide enough for "Collected" on one line.
    const float x = -180.0f + 90.0f * static_cast<float>(i);
    const std::string name = std::string("Reward") + levels[i].first;
    Button& b = kit::button(rewardsRow, name, {x, 52, 86, 40}, "", p, ButtonLook::Primary, 14);
    b.owner().getComponent<Image>()->sprite = std::string(sprite::kPill);
    // Until its level is reached a reward shows only a small lock.
    ScreenObject& lock = b.owner().addChild(name + "Lock");
    lock.rect = {0, 0, 22, 22};
    lock.addComponent<Image>(std::string(sprite::kLock), p.inkSoft).raycastTarget = false;
    auto& locked = b.owner().addComponent<RewardLock>();
    locked.label = b.owner().find<TextLabel>(name + "Label");
    locked.lock = &lock;
    kit::label(rewardsRow, name + "Caption", {x, 20, 80, 20}, trf("Lvl {}", levels[i].second), 13,
               p.inkSoft);
    buttons[i] = &b;
  }
  rewards.oneBut = buttons[0], rewards.fiveBut = buttons[1], rewards.tenBut = buttons[2];
  rewards.fifteenBut = buttons[3], rewards.twentyBut = buttons[4];
  progress::rewards* r = &rewards;
  kit::onPress(*buttons[0], [r] { r->levelOneReward(); });
  kit::onPress(*buttons[1], [r] { r->levelFiveReward(); });
  kit::onPress(*buttons[2], [r] { r->levelTenReward(); });
  kit::onPress(*buttons[3], [r] { r->levelFifteenReward(); });
  kit::onPress(*buttons[4], [r] { r->levelTwentyReward(); });

  // The coin balance and the hint stock side by side.
  ScreenObject& coins = root.addChild("CoinsRow");
  coins.rect = {0, -312, 300, 40};
  ScreenObject& icon = coins.addChild("CoinIcon");
  icon.rect = {-110, 0, 26, 26};
  icon.addComponent<Image>(std::string(sprite::kCoin), p.accent).raycastTarget = false;
  auto& balance = coins.addComponent<CoinBalanceLabel>();
  // Room for seven digits.
  balance.label = &kit::label(coins, "CoinsText", {-32, 0, 120, 30}, "0", 20, p.ink, true);
  balance.label->halign = HAlign::Left;
  hintCount(coins, {90, 0, 90, 34}, p);

  // The ways out: the first-time view until the player has taken its dawn button, then
  // the normal view with every path.
  ScreenObject& first = root.addChild("BeginingSelection");
  ScreenObject& welcome = kit::panel(first, "WelcomeCard", kWelcomeBox, p, sprite::kCard);
  kit::label(welcome, "WelcomeTitle", {0, 78, 380, 40}, tr("Your first steps"), 26, p.ink, true)
      .owner()
      .addComponent<ReaderText>();
  kit::label(welcome, "WelcomeLine", {0, 18, 370, 70},
             tr("Every journey starts at dawn. Restore your first quotes on the Dawn Path."), 17,
             p.inkSoft)
      .owner()
      .addComponent<ReaderText>();
  Button& start = kit::button(welcome, "DawnStart", {0, -70, 260, 60}, tr("Begin at dawn"), p,
                              ButtonLook::Primary, 21);
  menus::dynamicSceneLoader* s = &sections;
  kit::onPress(start, [s] {
    s->changeToDawn();
    s->runtime().loadScreen(names::kDawnPath);
  });

  auto& stage = root.addComponent<menus::sanctumManagement>();
  stage.beginingSelectionScreen = &first;
  stage.normalSelectionScreen = &normal;
  stage.dawnInicialButton = &start;
  stage.objectsToDisableAtStart = {&rewardsRow};

  // The other ways to play and read, in one row at the foot.
  Runtime* rt = &root.runtime();
  for (const auto& [name, x, text, target] :
       {std::tuple{"ReadingButton", -148.0f, N_("A page to read"), names::kReading},
        std::tuple{"ModesButton", 148.0f, N_("More to play"), names::kModes}}) {
    Button& b = kit::button(root, name, {x, -372, 140, 46}, tr(text), p, ButtonLook::Secondary, 15);
    kit::sound(b, kit::ButtonSound::Normal);
    kit::onPress(b, [rt, to = target] { rt->loadScreen(to); });
  }
  addCollectionEntries(root, p);
  addAboutEntry(root, p);
  addOptionsEntry(root, p);
  addDailyEntry(root, p);
  // Last, so that their shades lie over every other control of the hub.
  addHubPrompts(root, p);
  arrangeHub(root);
}

}  // namespace lq::screens
