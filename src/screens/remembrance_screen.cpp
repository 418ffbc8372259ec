/*
 * Lays out the counter screen: a ring of circles around a large count button, three step marks,
 * two stocks and a row of gift places. The builder does no counting; it creates the objects and
 * hands pointers to them to one counter component, while the stock labels read the store on their
 * own. At the end the parts are grouped for wide windows by object name, so a part renamed above
 * must be renamed in those lists too.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "collections/thikr.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"
#include "screens/screens_builders.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// Adds a tinted picture that takes no touches, so a press on it goes to whatever lies beneath.
Image& picture(ScreenObject& parent, std::string name, Rect rect, std::string_view sprite,
               Color tint) {
  ScreenObject& o = parent.addChild(std::move(name));
  o.rect = rect;
  auto& img = o.addComponent<Image>(std::string(sprite), tint);
  img.raycastTarget = false;
  return img;
}

}  // namespace

void buildRemembranceScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Remembrance"), std::string(names::kCollections));

  // The counter sits on a child object of its own; its pictures, colours and pointers are filled
  // in piece by piece down to the extra button.
  ScreenObject& counterObject = root.addChild(std::string(names::kCounterScreen));
  auto& counter = counterObject.addComponent<collections::thikr>();
  counter.imageNotCounted = std::string(sprite::kRing);
  counter.imageCounted = std::string(sprite::kCircle);
  counter.circleOne = std::string(sprite::kRing);
  counter.circleTwo = std::string(sprite::kCircle);
  counter.giftedImage = std::string(sprite::kStar);
  counter.notGiftedImage = std::string(sprite::kRing);
  counter.openColour = p.ink;
  // Reached markers sit on a filled accent circle: dark ink reads there in both modes.
  counter.reachedColour = lightPalette().ink;

  // The stocks.
  ScreenObject& stocks = root.addChild("Stocks");
  stocks.rect = {0, 326, 420, 40};
  picture(stocks, "CoinIcon", {-180, 0, 26, 26}, sprite::kCoin, p.accent);
  // Room for a stock of ten digits on one line.
  counter.cashDisplay = &kit::label(stocks, "CashDisplay", {-97, 0, 130, 30}, "0", 20, p.ink, true);
  // Left-aligned, the number starts at -97 - 65 = -162, five units right of the coin's edge at
  // -180 + 13 = -167, and grows away from it.
  counter.cashDisplay->halign = HAlign::Left;
  counter.cashDisplay->wrap = false;
  counter.cashText = &kit::label(stocks, "CashText", {2, 0, 60, 30}, "", 18, p.accent, true);
  counter.cashText->wrap = false;
  kit::label(stocks, "TrialsCaption", {56, 0, 60, 30}, tr("Trials"), 16, p.inkSoft).halign =
      HAlign::Right;
  counter.trialsDisplay =
      &kit::label(stocks, "TrialsDisplay", {148, 0, 116, 30}, "0", 18, p.ink, true);
  // The caption ends at 56 + 30 = 86 and the number starts at 148 - 58 = 90, so the two stay
  // together whatever the number's length.
  counter.trialsDisplay->halign = HAlign::Left;
  counter.trialsDisplay->wrap = false;
  // Both stocks follow the store, whoever pays into it.
  counter.cashDisplay->owner().addComponent<StoreCountLabel>().label = counter.cashDisplay;
  // The cash label keeps the component's default key; this one needs its own, or both would show
  // the same stock.
  auto& trials = counter.trialsDisplay->owner().addComponent<StoreCountLabel>();
  trials.key = std::string(keys::kTrials);
  trials.label = counter.trialsDisplay;
  ScreenObject& trialsMark = stocks.addChild("TrialsGiven");
  trialsMark.rect = {84, 14, 10, 10};
  trialsMark.addComponent<Image>(std::string(sprite::kCircle), p.accent).raycastTarget = false;
  trialsMark.setShown(false);
  counter.trialsLittlePre = &trialsMark;

  // The ring of sixteen circles around the count button.
  const Vec2 centre{0, 80};
  constexpr float kRadius = 158;
  for (int i = 0; i < 16; ++i) {
    // Circle 0 is at the top and the angle falls from there, so the list runs clockwise: i = 4
    // gives angle 0 and the point (158, 80), i = 8 the bottom at (0, -78).
    const float a = std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * i / 16;
    counter.aetheticsCircle.push_back(
        &picture(root, "Circle_" + std::to_string(i),
                 {centre.x + kRadius * std::cos(a), centre.y + kRadius * std::sin(a), 24, 24},
                 sprite::kRing, p.accent));
  }
  Button& count = kit::button(root, std::string(names::kCountButton),
                              {centre.x, centre.y, 210, 210}, "0", p, ButtonLook::Primary, 58);
  // A round picture to fit the ring: the button's radius of 105 leaves 41 units to the circles'
  // inner edge at 158 - 12 = 146. This relies on the kit's button having an Image.
  count.owner().getComponent<Image>()->sprite = std::string(sprite::kCircle);
  counter.thikrButton = &count;
  counter.numberDisplay = count.owner().find<TextLabel>(std::string(names::kCountButton) + "Label");

  // The three set steps.
  const std::array<const char*, 3> marks = {"33", "66", "99"};
  std::array<Image*, 3> steps{};
  std::array<TextLabel*, 3> labels{};
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = -100.0f + 100.0f * static_cast<float>(i);
    steps[i] =
        &picture(root, std::string("Step") + marks[i], {x, -134, 58, 58}, sprite::kRing, p.accent);
    // A child of its ring, so it moves with it and is not listed among the column parts below.
    labels[i] = &kit::label(steps[i]->owner(), std::string("Sunnah") + marks[i], {0, 0, 50, 30},
                            marks[i], 19, p.ink, true);
  }
  counter.stepOne = steps[0], counter.stepTwo = steps[1], counter.stepThree = steps[2];
  counter.sunnah33 = labels[0], counter.sunnah66 = labels[1], counter.sunnah99 = labels[2];

  // The gift row and the lines that change with the mode.
  auto& closed =
      kit::label(root, "ClosedLine", {0, -222, 400, 56},
                 tr("Today's gifts are all given. New ones come tomorrow."), 17, p.inkSoft);
  auto& giftsTitle =
      kit::label(root, "GiftsTitle", {0, -190, 300, 26}, tr("Today's gifts"), 16, p.inkSoft, true);
  ScreenObject& row = root.addChild("GiftRow");
  row.rect = {0, -224, 400, 32};
  // Centres run from -171 to -171 + 38 * 9 = 171, so the places sit evenly about the row's middle,
  // 12 units apart.
  for (int i = 0; i < 10; ++i) {
    counter.giftedSteps.push_back(&picture(row, "Gift_" + std::to_string(i),
                                           {-171.0f + 38.0f * static_cast<float>(i), 0, 26, 26},
                                           sprite::kRing, p.accent));
  }
  counter.giftCounterDisplay =
      &kit::label(root, "GiftCount", {0, -258, 120, 26}, "0/10", 16, p.ink, true);
  auto& plainHint = kit::label(root, "PlainHint", {0, -292, 400, 26},
                               tr("Every press still counts"), 15, p.inkSoft);
  auto& rewardHint = kit::label(root, "RewardHint", {0, -292, 400, 26},
                                tr("Gifts hide among your presses"), 15, p.inkSoft);
  // The closed line lies over the gifts' title and row, and the two hints share one rectangle, so
  // these cannot all be read at once. Nothing is hidden here: the counter gets the whole list.
  counter.noRewardRemove = {&closed.owner(),
                            &giftsTitle.owner(),
                            &row,
                            &counter.giftCounterDisplay->owner(),
                            &plainHint.owner(),
                            &rewardHint.owner(),
                            &counter.cashText->owner()};

  Button& extra = kit::button(root, "ExtraCountButton", {0, -364, 300, 56}, tr("Count"), p,
                              ButtonLook::Secondary, 20);
  counter.extraThikrButton = &extra;

  // Sideways and on wide windows: the ring and its count on the left; the top bar, the
  // stocks and the gifts beside it.
  std::vector<std::string> ring;
  for (int i = 0; i < 16; ++i) ring.push_back("Circle_" + std::to_string(i));
  ring.emplace_back(names::kCountButton);
  for (const char* m : marks) ring.push_back(std::string("Step") + m);
  arrangeUnderTopBar(root, {PartNames(ring.begin(), ring.end())},
                     {{"Stocks"},
                      {"ClosedLine", "GiftsTitle", "GiftRow", "GiftCount", "PlainHint",
                       "RewardHint", "ExtraCountButton"}},
                     false);
}

}  // namespace lq::screens
