/*
 * Checks what a frame leaves in the draw list: order, pixel positions, tints and text spans. The
 * screen tests build objects, step the game and read the items, each of which is one of several
 * draw types such as RoundedRectDraw, RingDraw or TextDraw. A change to a widget shows only after
 * another step, so every check follows one. The last test calls the rich text parser directly and
 * needs no screen.
 */
#include <gtest/gtest.h>

#include "platform/rich_text.h"
#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

class DrawListTest : public HeadlessTest {};

TEST_F(DrawListTest, ParentsDrawBeforeChildrenAndHiddenObjectsNotAtAll) {
  startWith([](ScreenObject& root) {
    auto& panel = root.addChild("panel");
    panel.rect = {0, 0, 200, 100};
    panel.addComponent<Image>().color = {1, 0, 0, 1};
    panel.addChild("title").addComponent<TextLabel>("<b>Hello</b> there\nsecond");
    auto& hidden = root.addChild("hidden");
    hidden.addComponent<TextLabel>("secret");
    hidden.setShown(false);
  });
  game->step();
  const auto& items = game->drawList().items;
  ASSERT_EQ(items.size(), 2u);
  const auto& rect = std::get<RoundedRectDraw>(items[0]);
  // The screen is 480 x 854 with its origin in the middle, at pixel (240, 427). A 200 x 100 rect
  // centred there has its corner at 240 - 100 = 140 and 427 - 50 = 377.
  EXPECT_EQ(rect.rect, (PixelRect{140, 377, 200, 100})) << "centre-relative, y-up to pixels";
  const auto& text = std::get<TextDraw>(items[1]);
  EXPECT_EQ(text.plain(), "Hello there\nsecond");
  // The newline splits the text into lines and the tag splits the first line into spans: "Hello"
  // in bold, then " there".
  ASSERT_EQ(text.lines[0].size(), 2u);
  EXPECT_TRUE(text.lines[0][0].bold);
  EXPECT_FALSE(text.lines[0][1].bold);
}

TEST_F(DrawListTest, RadialFillBecomesAPieAndButtonsTintTheirPicture) {
  startWith([](ScreenObject& root) {
    auto& ring = root.addChild("ring");
    ring.rect = {0, 0, 100, 100};
    auto& img = ring.addComponent<Image>();
    // Radial filling changes the kind of item, from a rounded rect to a RingDraw whose radius is
    // half the 100-wide rect.
    img.fillMethod = FillMethod::Radial;
    img.fillAmount = 0.25f;
    auto& b = root.addChild("b");
    b.rect = {0, 100, 50, 50};
    b.addComponent<Image>().color = {1, 1, 1, 1};
    auto& button = b.addComponent<Button>();
    // The button's tint applies to the picture on the same object. The disabled colour has an
    // alpha of 0, so the opaque white picture ends up invisible and must be left out of the list.
    button.setInteractable(false);
    button.colors.disabled = {0, 0, 0, 0};  // a shown board field: no background
  });
  game->step();
  const auto& items = game->drawList().items;
  ASSERT_EQ(items.size(), 1u) << "a fully transparent tint draws nothing";
  const auto& pie = std::get<RingDraw>(items[0]);
  EXPECT_FLOAT_EQ(pie.fill, 0.25f);
  EXPECT_FLOAT_EQ(pie.outerRadius, 50);
}

// Labels and pictures keep what they found in earlier frames (the parsed text, the
// button that tints them): each change must still show, and a copy must not keep the
// original's.
TEST_F(DrawListTest, LabelsAndPicturesShowTheirChangesAndCopiesTheirOwn) {
  TextLabel* label = nullptr;
  ScreenObject* picture = nullptr;
  startWith([&](ScreenObject& root) {
    label = &root.addChild("label").addComponent<TextLabel>("<b>one</b>");
    picture = &root.addChild("picture");
    picture->rect = {0, 100, 50, 50};
    picture->addComponent<Image>().color = {1, 1, 1, 1};
  });
  // Gives each text with the boldness of its first span. A line may have no spans, hence the check
  // before the first one is read.
  auto texts = [&] {
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& item : game->drawList().items)
      if (const auto* t = std::get_if<TextDraw>(&item))
        out.push_back({t->plain(), !t->lines[0].empty() && t->lines[0][0].bold});
    return out;
  };
  // Only pictures become rounded rects here, so this lists the alpha of each picture in drawing
  // order and skips the label.
  auto tints = [&] {
    std::vector<float> out;
    for (const auto& item : game->drawList().items)
      if (const auto* r = std::get_if<RoundedRectDraw>(&item)) out.push_back(r->color.a);
    return out;
  };
  game->step();
  EXPECT_EQ(texts(), (std::vector<std::pair<std::string, bool>>{{"one", true}}));
  EXPECT_EQ(tints(), std::vector<float>{1.0f});

  label->text = "two";
  game->step();
  EXPECT_EQ(texts(), (std::vector<std::pair<std::string, bool>>{{"two", false}}));
  // The text stays the same and only the flag changes, so a parsed text that is kept must be
  // renewed for either of them.
  label->bold = true;
  game->step();
  EXPECT_EQ(texts(), (std::vector<std::pair<std::string, bool>>{{"two", true}}));

  // A button added after the picture was first drawn tints it from then on.
  auto& button = picture->addComponent<Button>();
  button.colors.disabled = {1, 1, 1, 0.5f};
  button.setInteractable(false);
  game->step();
  EXPECT_EQ(tints(), std::vector<float>{0.5f});

  // The copy is tinted by its own button, which can be pressed.
  ScreenObject& copy = game->runtime().instantiate(*picture, *game->runtime().screenRoot());
  // The copy starts with the original's disabled button. Enabling only the copy must leave the
  // original at 0.5 and bring the copy to 1, which fails if the copy still looks to the original's
  // button for its tint.
  copy.getComponent<Button>()->setInteractable(true);
  // A whole second leaves time for a fade between the two tints to finish.
  game->stepSeconds(1);
  EXPECT_EQ(tints(), (std::vector<float>{0.5f, 1.0f}));
}

// The expected result is a list of lines, each a list of spans with their text and whether they
// are bold.
struct RichCase {
  const char* in;
  std::vector<std::vector<std::pair<std::string, bool>>> out;
};

TEST(RichTextTest, BoldAndLineBreaks) {
  // Only <b> is markup. An unclosed <b> holds to the end, and other tags such as <i> stay in the
  // text as written.
  const std::vector<RichCase> cases = {
      {"plain", {{{"plain", false}}}},
      {"<b>a</b>b", {{{"a", true}, {"b", false}}}},
      {"a\nb", {{{"a", false}}, {{"b", false}}}},
      {"</b>x", {{{"</b>x", false}}}},  // unmatched close shows as written
      {"<b>open", {{{"open", true}}}},
      {"<i>x</i>", {{{"<i>x</i>", false}}}},
      {"", {{}}},
  };
  for (const auto& c : cases) {
    auto lines = parseRichText(c.in, false);
    // Spans are turned into pairs, which can be compared and printed when a case fails.
    std::vector<std::vector<std::pair<std::string, bool>>> got;
    for (const auto& l : lines) {
      got.emplace_back();
      for (const auto& s : l) got.back().push_back({s.text, s.bold});
    }
    EXPECT_EQ(got, c.out) << c.in;
  }
}

}  // namespace
}  // namespace lq
