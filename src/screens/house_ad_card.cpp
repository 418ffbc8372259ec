/*
 * Shows a house advert as a card over the running screen, counts it down and reports how it ended.
 * The service calls present, which builds the card under the world and hands the `finished`
 * callback to a countdown component on it. The buttons end the card through that component, and
 * its destruction by other means is reported as well, so all ways out share one answer that is
 * given at most once. The advert's text comes from a separate random draw over the loaded
 * chapters, which is attached to the service together with the view.
 */
#include "screens/house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "screens/chapter_info.h"
#include "screens/kit.h"

namespace lq::screens {

using kit::ButtonLook;
using services::HouseAdKind;

namespace {

// Counts the card down on the frame clock and answers once: how the player ended it, or
// Unknown when the card goes some other way.
class HouseAdCountdown : public ComponentOf<HouseAdCountdown> {
 public:
  HouseAdKind kind = HouseAdKind::Interstitial;
  float remaining = 0;
  float skipIn = 0;
  // These point at widgets inside the card and are not owned. Of skip and collect, present sets
  // just the one that fits the kind.
  TextLabel* countdown = nullptr;
  Button* skip = nullptr;     // interstitial: skip, then close
  Button* collect = nullptr;  // rewarded: the reward at the end
  // Empty once the answer has been given.
  std::function<void(AdCompletion)> finished;

  // refresh checks each pointer, so it can run before present has filled in the fields.
  void onCreate() override { refresh(); }
  void update(float dt) override {
    // A long stall (a dragged window, a suspended machine) must not run a rewarded
    // advert out unseen.
    const float step = std::clamp(dt, 0.0f, 0.25f);
    // A frame of 3 seconds takes off only 0.25. Stopping at zero keeps the tests for the end
    // simple.
    remaining = std::max(0.0f, remaining - step);
    skipIn = std::max(0.0f, skipIn - step);
    refresh();
  }
  // Does nothing after end, which has already used up the callback.
  void onDestroy() override { answer(AdCompletion::Unknown); }

  // The answer goes out before the destruction; the other way round, onDestroy could report
  // Unknown first.
  void end(AdCompletion how) {
    answer(how);
    owner().destroy();
  }
  // A skip or close by the player: watched to the end once the countdown is over.
  void endByPlayer() { end(remaining <= 0 ? AdCompletion::Completed : AdCompletion::Skipped); }

