/*
 * Brings a hub item to life while it overlaps the list's marker region and puts it back to rest
 * afterwards. On creation each component hooks its own steps to its overlap region through
 * wireRegion(). triggers runs its fades as repeating calls that share two alphas, addColour and
 * addColourTwo, and cancel themselves at the end value. triggerSanctum counts progress once at
 * creation and only prints it later; triggerLevel just switches one picture and plays the cue.
 */
#include "menus/hub_regions.h"

#include <array>
#include <string_view>

#include "platform/particles.h"
#include "platform/platform.h"
#include "platform/prefs.h"
#include "platform/runtime.h"
#include "progress/level_string.h"

namespace lq::menus {

namespace {

constexpr float kFadeInFirst = 0.3f;
constexpr float kFadeInInterval = 0.1f;
constexpr float kFadeOutInterval = 0.03f;
constexpr float kParticleBurst = 1.2f;

// Wires the item's own overlap region; an item without one never comes to life.
template <class Begin, class Stay, class End>
void wireRegion(Component& c, Begin begin, Stay stay, End end) {
  auto* region = c.owner().getComponent<OverlapRegion>();
  if (!region) {
    c.platform().log.error("hub item \"" + c.owner().name() + "\" has no overlap region");
    return;
  }
  // The handlers reach into the component through a captured this, so each is registered with that
  // component's lifetime.
  region->onBegin.add(c.lifetime(), [begin](OverlapRegion&) { begin(); });
  region->onStay.add(c.lifetime(), [stay](OverlapRegion&) { stay(); });
  region->onEnd.add(c.lifetime(), [end](OverlapRegion&) { end(); });
}

void tint(ScreenObject* o, Color c, float alpha) {
  if (!o) return;
  if (auto* img = o->getComponent<Image>()) img->color = {c.r, c.g, c.b, alpha};
}

void showIf(ScreenObject* o, bool on) {
  if (o) o->setShown(on);
}

int countDone(const Prefs& prefs, std::string_view key, int length) {
  return countCompleted(prefs.getText(key, allClear(length)), length);
}

}  // namespace

void triggers::onCreate() {
  swipe = settings::fxButton::findOnScreen(runtime());
  wireRegion(
      *this, [this] { overlapBegins(); }, [] {}, [this] { overlapEnds(); });
}

void triggers::showParts(bool on) {
  showIf(buttonPlay, on);
  showIf(textObjects, on);
  showIf(additionalImage, on);
  showIf(ButtonImage, on);
}

void triggers::overlapBegins() {
  showParts(true);
  invokeRepeating(Call::PanelTransparency, kFadeInFirst, kFadeInInterval,
                  [this] { panelTransparency(); });
  if (particleBackground) {
    if (auto* sparks = particleBackground->getComponent<ParticleEmitter>()) {
      sparks->startColor = particleColor;
      // A short burst: an idle hub draws nothing new.
      sparks->play();
      invoke(Call::EndParticles, kParticleBurst, [sparks] { sparks->stop(); });
    }
  }
  tint(panelColour, backgroundColour, backgroundColour.a);
  addColour = 0;
  // Both background fades write addColour, so a fade-out still running from the last pass must
  // stop before the fade-in starts.
  cancelInvoke(Call::SeeThroughColour);
  invokeRepeating(Call::ChangeBackgroundColour, kFadeInFirst, kFadeInInterval,
                  [this] { changeBackgroundColour(); });
}

void triggers::overlapEnds() {
  showParts(false);
  if (settings::fxButton* cues = swipe.get()) cues->sfxSwipe();
  // The fade-ins stop first, since they write the same two alphas; the fade-outs then go on from
  // whatever alpha was reached.
  cancelInvoke(Call::ChangeBackgroundColour);
  cancelInvoke(Call::PanelTransparency);
  invokeRepeating(Call::SeeThroughColour, 0, kFadeOutInterval, [this] { seeThroughColour(); });
  invokeRepeating(Call::ReducePanelColor, 0, kFadeOutInterval, [this] { reducePanelColor(); });
}

void triggers::changeBackgroundColour() {
  // A step is sized by deltaTime() but taken once per 0.1 s call: at 1/60 s it adds about 0.033,
  // so a full fade-in takes some thirty calls, about 3 s.
  addColour += 2 * runtime().deltaTime();
  if (addColour >= 1) {
    addColour = 1;
    cancelInvoke(Call::ChangeBackgroundColour);
  }
  tint(panelColour, backgroundColour, addColour);
}

void triggers::seeThroughColour() {
  // At a deltaTime() of 1/60 s each call takes off about 0.117, so nine calls 0.03 s apart clear a
  // full alpha in roughly a quarter second.
  addColour -= 7 * runtime().deltaTime();
  if (addColour <= 0) {
    addColour = 0;
    cancelInvoke(Call::SeeThroughColour);
  }
  tint(panelColour, backgroundColour, addColour);
}

void triggers::panelTransparency() {
  addColourTwo += 4 * runtime().deltaTime();
  if (addColourTwo >= 1) {
    addColourTwo = 1;
    cancelInvoke(Call::PanelTransparency);
  }
  tint(BGPanelImage, panelColorChoice, addColourTwo);
}

void triggers::reducePanelColor() {
  addColourTwo -= 7 * runtime().deltaTime();
  if (addColourTwo <= 0) {
    addColourTwo = 0;
    cancelInvoke(Call::ReducePanelColor);
  }
  tint(BGPanelImage, panelColorChoice, addColourTwo);
}

bool triggers::fading() const {
  // A pending EndParticles counts too, so this stays true for the 1.2 s burst even when no alpha
  // is moving.
  return isInvoking(Call::PanelTransparency) || isInvoking(Call::ChangeBackgroundColour) ||
         isInvoking(Call::SeeThroughColour) || isInvoking(Call::ReducePanelColor) ||
         isInvoking(Call::EndParticles);
}

std::string pathCompletionText(const std::string& path, std::int32_t count) {
  // An unknown path has length 0 and gives an empty text. Were the length 54, a count of 12 would
  // read "12/54" and 54 or more "COMPLETED".
  const int length = path == "dawn"      ? pathLength(ChapterPath::Dawn)
                     : path == "journey" ? pathLength(ChapterPath::Journey)
                                         : 0;
  if (length == 0) return "";
  return count >= length ? "COMPLETED" : std::to_string(count) + "/" + std::to_string(length);
}

void triggerSanctum::onCreate() {
  const Prefs& prefs = platform().prefs;
  if (path == "journey") {
    journeyCount = 0;
    for (std::string_view key :
         {"mindlevel", "signslevel", "resolvelevel", "bondslevel", "spiritlevel"}) {
      journeyCount += countDone(prefs, key, 50);
    }
  } else if (path == "dawn") {
    // All three of its chapters: begin, rise and dawn each hold quotes of their own.
    dawnCount = countPathCompleted(prefs, ChapterPath::Dawn).done;
  }
  wireRegion(
      *this, [] {}, [this] { overlapStays(); }, [this] { overlapEnds(); });
}

void triggerSanctum::overlapStays() {
  // Runs on every stay rather than once at the begin: when items share these labels, the text
  // comes back after another item's end has cleared it.
  if (CategoryName) CategoryName->text = name;
  if (!categoryCompletion) return;
  if (path == "dawn") categoryCompletion->text = pathCompletionText(path, dawnCount);
  if (path == "journey") categoryCompletion->text = pathCompletionText(path, journeyCount);
}

void triggerSanctum::overlapEnds() {
  if (CategoryName) CategoryName->text.clear();
  if (categoryCompletion) categoryCompletion->text.clear();
}

void triggerLevel::onCreate() {
  swipe = settings::fxButton::findOnScreen(runtime());
  wireRegion(
      *this, [this] { showIf(ButtonImage, true); }, [] {},
      [this] {
        showIf(ButtonImage, false);
        if (settings::fxButton* cues = swipe.get()) cues->sfxSwipe();
      });
}

}  // namespace lq::menus
