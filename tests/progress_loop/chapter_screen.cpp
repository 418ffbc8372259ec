/*
 * Builds a chapter screen in code and wires it to a button_helper, so tests can run the level list
 * without an authored screen. The helper's columns are emptied and then filled side by side, one
 * entry per level, so index i means the same level in every column. The panels are added after the
 * list and start hidden. The helper keeps plain pointers into the tree, so the root has to outlive
 * their use.
 */
#include "progress_loop/chapter_screen.h"

#include "platform/widgets.h"

namespace lq::testing {

namespace {

constexpr int kColumns = 8;
// Wider than both the 40 units a button starts with and the 50 given to the helper as new size, so
// neighbours do not overlap at either: 8 units stay free at 50.
constexpr float kPitch = 58;
constexpr float kSize = 50;

Button& addButton(ScreenObject& parent, const std::string& name, Rect r) {
  auto& o = parent.addChild(name);
  o.rect = r;
  o.addComponent<Image>("button");
  return o.addComponent<Button>();
}

TextLabel& addLabel(ScreenObject& parent, const std::string& name, Rect r) {
  auto& o = parent.addChild(name);
  o.rect = r;
  return o.addComponent<TextLabel>();
}

}  // namespace

// Theme and index are both part of the text, so a quote taken from the wrong level or chapter
// cannot match.
std::string quoteOf(const std::string& theme, int i) {
  return "patience is light number " + std::to_string(i) + " of " + theme;
}
std::string authorOf(int i) {
  // The accented letter takes more than one byte in UTF-8, which puts text beyond ASCII through
  // the helper.
  return "author é" + std::to_string(i);
}
// Names count from one while indexes count from zero.
std::string levelButtonName(int index) {
  return "Level_" + std::to_string(index + 1);
}

progress::button_helper& buildChapterScreen(ScreenObject& root, const ChapterScreenSetup& setup) {
  auto& list = root.addChild("LevelList");
  auto& helper = list.addComponent<progress::button_helper>();
  helper.theme = setup.theme;
  helper.paths = setup.paths;
  helper.transitionTime = setup.transitionTime;
  helper.newWidth = static_cast<int>(kSize);
  helper.newHeight = static_cast<int>(kSize);
  // Drops whatever the new component already holds; leftover entries would shift every index
  // against the buttons.
  helper.quotes.clear();
  helper.author.clear();
  helper.intro.clear();
  helper.difficulty.clear();
  helper.redactNum.clear();
  helper.disableApparentKeys.clear();
  helper.noOfFurtherKeysToDisable.clear();
  helper.rewards.clear();
  for (int i = 0; i < setup.levels; ++i) {
    // Fills rows from the left and goes downwards. Index 9 is column 1 of row 1: x = -203 + 58 =
    // -145 and y = 390 - 58 = 332.
    const float x = -203 + kPitch * static_cast<float>(i % kColumns);
    const float y = 390 - kPitch * static_cast<float>(i / kColumns);
    Button& b = addButton(list, levelButtonName(i), {x, y, 40, 40});
    b.owner().addComponent<Animator>();
    helper.buttons.push_back(&b);
    helper.quotes.push_back(quoteOf(setup.theme, i));
    helper.author.push_back(authorOf(i));
    helper.intro.push_back("intro " + std::to_string(i));
    helper.difficulty.push_back("easy");
    // The columns repeat at different lengths, so neighbouring levels differ. Index 5 gets 3 here,
    // false for the apparent keys, 1 further key and a reward of 15.
    helper.redactNum.push_back(1 + i % 3);
    helper.disableApparentKeys.push_back(i % 2 == 0);
    helper.noOfFurtherKeysToDisable.push_back(i % 4);
    helper.rewards.push_back(10 + i);
  }
  helper.discovered = &addLabel(root, "Discovered", {0, -40, 300, 30});

  auto& transition = root.addChild("TransitionPanel");
  transition.setShown(false);
  helper.transitionSkip = &addButton(transition, "TransitionSkip", {0, 0, 480, 800});

  auto& panel = root.addChild("QuotePanel");
  panel.setShown(false);
  helper.quotePanel = &panel;
  helper.quoteText = &addLabel(panel, "QuoteText", {0, -120, 400, 80});
  helper.authorText = &addLabel(panel, "AuthorText", {0, -180, 400, 30});
  helper.numberQuote = &addLabel(panel, "NumberQuote", {0, -220, 100, 30});
  helper.prevRead = &addButton(panel, "PrevRead", {-150, -300, 60, 40});
  helper.nextRead = &addButton(panel, "NextRead", {150, -300, 60, 40});
  helper.save = &addButton(panel, "Save", {0, -300, 60, 40});
  helper.transitionPanel = &transition;

  auto& notice = root.addChild("SavedNotice");
  notice.setShown(false);
  notice.addChild("Text").addComponent<TextLabel>("Saved");
  helper.savedNotice = &notice;
  helper.parent = &root.addChild("NoticeParent");
  return helper;
}

}  // namespace lq::testing
