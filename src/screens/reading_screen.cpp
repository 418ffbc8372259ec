#include <algorithm>
#include <cmath>
#include <vector>

#include "backends/text/text_fit.h"
#include "platform/reader.h"
#include "platform/rich_text.h"
#include "platform/runtime.h"
#include "platform/scroll_view.h"
#include "platform/tr.h"
#include "puzzle/puzzle_arrangement.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "settings/display_settings.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// The page shows between the title band and the size buttons' band.
constexpr float kPageTop = 343;
constexpr float kPageBottom = -343;

// Psalm 131 (King James Version), whole: short enough for the page's content height at
// each of its three text sizes.
// TRANSLATORS: the whole psalm, word for word from the public-domain Bible the language's
// book quotes, its verses a paragraph each.
constexpr const char* kPsalm =
    N_("<b>Psalm 131</b>\n\n"
       "Lord, my heart is not haughty, nor mine eyes lofty: neither do I exercise myself in great "
       "matters, or in things too high for me.\n\n"
       "Surely I have behaved and quieted myself, as a child that is weaned of his mother: my soul "
       "is even as a weaned child.\n\n"
       "Let Israel hope in the LORD from henceforth and for ever.");

}  // namespace

namespace {

// A reading face with taller lines than the sans face needs more room than the sizes'
// heights give: the page grows downwards to hold its whole text, at any output scale.
void growToHold(ScreenObject& content, const TextLabel& text) {
  TextDraw block;
  block.rect = {0, 0, content.rect.width, content.rect.height};
  block.lines = parseRichText(text.text, text.bold);
  block.size = text.fontSize;
  block.wrap = text.wrap;
  block.face = text.face;
  const float needed = std::max(text::fitText(block, 1).height, text::fitText(block, 2).height);
  Rect& r = content.rect;
  if (!(needed > r.height)) return;
  const float top = r.y + r.height / 2;
  r.height = std::ceil(needed);
  r.y = top - r.height / 2;
}

// Sideways and in wide windows the page is wider than on the canvas (as far as the window
// leaves room beside the top bar, at the scale its height allows), so that, beside its
// controls, it reads in longer lines and at a larger scale.
constexpr float kWidePage = 760;
constexpr float kEdges = 24;  // the columns' margins, both sides together
constexpr float kGap = 24;    // between the columns

struct WidenInWideWindow : ComponentOf<WidenInWideWindow> {
  ArrangeInColumns* arrange = nullptr;
  std::vector<ScreenObject*> spans;  // the page and its bands, each as wide as the canvas
  ScreenObject* content = nullptr;
  float width = kCanvasWidth;
  Vec2 applied{-1, -1};
  void update(float) override {
    const Vec2 visible = owner().runtime().screenSize();
    if (visible == applied || !arrange) return;
    applied = visible;
    Rect& page = arrange->columns[0][0].box;
    float wanted = kCanvasWidth;
    if (puzzle::wideWindow(visible)) {
      const float scale = std::min(2.0f, (visible.y - kEdges) / page.height);
      wanted =
          std::clamp((visible.x - kEdges - kGap) / scale - kCanvasWidth, kCanvasWidth, kWidePage);
    }
    const float more = wanted - width;
    width = wanted;
    for (ScreenObject* o : spans) o->rect.width += more;
    if (content) content->rect.width += more;
    page.width = wanted;
    arrange->apply(visible);
  }
  bool resting() const override { return true; }  // follows the window
};

}  // namespace

void buildReadingScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);

  // The window between the bands: drags, touches and the wheel move the page in it.
  ScreenObject& page = root.addChild("Page");
  page.rect = {0, (kPageTop + kPageBottom) / 2, kCanvasWidth, kPageTop - kPageBottom};
  auto& scroller = page.addComponent<ScrollView>();
  ScreenObject& content = page.addChild("Content");
  content.rect = {0, page.rect.height / 2 - 700.0f / 2, 420, 700};
  auto& text = kit::label(content, "PageText", {0, 0, 420, 700}, tr(kPsalm), 24, p.ink);
  text.owner().addComponent<ReaderText>();
  text.valign = VAlign::Top;
  text.halign = HAlign::Left;
  text.face = kit::readingFaceFor(root);
  scroller.content = &content;

  // The page's text follows the content's size.
  struct FitText : ComponentOf<FitText> {
    TextLabel* label = nullptr;
    void update(float) override {
      if (label) label->owner().rect = {0, 0, owner().rect.width, owner().rect.height};
    }
  };
  content.addComponent<FitText>().label = &text;

  // Bands over the page's ends, so scrolled text passes under the controls. They reach
  // well past the canvas's edges: an edge drawn on the last row of pixels is blended with
  // what lies under it, and a tall window or browser shows more than the canvas.
  constexpr float kOverhang = 60;
  const float bandHeight = kCanvasHeight / 2 - kPageTop + kOverhang;
  ScreenObject& head = root.addChild("HeaderBand");
  head.rect = {0, kPageTop + bandHeight / 2, kCanvasWidth + 2 * kOverhang, bandHeight};
  head.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
  ScreenObject& foot = root.addChild("FooterBand");
  foot.rect = {0, kPageBottom - bandHeight / 2, kCanvasWidth + 2 * kOverhang, bandHeight};
  foot.addComponent<Image>(std::string(sprite::kBackdrop), p.background);
  kit::topBar(root, p, tr("Reading"), std::string(names::kHub));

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
  ScreenObject* c = &content;
  kit::onPress(kit::button(root, "SmallText", {-130, -385, 110, 46}, tr("Small"), p,
                           ButtonLook::Secondary, 16),
               [s, c] {
                 s->smallestFont();
                 growToHold(*c, *s->text);
               });
  kit::onPress(kit::button(root, "MediumText", {0, -385, 110, 46}, tr("Medium"), p,
                           ButtonLook::Secondary, 18),
               [s, c] {
                 s->smallFont();
                 growToHold(*c, *s->text);
               });
  kit::onPress(kit::button(root, "LargeText", {130, -385, 110, 46}, tr("Large"), p,
                           ButtonLook::Secondary, 20),
               [s, c] {
                 s->mediumFont();
                 growToHold(*c, *s->text);
               });
  // Sideways and on wide windows: the page on the left, wider; the top bar and the sizes
  // beside it.
  ArrangeInColumns& arrange = arrangeUnderTopBar(root, {{"Page", "HeaderBand", "FooterBand"}},
                                                 {{"SmallText", "MediumText", "LargeText"}}, false);
  // Drawn as built: the page and its bands, then the top bar and the sizes over them.
  for (const char* g : {"TopBar", "RightPart0"})
    if (ScreenObject* o = root.findChild(g)) o->bringToFront();
  // The bands reach past the page, to cover what scrolls beyond it: the page is the part.
  arrange.columns[0][0].box = {0, page.rect.y, kCanvasWidth, page.rect.height};
  auto& widen = root.addComponent<WidenInWideWindow>();
  widen.arrange = &arrange;
  widen.spans = {&page, &head, &foot};
  widen.content = &content;
  widen.update(0);
}

}  // namespace lq::screens
