#include <functional>

#include "menus/flow_names.h"
#include "menus/scene_loaders.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "screens/daily_screens.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "screens/title_sequence.h"
#include "services/reminder.h"
#include "services/service_settings.h"
#include "services/start_check.h"

namespace lq::screens {

namespace {

// Runs an authored action once the screen's components are created (the end of an
// opening animation, in the authored screens).
class RunOnCreate : public ComponentOf<RunOnCreate> {
 public:
  explicit RunOnCreate(std::function<void()> fn) : fn_(std::move(fn)) {}
  void onCreate() override {
    if (fn_) fn_();
  }

 private:
  std::function<void()> fn_;
};

}  // namespace

void buildOpening(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  titleSequence(root, p, tr("Restore the words, one letter at a time"), EmblemGather::Phase::Gather,
                0.8f);
  // The first screen of every run: the start is counted before anything is loaded.
  root.addComponent<services::loginAddingAndVerifications>();
  // The weekly reminder moves to a week from now, and the online services start; neither
  // waits for its service.
  auto& reminder = root.addComponent<services::notificationScript>();
  reminder.content = withStreak(root.runtime(), reminder.content);
  root.addComponent<services::servicesStartup>().environment =
      root.runtime().shared<services::ServiceSettings>().environment;
  auto& first = root.addComponent<menus::firstSceneLoaded>();
  first.transitionTime = 0.8f;
  menus::firstSceneLoaded* f = &first;
  root.addComponent<RunOnCreate>([f] { f->LoadScene(); });
  // A tap or a key goes on at once.
  ScreenObject& skip = root.addChild("SkipOpening");
  skip.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  skip.addComponent<Image>(std::string(sprite::kBackdrop), Color{0, 0, 0, 0});
  kit::onPress(skip.addComponent<Button>(), [f] { f->goOnNow(); });
  root.addComponent<SkipOnKey>([f] { f->goOnNow(); });
}

void buildIntro(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  titleSequence(root, p, tr("Quotes of faith and reflection"), EmblemGather::Phase::Turn, 0);
  kit::label(root, "IntroHint", {0, -300, 420, 30}, tr("Tap to go on"), 16, p.inkSoft);
  auto& loader = root.addComponent<menus::dynamicSceneLoader>();
  loader.transitionTime = 2.2f;
  menus::dynamicSceneLoader* l = &loader;
  root.addComponent<RunOnCreate>([l] { l->sceneMemory(); });
  // A tap anywhere goes on at once.
  ScreenObject& skip = root.addChild("SkipIntro");
  skip.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  skip.addComponent<Image>(std::string(sprite::kBackdrop), Color{0, 0, 0, 0});
  Button& skipButton = skip.addComponent<Button>();
  kit::sound(skipButton, kit::ButtonSound::Normal);
  const auto goOn = [l] {
    l->stopAllSequences();
    l->transitionTime = 0;
    l->sceneMemory();
  };
  kit::onPress(skipButton, goOn);
  root.addComponent<SkipOnKey>(goOn);
}

}  // namespace lq::screens
