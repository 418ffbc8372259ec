/*
 * Drives TextField through a headless game: how setText filters and cuts text, when change
 * handlers hear about it, and how taps move focus. SetUp builds one screen with two fields, and
 * each test attaches its own hooks and handlers before acting. Order is checked by letting the
 * callbacks append to a vector, often the shared journal, which is then compared whole.
 */
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "support/headless_fixture.h"

namespace lq {
namespace {

using testing::HeadlessTest;

class TextFieldTest : public HeadlessTest {
 protected:
  void SetUp() override {
    // The rects cover x 0 to 40 and 100 to 140, so they do not overlap and a tap on one field
    // cannot land on the other.
    startWith([](ScreenObject& root) {
      auto& o = root.addChild("field");
      o.rect = {0, 0, 40, 40};
      o.addComponent<Image>();
      o.addComponent<TextField>().characterLimit = 1;
      auto& p = root.addChild("other");
      p.rect = {100, 0, 40, 40};
      p.addComponent<Image>();
      p.addComponent<TextField>().characterLimit = 1;
    });
    field = root().find<TextField>("field");
  }
  TextField* field = nullptr;
  std::vector<std::string> journal;
};

TEST_F(TextFieldTest, SettingTheSameTextDoesNothingAtAll) {
  int validations = 0, changes = 0;
  field->validation = [&](char32_t c) {
    ++validations;
    return c;
  };
  field->onValueChanged.add([&](const std::string&) { ++changes; });
  field->setText("A");
  field->setText("A");
  // The first call validates one character and notifies once; both counters staying at 1 shows
  // that the second call ran neither the hook nor the handlers.
  EXPECT_EQ(validations, 1);
  EXPECT_EQ(changes, 1);
}

struct ValidationCase {
  const char* name;
  const char* input;
  int limit;
  const char* expected;
  int validations;
};

class TextFieldValidation : public TextFieldTest,
                            public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(TextFieldValidation, EveryCharacterPassesTheHookThenTheLimitCuts) {
  const auto& c = GetParam();
  int calls = 0;
  field->characterLimit = c.limit;
  field->validation = [&](char32_t ch) -> char32_t {
    ++calls;
    if (ch == '!') return 0;  // refused
    // Subtracting 32 turns ASCII lower case into upper case, for example 'a' (97) into 'A' (65);
    // other code points, such as U+00E9, pass unchanged.
    return ch >= 'a' && ch <= 'z' ? ch - 32 : ch;
  };
  field->setText(c.input);
  EXPECT_EQ(field->text(), c.expected);
  EXPECT_EQ(calls, c.validations);
}

// The hook sees input that the limit later drops: "ab" with limit 1 makes two calls and keeps "A".
// A refused character uses none of the limit, so "!b" still yields "B". Limit 0 means no limit,
// and the limit counts code points, not bytes: the two-byte U+00E9 plus z fit in 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFieldValidation,
    ::testing::Values(ValidationCase{"one", "a", 1, "A", 1}, ValidationCase{"cut", "ab", 1, "A", 2},
                      ValidationCase{"refused", "!b", 1, "B", 2},
                      ValidationCase{"allRefused", "!", 1, "", 1},
                      ValidationCase{"noLimit", "abc", 0, "ABC", 3},
                      ValidationCase{"codePoints", "\xC3\xA9z", 2, "\xC3\xA9Z", 2},
                      ValidationCase{"empty", "", 1, "", 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TextFieldTest, ChangeHandlersRunInOrderAfterTheTextIsSet) {
  // Joins the argument and the field's current text, so "1:QQ" proves the new text was stored
  // before the handlers ran.
  field->onValueChanged.add(
      [&](const std::string& t) { journal.push_back("1:" + t + field->text()); });
  field->onValueChanged.add([&](const std::string& t) { journal.push_back("2:" + t); });
  field->setText("Q");
  EXPECT_EQ(journal, (std::vector<std::string>{"1:QQ", "2:Q"}));
}

TEST_F(TextFieldTest, RemovingAllHandlersKeepsTheHookAndAHandlerAddedMeanwhileWaits) {
  field->validation = [&](char32_t c) {
    journal.push_back("hook");
    return c;
  };
  field->onValueChanged.add([&](const std::string&) {
    journal.push_back("old");
    field->removeAllChangeHandlers();
    field->onValueChanged.add([&](const std::string&) { journal.push_back("new"); });
  });
  field->setText("A");
  EXPECT_EQ(journal, (std::vector<std::string>{"hook", "old"}));
  journal.clear();
  field->setText("B");
  EXPECT_EQ(journal, (std::vector<std::string>{"hook", "new"}));
}

TEST_F(TextFieldTest, AHandlerThatChangesTheFieldAgainSeesItsOwnValue) {
  // The board rewrites linked fields from inside a handler; the outer notification must
  // keep the value it announced.
  std::vector<std::string> seen;
  // The check for "A" ends the recursion: the nested setText announces "B", which changes nothing
  // further.
  field->onValueChanged.add([&](const std::string& t) {
    seen.push_back(t);
    if (t == "A") field->setText("B");
  });
  field->setText("A");
  EXPECT_EQ(seen, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(field->text(), "B");
}

TEST_F(TextFieldTest, TapGivesFocusAndTappingAnotherMovesIt) {
  auto* other = root().find<TextField>("other");
  field->onFocusGained.add([&] { journal.push_back("field gained"); });
  field->onFocusLost.add([&] { journal.push_back("field lost"); });
  other->onFocusGained.add([&] { journal.push_back("other gained"); });
  EXPECT_TRUE(game->tap(field->owner()));
  EXPECT_TRUE(field->focused());
  EXPECT_TRUE(field->deviceKeyboardOpen());
  EXPECT_TRUE(game->tap(other->owner()));
  // The old field must report its loss before the new one reports its gain.
  EXPECT_EQ(journal, (std::vector<std::string>{"field gained", "field lost", "other gained"}));
  game->tapAt({200, 300});  // nothing there
  EXPECT_EQ(rt().focus().selected(), nullptr);
}

TEST_F(TextFieldTest, AFieldThatIsNotEditableTakesNoFocus) {
  field->setEditable(false);
  game->tap(field->owner());
  EXPECT_FALSE(field->focused());
}

}  // namespace
}  // namespace lq
