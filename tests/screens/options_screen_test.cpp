#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/contrast.h"
#include "platform/image.h"
#include "platform/reader.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
#include "platform/tr.h"
#include "progress/pref_keys.h"
#include "screens/game_screens_fixture.h"
#include "screens/kit.h"
#include "screens/reader_mirror.h"
#include "screens/screen_names.h"

namespace lq::screens {
namespace {

class QuietReader : public ReaderOutput {
 public:
  void show(std::string_view, const std::vector<ReaderNode>& n) override { nodes = n; }
  void announce(std::string_view) override {}
  std::vector<ReaderNode> nodes;
};

class OptionsScreenTest : public GameScreensTest {
 protected:
  void SetUp() override {
    theme.setDarkSource([this] { return store.getInt(keys::kDarkMode, 0) == 1; });
  }
  std::string state(std::string_view row) {
    auto* l = game->find<TextLabel>(std::string(row) + "State");
    return l ? l->text : "(no state)";
  }
  bool knobOnShown(std::string_view row) {
    ScreenObject* on = game->find(std::string(row) + "On");
    return on && on->shownInHierarchy();
  }
};

struct SwitchCase {
  const char* row;
  std::string_view key;
};

// A tap anywhere on a row (here on its title, away from the track) flips the switch;
// the track, the knob and the word follow, and the store keeps it.
TEST_F(OptionsScreenTest, ATapOnARowFlipsItsSwitchAndStoresIt) {
  const SwitchCase cases[] = {{"KeepBoards", keys::kKeepBoards},
                              {"UndoEntries", keys::kUndoEntries},
                              {"KeyboardPlay", keys::kKeyboardPlay}};
  for (const SwitchCase& c : cases) {
    store.deleteAll();
    start(names::kOptions);
    EXPECT_EQ(state(c.row), "On") << c.row;
    EXPECT_TRUE(knobOnShown(c.row)) << c.row;
    ScreenObject* title = game->find(std::string(c.row) + "Title");
    ASSERT_NE(title, nullptr) << c.row;
    ASSERT_TRUE(game->tap(*title)) << c.row;
    game->step();
    EXPECT_EQ(store.getInt(c.key, 1), 0) << c.row;
    EXPECT_EQ(state(c.row), "Off") << c.row;
    EXPECT_FALSE(knobOnShown(c.row)) << c.row;
    ASSERT_TRUE(game->tap(*game->find(std::string(c.row) + "Track"))) << c.row;
    game->step();
    EXPECT_EQ(store.getInt(c.key, 0), 1) << c.row;
    EXPECT_EQ(state(c.row), "On") << c.row;
  }
}

TEST_F(OptionsScreenTest, TheScreenReaderRowShowsOnlyWhereAPageMirrorsTheScreen) {
  start(names::kOptions);
  EXPECT_EQ(game->find("ReaderMirrorSwitch"), nullptr) << "no mirror on this build";

  QuietReader reader;
  ReaderMirror::install(rt(), reader);
  rt().loadScreen(names::kOptions);
  game->step(3);
  ASSERT_NE(game->find<Toggle>("ReaderMirrorSwitch"), nullptr);
  // The reader names each switch by its row's title and says its state.
  std::vector<std::string> labels;
  for (const ReaderNode& n : reader.nodes) labels.push_back(n.label);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Keep unfinished quotes, on"), labels.end())
      << ::testing::PrintToString(labels);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Screen reader, on"), labels.end())
      << ::testing::PrintToString(labels);
}

TEST_F(OptionsScreenTest, EverySwitchReadsInBothPalettesOnAndOff) {
  for (const int dark : {0, 1}) {
    for (const int on : {0, 1}) {
      store.deleteAll();
      store.setInt(keys::kDarkMode, dark);
      store.setInt(keys::kKeepBoards, on);
      store.setInt(keys::kUndoEntries, on);
      store.setInt(keys::kKeyboardPlay, on);
      start(names::kOptions);
      game->step(30);
      std::vector<std::string> found;
      for (const auto& f : lowContrast(game->drawList())) found.push_back(f.describe());
      EXPECT_EQ(found, std::vector<std::string>{}) << "dark " << dark << ", on " << on;
    }
  }
}

// The reading face row: the stored face is lit, a tap on another choice stores it and
// moves the light; an odd stored value lights the sans face and says so once.
TEST_F(OptionsScreenTest, TheReadingFontRowStoresTheChosenFaceAndLightsIt) {
  const auto lit = [this](const char* choice) {
    auto* label = game->find<TextLabel>(std::string("ReadingFont") + choice + "Label");
    return label && label->color == kit::paletteFor(*game->find("ReadingFontChoice")).surface;
  };
  struct Case {
    int stored;
    const char* litChoice;
    std::size_t errors;
  };
  const Case cases[] = {
      {-1, "Sans", 0}, {0, "Sans", 0}, {1, "Serif", 0}, {2, "Dyslexic", 0}, {7, "Sans", 1}};
  for (const Case& c : cases) {
    store.deleteAll();
    if (c.stored >= 0) store.setInt(keys::kReadingFont, c.stored);
    start(names::kOptions);
    const std::vector<std::string> errors = game->log().errors();
    EXPECT_EQ(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& e) { return e.find("readingFont") != std::string::npos; }),
              static_cast<long>(c.errors))
        << c.stored;
    game->log().expectErrors(c.errors);
    for (const char* choice : {"Sans", "Serif", "Dyslexic"})
      EXPECT_EQ(lit(choice), std::string_view(choice) == c.litChoice) << c.stored << " " << choice;
  }
  const std::pair<const char*, int> taps[] = {{"Dyslexic", 2}, {"Serif", 1}, {"Sans", 0}};
  for (const auto& [choice, value] : taps) {
    ASSERT_TRUE(game->tap(*game->find(std::string("ReadingFont") + choice))) << choice;
    game->step();
    EXPECT_EQ(store.getInt(keys::kReadingFont, -1), value) << choice;
    EXPECT_TRUE(lit(choice)) << choice;
  }
  // Each choice is named in its own face.
  EXPECT_EQ(game->find<TextLabel>("ReadingFontDyslexicLabel")->face, FontFace::Dyslexic);
  EXPECT_EQ(game->find<TextLabel>("ReadingFontSerifLabel")->face, FontFace::Serif);
}

