// Playing with keys alone on the real screens, headless: Tab reaches each control on the
// way from the hub to a level, Enter presses it, letters fill the board; the screen
// reader's view follows the board and says the solve.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/game_fixture.h"
#include "platform/key_navigator.h"
#include "platform/reader.h"
#include "progress/pref_keys.h"
#include "screens/reader_mirror.h"

namespace lq::app {
namespace {

class RecordingReader : public ReaderOutput {
 public:
  void show(std::string_view screen, const std::vector<ReaderNode>& n) override {
    shown = std::string(screen);
    nodes = n;
  }
  void announce(std::string_view text) override { said.emplace_back(text); }
  std::string shown;
  std::vector<ReaderNode> nodes;
  std::vector<std::string> said;
};

class KeyboardPlay : public testing::GameTest {
 protected:
  void key(KeyEvent::Key k, bool shift = false) {
    game->key({k, 0, shift});
    game->step();
  }
  KeyNavigator& navigator() { return *game->find<KeyNavigator>("KeyNavigator"); }
  // Tab until the ring is on `name`, then Enter.
  void pressByKeys(const std::string& name) {
    for (int i = 0; i < 80; ++i) {
      const Selectable* s = navigator().reached();
      if (s && s->owner().name() == name) {
        EXPECT_TRUE(navigator().ringShown());
        key(KeyEvent::Key::Enter);
        return;
      }
      key(KeyEvent::Key::Tab);
    }
    ADD_FAILURE() << "Tab never reached " << name << " on " << rt().currentScreen();
  }
  void waitFor(std::string_view screen) { waitForScreen(screen); }
};

TEST_F(KeyboardPlay, ALevelFromTheHubWithKeysAlone) {
  store.setInt(keys::kGameStage, 1);
  store.setText(keys::kBeginLock, "unlocked");
  start(screens::names::kHub);
  RecordingReader reader;
  screens::ReaderMirror::install(rt(), reader);
  pressByKeys("DawnPath");
  waitFor(screens::names::kDawnPath);
  for (int i = 0; i < 30; ++i) game->step();
  pressByKeys("OpenBeginButton");
  waitFor(screens::names::chapterScreen("begin"));
  for (int i = 0; i < 30; ++i) game->step();
  pressByKeys(screens::names::levelButton(1));
  waitFor(screens::names::kPuzzle);
  game->step();

  // The reader is given every field of the board, by word and place.
  std::size_t fields = 0;
  for (const ReaderNode& n : reader.nodes) {
    if (n.role == ReaderNode::Role::Field) {
      ++fields;
      EXPECT_NE(n.label.find(": blank"), std::string::npos) << n.label;
    }
  }
  std::size_t hidden = 0;
  for (puzzle::keyboardStop* f : board().liveFields()) hidden += f->editable() ? 1 : 0;
  EXPECT_EQ(fields, hidden);

  // A letter with nothing focused goes to the first empty hidden field.
  ASSERT_EQ(rt().focus().selected(), nullptr);
  puzzle::keyboardStop* first = emptyField();
  game->key({KeyEvent::Key::Letter, static_cast<char32_t>(first->owner().name()[1])});
  game->step();
  EXPECT_EQ(first->text(), first->owner().name().substr(1, 1));
  // Then the arrows find the empty fields and letters fill them.
  for (int guard = 0; guard < 600 && !board().solved(); ++guard) {
    auto* f = dynamic_cast<puzzle::keyboardStop*>(rt().focus().selected());
    if (!f || !f->text().empty()) {
      key(KeyEvent::Key::Right);
      continue;
    }
    game->key({KeyEvent::Key::Letter, static_cast<char32_t>(f->owner().name()[1])});
    game->step();
  }
  EXPECT_TRUE(board().solved());
  game->step();
  EXPECT_EQ(reader.said.back(), "Quote restored");
}

// The reader's node of that object, or null.
const ReaderNode* nodeNamed(const RecordingReader& r, std::string_view name) {
  for (const ReaderNode& n : r.nodes) {
    if (n.name == name) return &n;
  }
  return nullptr;
}

const ReaderNode* openDialog(const RecordingReader& r) {
  for (const ReaderNode& n : r.nodes) {
    if (n.role == ReaderNode::Role::Dialog) return &n;
  }
  return nullptr;
}

// A panel over the screen reaches the reader as a dialog named by its title and described
// by its message, holding every control in reach; closed, it is gone. A notice shown is said.
TEST_F(KeyboardPlay, PanelsReachTheReaderAsDialogsAndNoticesAreSaid) {
  store.setText(keys::kBeginLevel, "1");
  store.setText(keys::kBeginLock, "unlocked");
  start(screens::names::chapterScreen("begin"));
  RecordingReader reader;
  auto& mirror = screens::ReaderMirror::install(rt(), reader);
  for (int i = 0; i < 30; ++i) game->step();
  EXPECT_EQ(openDialog(reader), nullptr);

  const ReaderNode* level = nodeNamed(reader, screens::names::levelButton(1));
  ASSERT_NE(level, nullptr);
  mirror.press(level->id);
  for (int i = 0; i < 10; ++i) game->step();
  const ReaderNode* dialog = openDialog(reader);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->label, "Level 1");
  EXPECT_TRUE(dialog->modal);
  EXPECT_NE(dialog->description.find("IN THE BEGINNING"), std::string::npos) << dialog->description;
  std::vector<std::string> inside;
  for (const ReaderNode& n : reader.nodes) {
    if (n.role != ReaderNode::Role::Button) continue;
    EXPECT_EQ(n.dialog, dialog->id) << n.name << " is out of the dialog";
    inside.push_back(n.label);
  }
  EXPECT_EQ(inside, (std::vector<std::string>{"Bookmark", "Close"}));

