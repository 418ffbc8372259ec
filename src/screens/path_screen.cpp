#include "screens/screens_builders.h"

#include "menus/scene_loaders.h"
#include "platform/runtime.h"
#include "screens/chapter_info.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screen_parts.h"

namespace lq::screens {

using kit::ButtonLook;

void buildPathScreen(ScreenObject& root, std::string_view pathScreen, std::string title,
                     std::string line) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, std::move(title), std::string(names::kHub));
  // Going back to the hub makes it the saved section.
  auto& sections = root.addComponent<menus::dynamicSceneLoader>();
  menus::dynamicSceneLoader* s = &sections;
  root.find<Button>(names::kBack)->onClick.add([s] { s->changeToSanctum(); });
  kit::label(root, "Line", {0, 330, 420, 30}, std::move(line), 17, p.inkSoft);

  float y = 220;
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != pathScreen) continue;
    const std::string name = std::string(c.title) + "Chapter";
    Button& b =
        kit::card(root, name, {0, y, 400, 110}, std::string(c.title), std::string(c.line), p, 28);
    ScreenObject& card = b.owner();
    auto& progress = card.addComponent<ChapterProgressLabel>();
    progress.chapterKeys = {std::string(c.key)};
    progress.label =
        &kit::label(card, name + "Progress", {-20, -34, 340, 22}, "", 15, p.accent, true);
    progress.label->halign = HAlign::Left;
    Runtime* rt = &root.runtime();
    const std::string target = names::chapterScreen(c.key);
    kit::onPress(b, [rt, target] { rt->loadScreen(target); });
    y -= 140;
  }
}

}  // namespace lq::screens
