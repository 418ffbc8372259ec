#include <algorithm>

#include "platform/drag_area.h"
#include "platform/runtime.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "settings/display_settings.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// Psalm 131 (King James Version), whole: short enough for the page's content height at
// each of its three text sizes.
constexpr const char* kPsalm =
    "<b>Psalm 131</b>\n\n"
    "Lord, my heart is not haughty, nor mine eyes lofty: neither do I exercise myself in great "
    "matters, or in things too high for me.\n\n"
    "Surely I have behaved and quieted myself, as a child that is weaned of his mother: my soul "
    "is even as a weaned child.\n\n"
    "Let Israel hope in the LORD from henceforth and for ever.";

// Drags move the page's content up and down within its own height.
class ScrollContent : public ComponentOf<ScrollContent> {
 public:
  ScreenObject* content = nullptr;
  float viewTop = 330;     // where the content's top edge rests
  float viewHeight = 620;  // how much of it shows at once
  void onCreate() override {
    if (auto* area = owner().getComponent<DragArea>()) {
      area->onMove.add(lifetime(), [this](const PointerEvent& e) { scroll(e.delta.y); });
    }
  }
  void update(float) override { scroll(0); }  // keeps it in range after a size change

 private:
  void scroll(float dy) {
    if (!content) return;
    Rect& r = content->rect;
    const float top = r.y + r.height / 2 + dy;
    const float maxTop = viewTop + std::max(0.0f, r.height - viewHeight);
    const float clamped = std::clamp(top, viewTop, maxTop);
    r.y = clamped - r.height / 2;
  }
};

}  // namespace

void buildReadingScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);

  ScreenObject& page = root.addChild("Page");
  page.rect = {0, 0, kCanvasWidth, kCanvasHeight};
  page.addComponent<DragArea>();
  auto& scroller = page.addComponent<ScrollContent>();
  ScreenObject& content = page.addChild("Content");
  content.rect = {0, 330 - 700.0f / 2, 420, 700};
  auto& text = kit::label(content, "PageText", {0, 0, 420, 700}, kPsalm, 24, p.ink);
  text.valign = VAlign::Top;
  text.halign = HAlign::Left;
  scroller.content = &content;

  // The page's text follows the content's size.
  struct FitText : ComponentOf<FitText> {
    TextLabel* label = nullptr;
    void update(float) override {
      if (label) label->owner().rect = {0, 0, owner().rect.width, owner().rect.height};
    }
  };
  content.addComponent<FitText>().label = &text;

  // Bands over the page's ends, so scrolled text passes under the controls.
  ScreenObject& head = root.addChild("HeaderBand");
  head.rect = {0, 385, kCanvasWidth, 84};
  head.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
  ScreenObject& foot = root.addChild("FooterBand");
  foot.rect = {0, -385, kCanvasWidth, 84};
  foot.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
  kit::topBar(root, p, "Reading", std::string(names::kHub));

  auto& sizes = root.addChild("TextSizes").addComponent<settings::contentIsaPlan>();
  sizes.text = &text;
  sizes.canvas = &root;
  sizes.content = &content;
  sizes.SmallestPhoneScreen = 360;
  sizes.SmallPhoneScreen = 540;
  sizes.NormalPhoneScreen = 720;
  sizes.LargePhoneScreen = 1080;
  sizes.setHeightSmallest = 1500;
  settings::contentIsaPlan* s = &sizes;
  kit::onPress(
      kit::button(root, "SmallText", {-130, -385, 110, 46}, "Small", p, ButtonLook::Secondary, 16),
      [s] { s->smallestFont(); });
  kit::onPress(
      kit::button(root, "MediumText", {0, -385, 110, 46}, "Medium", p, ButtonLook::Secondary, 18),
      [s] { s->smallFont(); });
  kit::onPress(
      kit::button(root, "LargeText", {130, -385, 110, 46}, "Large", p, ButtonLook::Secondary, 20),
      [s] { s->mediumFont(); });
}

}  // namespace lq::screens
