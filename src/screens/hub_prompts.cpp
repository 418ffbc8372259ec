/*
 * Builds the hub's two prompts, the one shown after Dawn and the one that asks for a rating, and
 * wires their buttons. Both start hidden, and their shades are handed to one menus::gameStages
 * component. A press first tells that component what the player chose, where there is a choice,
 * and then hides the shade, which takes the card with it.
 */
#include <functional>
#include <string>

#include "menus/guidance.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "services/links.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// A dimmed screen with a card in its middle, hidden until its stage shows it.
ScreenObject& promptPanel(ScreenObject& root, std::string_view name, const Palette& p,
                          std::string title, std::string line) {
  ScreenObject& shade = kit::shade(root, std::string(name));
  ScreenObject& card = kit::panel(shade, "Card", {0, 20, 400, 300}, p, sprite::kCard);
  kit::label(card, "Title", {0, 100, 360, 40}, std::move(title), 26, p.ink, true);
  kit::label(card, "Line", {0, 28, 350, 90}, std::move(line), 17, p.inkSoft);
  shade.addComponent<ReaderDialog>("Title", "Line");
  shade.setShown(false);
  // The card is returned so that callers can add buttons to it. What gets shown and hidden is the
  // shade, which they reach as the card's parent.
  return card;
}

Button& promptButton(ScreenObject& card, std::string name, Rect rect, std::string text,
                     const Palette& p, ButtonLook look, std::function<void()> action) {
  Button& b = kit::button(card, std::move(name), rect, std::move(text), p, look, 18);
  kit::onPress(b, std::move(action));
  return b;
}

}  // namespace

void addHubPrompts(ScreenObject& root, const Palette& p) {
  // The rating panel rates through the outside services.
  Runtime* rt = &root.runtime();
  // A rate action that is already set is kept. The one installed here holds the runtime and
  // nothing of this screen, and looks up the platform and the settings only when it is called.
  auto& rateAction = rt->shared<menus::RateAction>();
  if (!rateAction.rate) {
    rateAction.rate = [rt] {
      services::rateGame(rt->platform(), rt->shared<services::ServiceSettings>());
    };
  }
  auto& stages = root.addChild("HubStages").addComponent<menus::gameStages>();
  menus::gameStages* g = &stages;

  ScreenObject& dawn = promptPanel(root, names::kDawnFinishedPanel, p, tr("Dawn is behind you"),
                                   tr("The first light is yours. The Journey waits with five "
                                      "chapters of its own."));
  ScreenObject* dawnShade = dawn.parent();
  // The action keeps plain pointers to the stages and the shade, so both must still exist whenever
  // the button can be pressed.
  Button& onward = promptButton(dawn, "DawnOnward", {0, -86, 220, 54}, tr("Onward"), p,
                                ButtonLook::Primary, [g, dawnShade] {
                                  g->stopTheSwipePopUp();
                                  dawnShade->setShown(false);
                                });
  kit::escapePresses(onward);
  stages.finishedDawn = dawnShade;

  ScreenObject& rate = promptPanel(root, names::kRatePanel, p, tr("Enjoying Lumenquill?"),
                                   tr("A few words from you help other seekers find it."));
  ScreenObject* rateShade = rate.parent();
  promptButton(rate, "RateNow", {0, -40, 240, 50}, tr("Rate it"), p, ButtonLook::Primary,
               [g, rateShade] {
                 g->rate();
                 rateShade->setShown(false);
               });
  // Escape answers "Later": the player put the question aside without answering it.
  Button& later = promptButton(rate, "RateLater", {-94, -106, 160, 44}, tr("Later"), p,
                               ButtonLook::Secondary, [g, rateShade] {
                                 g->resetRateUsCount();
                                 rateShade->setShown(false);
                               });
  kit::escapePresses(later);
  // The two lower buttons mirror each other: at x -94 and 94 with a width of 160 they cover -174
  // to -14 and 14 to 174. That leaves a gap of 28 and stays inside the card's half-width of 200.
  promptButton(rate, "RateNever", {94, -106, 160, 44}, tr("No, thanks"), p, ButtonLook::Secondary,
               [g, rateShade] {
                 g->iWontRateYou();
                 rateShade->setShown(false);
               });
  stages.rateUsPanel = rateShade;
}

}  // namespace lq::screens
