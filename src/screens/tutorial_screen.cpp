/*
 * Builds the tutorial page as eight cards stacked in one place, with the first one shown at the
 * start. Five cards each ask for one missing letter, the sixth explains linked letters, the
 * seventh has a word with three linked fields, and the last leads out. The builder hands the
 * controller pointers to the labels, cards, fields and markers it creates, and each field reports
 * a changed value back to that controller. The labels, cards and keyboard must exist before the
 * exercises, because the fields' select components store pointers to them.
 */
#include <string>
#include <string_view>

#include "menus/flow_names.h"
#include "menus/scene_loaders.h"
#include "platform/animator.h"
#include "platform/reader.h"
#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "puzzle/keyboard_stop.h"
#include "puzzle/puzzle_screen.h"
#include "screens/columns_window.h"
#include "screens/game_keys.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"
#include "tutorial/tutorial_input_field.h"
#include "tutorial/tutorial_select.h"

namespace lq::screens {

using kit::ButtonLook;

namespace {

// Distance between the centres of neighbouring letters. A field is 6 narrower, so it is 40 wide
// and a gap of 6 stays between two fields side by side.
constexpr float kPitch = 46;

// While its panel is shown, an object that belongs to the panels before stays hidden (the
// last exercise's hint line on the end panel).
class HideWhileShown : public ComponentOf<HideWhileShown> {
 public:
  ScreenObject* other = nullptr;
  void update(float) override {
    // Repeated on each update, so the other object is hidden again even if something shows it in
    // the meantime.
    if (other) other->setShown(false);
  }
};

// Borrowed pointers to components on the panel's objects. The fields stand in the order of the '_'
// marks in the word.
struct ExerciseWord {
  TextLabel* body = nullptr;
  std::vector<TextField*> fields;
};

// A printed word on a panel with a field at every '_'; `names` names the fields in order.
ExerciseWord exerciseWord(ScreenObject& panel, const std::string& id, std::string_view word,
                          const std::vector<std::string>& names, const Palette& p) {
  ExerciseWord out;
  ScreenObject& row = panel.addChild(id + "Body");
  row.rect = {0, 10, kPitch * static_cast<float>(word.size()), 60};
  out.body = &row.addComponent<TextLabel>();  // the word's letters are its children
  // Centre of the first letter, chosen so the word is centred on 0. "GR_CE" has five letters: -46
  // * 4 / 2 = -92, so the centres are -92, -46, 0, 46 and 92, and the gap falls at 0. The word
  // must not be empty, since size() - 1 is unsigned and would wrap.
  const float left = -kPitch * static_cast<float>(word.size() - 1) / 2;
  std::size_t next = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Rect at{left + kPitch * static_cast<float>(i), 10, kPitch - 6, 58};
    if (word[i] != '_') {
      // Letters are children of the row, which already sits at y 10, so they use y 0. The fields
      // hang on the panel itself and carry the 10 in their own rect; both end up on one line.
      kit::label(row, id + "Letter" + std::to_string(i), {at.x, 0, at.width, at.height},
                 std::string(1, word[i]), 40, p.ink, true);
      continue;
    }
    // A field beyond the end of `names` is called after the id and its index in the word.
    ScreenObject& f = panel.addChild(next < names.size() ? names[next] : id + std::to_string(i));
    ++next;
    f.rect = at;
    f.addComponent<Image>(std::string(sprite::kField), p.field);
    auto& field = f.addComponent<puzzle::keyboardStop>();
    field.characterLimit = 1;
    field.fontSize = 38;
    field.textColor = p.ink;
    out.fields.push_back(&field);
  }
  return out;
}

// The marker is built hidden and returned, so that the caller can store it in the controller.
ScreenObject& doneMarker(ScreenObject& panel, const std::string& id, const Palette& p) {
  ScreenObject& done = panel.addChild(id + "Finished");
  done.rect = {0, -95, 300, 50};
  ScreenObject& star = done.addChild(id + "Star");
  star.rect = {-88, 0, 34, 34};
  star.addComponent<Image>(std::string(sprite::kStar), p.success).raycastTarget = false;
  kit::label(done, id + "Well", {20, 0, 200, 40}, tr("Well done!"), 24, p.success, true)
      .owner()
      .addComponent<ReaderText>(true);
  done.addComponent<Animator>();
  done.setShown(false);
  return done;
}

// The cards share one rect, so only one should be shown at a time. The name "Panel" plus index
// must match the names listed in the layout call at the end of the builder.
ScreenObject& panelCard(ScreenObject& root, int index, const Palette& p) {
  ScreenObject& panel =
      kit::panel(root, "Panel" + std::to_string(index), {0, 110, 430, 330}, p, sprite::kCard);
  panel.setShown(index == 0);
  return panel;
}

// `step` counts from 1 and covers the exercises alone: five single letters and the linked word
// make the 6 in the text. The card between them has no step.
void stepLabel(ScreenObject& panel, int step, const Palette& p) {
  kit::label(panel, panel.name() + "Step", {0, 130, 380, 30}, trf("Step {} of 6", step), 16,
             p.inkSoft, true)
      .owner()
      .addComponent<ReaderText>();
}

}  // namespace

void buildTutorialScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::label(root, "Title", {0, 386, 240, 50}, tr("How to play"), 23, p.ink, true).wrap = false;
  kit::soundButtons(root, p);

  // Where the tutorial leads: the intro, and from there the section the player chose. After
  // a full reset the saved section names the tutorial, which would lead straight back
  // here; the hub takes its place.
  auto& sections = root.addComponent<menus::dynamicSceneLoader>();
  auto& loader = root.addComponent<menus::SceneLoader>();
  loader.transitionTime = 0.3f;
  // Plain pointers, so `leave` can be copied into the handlers of both Skip and Begin, which run
  // after this function has returned. Both components belong to root.
  menus::dynamicSceneLoader* s = &sections;
  menus::SceneLoader* l = &loader;
  auto leave = [s, l] {
    if (s->platform().prefs.getText(keys::kSavedScene) == menus::flow::kTutorial) {
      s->changeToSanctum();
    }
    // Reached in both cases: the branch above does not return, so the intro follows the change to
    // the hub too.
    l->LoadScene(std::string(menus::flow::kIntro));
  };
  Button& skip = kit::button(root, std::string(names::kBack), {-186, 386, 88, 44}, tr("Skip"), p,
                             ButtonLook::Secondary, 18);
  kit::sound(skip, kit::ButtonSound::Back);
  kit::onPress(skip, leave);

  auto& controller = root.addChild("Tutorial").addComponent<tutorial::TutorialInputField>();
  controller.instruction1 = &kit::label(root, "Instruction", {0, 320, 440, 60},
                                        tr(tutorial::kPressTheSpace), 20, p.ink, true);
  controller.instrucAlt =
      &kit::label(root, "InstructionAlt", {0, -92, 440, 50}, "", 17, p.accent, true);
  // Starts empty and out of sight; the last card keeps it hidden as well.
  controller.instrucAlt->owner().setShown(false);
  // The instructions change as the player goes: each is said as it comes.
  controller.instruction1->owner().addComponent<ReaderText>(true);
  controller.instrucAlt->owner().addComponent<ReaderText>(true);

  // Cards 0 to 4 hold the single letters, 5 the explanation, 6 the linked word and 7 the end. The
  // code below picks them by these indices.
  std::array<ScreenObject*, 8> panels{};
  for (int i = 0; i < 8; ++i) panels[static_cast<std::size_t>(i)] = &panelCard(root, i, p);
  controller.panels = panels;

  // One keyboard serves all the exercises. It starts hidden, and the controller and each field's
  // select component get a pointer to it.
  puzzle::keyboardHandler& keys = addGameKeyboard(root, p);
  controller.keyboard = &keys.owner();
  keys.owner().setShown(false);

  // Five single letters: GRACE, MERCY, TRUTH, FAITH, LOVE (not LIVE).
  struct Single {
    // The id names the field itself and is the prefix for its word, letters and marker: "two"
    // gives "twoBody" and "twoFinished". The double pointers are addresses of the controller's
    // members, which lets the loop below fill them in.
    const char* id;
    const char* word;
    TextField** field;
    TextLabel** body;
    ScreenObject** finished;
  };
  const Single singles[] = {
      {"One", "GR_CE", &controller.One, &controller.OneBody, &controller.OneFinished},
      {"two", "_ERCY", &controller.two, &controller.twoBody, &controller.twoFinished},
      {"three", "TR_TH", &controller.three, &controller.threeBody, &controller.threeFinished},
      {"four", "FA_TH", &controller.four, &controller.fourBody, &controller.fourFinished},
      {"five", "L_VE", &controller.five, &controller.fiveBody, &controller.fiveFinished},
  };
  // The change handlers copy this pointer, because they outlive the local reference.
  tutorial::TutorialInputField* c = &controller;
  for (int e = 0; e < 5; ++e) {
    const Single& x = singles[e];
    ScreenObject& panel = *panels[static_cast<std::size_t>(e)];
    stepLabel(panel, e + 1, p);
    // Each word in the table has exactly one '_', so front() below is that field.
    ExerciseWord w = exerciseWord(panel, x.id, x.word, {x.id}, p);
    *x.body = w.body;
    *x.field = w.fields.front();
    *x.finished = &doneMarker(panel, x.id, p);
    auto& select = w.fields.front()->owner().addComponent<tutorial::onSelectInputTutorial>();
    select.Selectimage = std::string(sprite::kFieldSelect);
    select.defaultimage = std::string(sprite::kField);
    select.keyboard = &keys.owner();
    select.instruct1 = &controller.instruction1->owner();
    select.keys = &keys;
    // The same tint the field was created with, so the default look matches its first one.
    select.defaultTint = p.field;
    w.fields.front()->onValueChanged.add([c](const std::string&) { c->LetterCompletionOne(); });
    if (e == 0) {
      // The pointing hand until the first field is tapped.
      ScreenObject& hand = panel.addChild("Hand");
      // Takes its x from the field, here 0 for "GR_CE". The field's lower edge is at 10 - 29 = -19
      // and the hint's upper edge at -52 + 15 = -37, which leaves 18 between them.
      hand.rect = {(*x.field)->owner().rect.x, -52, 120, 30};
      kit::label(hand, "HandLabel", {0, 0, 120, 30}, tr("tap here"), 17, p.accent, true);
      hand.addComponent<Animator>().setTrigger("imNext");
      select.hand = &hand;
    }
  }

  // Between the single letters and the linked ones.
  ScreenObject& between = *panels[5];
  kit::label(between, "LinkedTitle", {0, 100, 380, 40}, tr("Linked letters"), 26, p.ink, true)
      .owner()
      .addComponent<ReaderText>();
  kit::label(between, "LinkedLine", {0, 20, 380, 100},
             tr("A letter may be missing in more than one place. Fill one space and every space "
                "of that letter fills with it."),
             18, p.inkSoft)
      .owner()
      .addComponent<ReaderText>();
  Button& next = kit::button(between, "LinkedNext", {0, -100, 200, 54}, tr("Next"), p,
                             ButtonLook::Primary, 20);
  kit::sound(next, kit::ButtonSound::Normal);
  ScreenObject* five = &between;
  ScreenObject* six = panels[6];
  // This card has no field whose change could reach the controller, so the button swaps the two
  // cards itself.
  kit::onPress(next, [five, six] {
    five->setShown(false);
    six->setShown(true);
  });

  // Three linked places of one letter: BELIEVE. Their names share the initial that links
  // them.
  ScreenObject& group = *panels[6];
  stepLabel(group, 6, p);
  // The gaps are letters 1, 4 and 6 of seven. With the first centre at -46 * 6 / 2 = -138, E1, E2
  // and E3 stand at -92, 46 and 138.
  ExerciseWord w = exerciseWord(group, "six", "B_LI_V_", {"E1", "E2", "E3"}, p);
  controller.sixBody = w.body;
  // Needs exactly three gaps in the word above: fewer would index past the end of the list, and a
  // further one would be left out of the group.
  controller.groupOne = {w.fields[0], w.fields[1], w.fields[2]};
  controller.sixFinished = &doneMarker(group, "six", p);
  for (TextField* f : w.fields) {
    auto& select = f->owner().addComponent<tutorial::onSelectInputTutorialgroup3>();
    select.Selectimage = std::string(sprite::kFieldSelect);
    select.defaultimage = std::string(sprite::kField);
    select.keyboard = &keys.owner();
    // Takes the label itself, where the single-letter select takes the object that owns it.
    select.instruct1 = controller.instruction1;
    select.controller = c;
    select.keys = &keys;
    select.defaultTint = p.field;
    f->onValueChanged.add([c](const std::string&) { c->LetterCompletionOne(); });
  }

  // The end, and the way on.
  ScreenObject& end = *panels[7];
  kit::label(end, "EndTitle", {0, 100, 380, 44}, tr("You are ready"), 28, p.ink, true)
      .owner()
      .addComponent<ReaderText>();
  kit::label(end, "EndLine", {0, 25, 380, 90},
             tr("Every quote is restored the same way, one letter at a time."), 18, p.inkSoft)
      .owner()
      .addComponent<ReaderText>();
  Button& go = kit::button(end, std::string(names::kReturn), {0, -100, 240, 58}, tr("Begin"), p,
                           ButtonLook::Primary, 21);
  kit::sound(go, kit::ButtonSound::Normal);
  // The same way out as Skip, including the check for a saved section that names the tutorial.
  kit::onPress(go, leave);
  end.addComponent<HideWhileShown>().other = &controller.instrucAlt->owner();
  // Sideways and on wide windows: the instruction and the exercise under the top bar, the
  // keys beside them.
  arrangeUnderTopBar(root,
                     {{"Instruction"},
                      {"Panel0", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6",
                       "Panel7", "InstructionAlt"}},
                     {{puzzle::names::kKeyboard}});
}

}  // namespace lq::screens
