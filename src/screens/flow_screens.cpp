#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "menus/flow_names.h"
#include "menus/scene_loaders.h"
#include "platform/animator.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "screens/columns_window.h"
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

// Sideways and on wide windows the title and what stands under it grow to the window's
// height, one under the other, and a tap anywhere in the window goes on.
void arrangeTitle(ScreenObject& root, std::initializer_list<std::string_view> parts,
                  ScreenObject& skip) {
  ArrangeInColumns::Column column;
  for (std::string_view name : parts) {
    ScreenObject& part = gatherColumn(root, "Title" + std::string(name), {name});
    Rect box = drawnExtent(part);
    // The emblems stand together as built and spread to their ring later: the ring has room.
    const ScreenObject* block = part.findChild("TitleBlock");
    if (const auto* gather = block ? block->getComponent<EmblemGather>() : nullptr) {
      const float emblem = gather->emblems.empty() ? 0 : gather->emblems.front()->rect.height;
      const float reach = gather->radius + emblem / 2;
      const float ringY = block->rect.y + gather->centre.y;
      const float top = std::max(box.y + box.height / 2, ringY + reach);
      const float bottom = box.y - box.height / 2;
      const float half = std::max(box.width / 2, reach);
      box = {0, (top + bottom) / 2, 2 * half, top - bottom};
    }
    column.push_back({{&part}, box});
  }
  auto& arrange = root.addComponent<ArrangeInColumns>();
  arrange.columns = {column};
  arrange.background = root.findChild("Background");
  arrange.fills = {&skip};
  arrange.apply(root.runtime().screenSize());
  skip.bringToFront();
}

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
  arrangeTitle(root, {"TitleBlock"}, skip);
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
  arrangeTitle(root, {"TitleBlock", "IntroHint"}, skip);
}

}  // namespace lq::screens
