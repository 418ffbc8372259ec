#include "screens/screens_builders.h"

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
  kit::label(root, "Line", {0, 330, 420, 30}, std::move(line), 17, p.inkSoft);

  float y = 220;
  for (const ChapterInfo& c : playableChapters()) {
    if (c.pathScreen != pathScreen) continue;
    const std::string name = std::string(c.title) + "Chapter";
    Button& b = kit::button(root, name, {0, y, 400, 110}, std::string(c.title), p,
                            ButtonLook::Secondary, 28);
    ScreenObject& card = b.owner();
    card.getComponent<Image>()->sprite = std::string(sprite::kCard);
    card.getComponent<Image>()->color = p.surface;
    card.find(name + "Label")->rect = {-30, 22, 320, 40};
    card.find<TextLabel>(name + "Label")->halign = HAlign::Left;
    auto& sub = kit::label(card, name + "Line", {-30, -8, 320, 24}, std::string(c.line), 16,
                           p.inkSoft);
    sub.halign = HAlign::Left;
    auto& progress = card.addComponent<ChapterProgressLabel>();
    progress.chapterKey = std::string(c.key);
    progress.label =
        &kit::label(card, name + "Progress", {-30, -34, 320, 22}, "", 15, p.accent, true);
    progress.label->halign = HAlign::Left;
    kit::label(card, name + "Arrow", {172, 0, 30, 40}, ">", 28, p.accent, true);
    Runtime* rt = &root.runtime();
    const std::string target = names::chapterScreen(c.key);
    kit::onPress(b, [rt, target] { rt->loadScreen(target); });
    y -= 140;
  }
}

}  // namespace lq::screens