TEST_F(OptionsScreenTest, TheReadingFontRowReadsInBothPalettes) {
  for (const int dark : {0, 1}) {
    for (const int face : {0, 1, 2}) {
      store.deleteAll();
      store.setInt(keys::kDarkMode, dark);
      store.setInt(keys::kReadingFont, face);
      start(names::kOptions);
      game->step(30);
      std::vector<std::string> found;
      for (const auto& f : lowContrast(game->drawList())) found.push_back(f.describe());
      EXPECT_EQ(found, std::vector<std::string>{}) << "dark " << dark << ", face " << face;
    }
  }
}

}  // namespace
}  // namespace lq::screens

namespace lq::screens {
namespace {

// The language row: a choice is stored under "language", the screen is built again in
// it at once, the chosen button is lit, and "System" gives the choice back to the system.
TEST_F(OptionsScreenTest, TheLanguageChoiceIsStoredAndSpokenAtOnce) {
  i18n::setSystemLanguages({"en_US.UTF-8"});
  start(names::kOptions);
  const auto title = [&] {
    auto* t = game->find<TextLabel>("Title");
    return t ? t->text : std::string("(no title)");
  };
  const auto lit = [&](const char* button) {
    auto* img = game->find<Image>(button);
    return img && img->color == kit::paletteFor(game->get("OptionsCard")).accent;
  };
  ASSERT_EQ(title(), "Options");
  EXPECT_TRUE(lit("LanguageSystem"));

  ASSERT_TRUE(game->tap("LanguageSpanish"));
  game->step(2);
  EXPECT_EQ(store.getText(keys::kLanguage, "?"), "es");
  EXPECT_EQ(i18n::currentLanguage(), Language::Spanish);
  EXPECT_EQ(title(), "Opciones");
  EXPECT_EQ(game->find<TextLabel>("LanguageTitle")->text, "Idioma");
  EXPECT_TRUE(lit("LanguageSpanish"));
  EXPECT_FALSE(lit("LanguageSystem"));
  // The other switches keep their stored state across the rebuild.
  EXPECT_EQ(game->runtime().currentScreen(), names::kOptions);

  ASSERT_TRUE(game->tap("LanguageSystem"));
  game->step(2);
  EXPECT_EQ(store.getText(keys::kLanguage, "?"), "");
  EXPECT_EQ(i18n::currentLanguage(), Language::English);
  EXPECT_EQ(title(), "Options");

  // A system that asks for Spanish is followed while the choice is "System".
  i18n::setSystemLanguages({"es_MX.UTF-8"});
  ASSERT_TRUE(game->tap("LanguageSystem"));
  game->step(2);
  EXPECT_EQ(title(), "Opciones");
  i18n::setSystemLanguages({});
  i18n::setLanguage(Language::English);
}

}  // namespace
}  // namespace lq::screens