  mirror.press(nodeNamed(reader, "Save")->id);
  for (int i = 0; i < 3; ++i) game->step();
  EXPECT_EQ(reader.said.back(), "Saved to your bookmarks");
  mirror.press(nodeNamed(reader, screens::names::kClose)->id);
  for (int i = 0; i < 10; ++i) game->step();
  EXPECT_EQ(openDialog(reader), nullptr);
  EXPECT_NE(nodeNamed(reader, screens::names::levelButton(1)), nullptr);
}

// Described after the frame (as a page asks): nothing reaches the reader in the frame, one
// task at a time waits, presses match what was given, and a task left when the game is
// gone does nothing.
TEST_F(KeyboardPlay, TheReaderCanBeDescribedAfterTheFrame) {
  store.setText(keys::kBeginLevel, "1");
  store.setText(keys::kBeginLock, "unlocked");
  start(screens::names::chapterScreen("begin"));
  RecordingReader reader;
  auto& mirror = screens::ReaderMirror::install(rt(), reader);
  std::vector<std::function<void()>> later;
  mirror.describeLater([&later](std::function<void()> fn) { later.push_back(std::move(fn)); });
  const auto runLater = [&later] {
    for (const auto& fn : std::exchange(later, {})) fn();
  };
  for (int i = 0; i < 30; ++i) game->step();
  EXPECT_TRUE(reader.nodes.empty());
  EXPECT_EQ(later.size(), 1u);
  runLater();
  const ReaderNode* level = nodeNamed(reader, screens::names::levelButton(1));
  ASSERT_NE(level, nullptr);

  mirror.press(level->id);
  for (int i = 0; i < 10; ++i) {
    game->step();
    runLater();
  }
  const ReaderNode* dialog = openDialog(reader);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->label, "Level 1");

  mirror.press(nodeNamed(reader, screens::names::kClose)->id);
  game->step();
  ASSERT_EQ(later.size(), 1u);
  game.reset();
  runLater();
  EXPECT_NE(openDialog(reader), nullptr) << "nothing was described after the game was gone";
}

TEST_F(KeyboardPlay, SwitchedOffTabDoesNothingAndNoRingIsDrawn) {
  store.setInt(keys::kKeyboardPlay, 0);
  start(screens::names::kHub);
  key(KeyEvent::Key::Tab);
  EXPECT_EQ(navigator().reached(), nullptr);
  EXPECT_FALSE(navigator().ringShown());
}

}  // namespace
}  // namespace lq::app