 private:
  void answer(AdCompletion how) {
    if (!finished) return;
    // The callback is taken out and cleared before it is called, so a callback that leads back
    // here finds nothing left to answer. A moved-from std::function need not be empty, hence the
    // explicit null.
    auto fn = std::move(finished);
    finished = nullptr;
    fn(how);
  }
  // Rounds up, so 4.2 reads 5 and the last part of a second still reads 1.
  static std::string seconds(float s) { return std::to_string(static_cast<int>(std::ceil(s))); }
  void setText(Button* b, std::string text) {
    if (auto* l = b->owner().getComponentInChildren<TextLabel>()) l->text = std::move(text);
  }
  void refresh() {
    const bool over = remaining <= 0;
    if (countdown) {
      const std::string left = seconds(remaining);
      countdown->text = over                            ? tr("Thank you for watching")
                        : kind == HouseAdKind::Rewarded ? trf("Your reward in {}", left)
                                                        : trf("Ends in {}", left);
    }
    if (skip) {
      // The end of the countdown also unlocks the button, so a skip delay longer than the advert
      // cannot hold the player. With 10 seconds and a skip after 5, it reads Skip from the fifth
      // second and Close from the tenth.
      skip->setInteractable(over || skipIn <= 0);
      setText(skip, over         ? tr("Close")
                    : skipIn > 0 ? trf("Skip in {}", seconds(skipIn))
                                 : tr("Skip"));
    }
    if (collect) {
      collect->setInteractable(over);
      setText(collect, trc("advert", "Collect"));
    }
  }
};

}  // namespace

bool HouseAdCardView::present(Runtime& rt, const services::HouseAdShow& show,
                              std::function<void(AdCompletion)> finished,
                              std::function<void()> clicked) {
  ScreenObject& world = rt.world();
  ScreenObject& card = world.addChild(std::string(kHouseAdCard));
  card.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  card.stayOnTop();
  const Palette& p = kit::paletteFor(card);
  // Catches every tap meant for the screen underneath.
  kit::shade(card, "HouseAdShade");

  ScreenObject& panel =
      kit::panel(card, std::string(kHouseAdBody), {0, 0, 430, 600}, p, sprite::kCard);
  // The whole panel is a button for the advert itself. Pressing it only calls `clicked`; the
  // countdown goes on and the card is not ended here.
  Button& body = panel.addComponent<Button>();
  kit::onPress(body, std::move(clicked));
  const HouseAdKind kind = show.kind;
  kit::label(panel, "HouseAdTag", {0, 260, 380, 26},
             show.testMode ? tr("Test advert: from Lumenquill") : tr("From Lumenquill"), 14,
             p.inkSoft);
  kit::label(panel, "HouseAdHeading", {0, 222, 380, 30}, tr("A chapter to discover"), 18, p.accent,
             true);
  kit::label(panel, "HouseAdChapter", {0, 180, 390, 44}, show.content.chapterName, 30, p.ink, true);
  kit::label(panel, "HouseAdLine", {0, 140, 390, 28}, show.content.chapterLine, 16, p.inkSoft);
  kit::label(panel, "HouseAdQuote", {0, 10, 380, 210}, show.content.quote, 19, p.ink, true);
  kit::label(panel, "HouseAdAuthor", {0, -112, 380, 28}, show.content.author, 16, p.inkSoft);
  card.addComponent<ReaderDialog>("HouseAdHeading", "HouseAdQuote");
  auto& count = card.addComponent<HouseAdCountdown>();
  count.kind = kind;
  count.remaining = show.seconds;
  count.skipIn = show.skipAfter;
  count.finished = std::move(finished);
  count.countdown =
      &kit::label(panel, "HouseAdCountdown", {0, -168, 380, 28}, "", 17, p.inkSoft, true);
  // The buttons keep a bare pointer to the countdown, which sits on the card they are children of.
  HouseAdCountdown* c = &count;
  if (kind == HouseAdKind::Interstitial) {
    Button& skip = kit::button(panel, std::string(kHouseAdSkip), {0, -236, 220, 56}, "", p,
                               ButtonLook::Primary, 18);
    kit::onPress(skip, [c] { c->endByPlayer(); });
    kit::escapePresses(skip);  // only once skipping is allowed: it cannot be pressed before
    count.skip = &skip;
  } else {
    // Unlike Collect, this button is not locked by the countdown. Pressed early, it reports
    // Skipped.
    Button& close = kit::button(panel, std::string(kHouseAdClose), {-104, -236, 180, 56},
                                tr("Close"), p, ButtonLook::Secondary, 18);
    kit::sound(close, kit::ButtonSound::Back);
    // Closed after the countdown, the advert was watched to the end: it pays as Collect does.
    kit::onPress(close, [c] { c->endByPlayer(); });
    kit::escapePresses(close);
    Button& collect = kit::button(panel, std::string(kHouseAdCollect), {104, -236, 180, 56}, "", p,
                                  ButtonLook::Primary, 18);
    // Reports Completed without looking at the time, relying on refresh to keep the button locked
    // until the countdown is over.
    kit::onPress(collect, [c] { c->end(AdCompletion::Completed); });
    count.collect = &collect;
  }
  return true;
}

std::optional<services::HouseAdContent> houseAdContent(const content::Content& content,
                                                       Random& random) {
  std::vector<const content::Chapter*> withLevels;
  for (const content::Chapter& c : content.chapters) {
    // Both tests matter below: a level is drawn from the chosen chapter, and its info is
    // dereferenced without another check.
    if (!c.levels.empty() && chapterInfo(c.theme)) withLevels.push_back(&c);
  }
  if (withLevels.empty()) return std::nullopt;
  // The draw relies on range leaving out its upper bound, so three chapters give 0, 1 or 2. The
  // chapter is drawn before the level, so its number of levels does not affect its chance.
  const content::Chapter& chapter =
      *withLevels[static_cast<std::size_t>(random.range(0, static_cast<int>(withLevels.size())))];
  const content::Level& level = chapter.levels[static_cast<std::size_t>(
      random.range(0, static_cast<int>(chapter.levels.size())))];
  const ChapterInfo* info = chapterInfo(chapter.theme);
  return services::HouseAdContent{level.quote, level.author, trc("chapter", info->title),
                                  tr(info->line)};
}

void attachHouseAds(services::HouseAds& ads, Runtime& rt, const content::Content& content) {
  // The service gets a pointer to the view, so it is static; it holds no state, and repeated calls
  // can share it.
  static HouseAdCardView view;
  Random* random = &rt.platform().random;
  const content::Content* c = &content;
  // Content and random generator are captured by pointer and must outlive the attachment. Each
  // call of the function makes a new draw.
  ads.attach(rt, &view, [c, random] { return houseAdContent(*c, *random); });
}

}  // namespace lq::screens
