#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/component.h"

namespace lq {

// One element of the screen as a screen reader is given it.
struct ReaderNode {
  enum class Role { Word, Field, Letter, Button, Text, Dialog };
  int id = 0;  // what press() is told
  Role role = Role::Button;
  std::string label;
  bool disabled = false;
  int word = -1;     // fields and letters: the word they belong to (a Word node's id)
  std::string name;  // the object's name, for tests
  // Dialogs: the message under the title (`label`), and whether what lies under it is out
  // of reach while it is open.
  std::string description;
  bool modal = false;
  int dialog = -1;  // what is inside a dialog: the Dialog node's id
  friend bool operator==(const ReaderNode&, const ReaderNode&) = default;
};

// Marks a panel a screen reader is given as a dialog while it is shown: named by its title
// and described by its message (labels under it, by object name, read even while hidden:
// the completed card keeps its quote behind the closing figure). A modal one stands over the
// screen until answered, and what lies under it is out of reach.
class ReaderDialog : public ComponentOf<ReaderDialog> {
 public:
  ReaderDialog() = default;
  ReaderDialog(std::string titleLabel, std::string messageLabel, bool isModal = true)
      : title(std::move(titleLabel)), message(std::move(messageLabel)), modal(isModal) {}
  std::string title;
  std::string message;
  bool modal = true;
};

// Marks a label a screen reader reads as a line of its own where it is shown (an
// instruction, a notice); one that announces is also said aloud when it appears.
class ReaderText : public ComponentOf<ReaderText> {
 public:
  ReaderText() = default;
  explicit ReaderText(bool announces) : announce(announces) {}
  bool announce = false;
};

// Where a screen reader's view of the game goes: the web page mirrors it as elements
// beside the canvas, the headless backend records it. Presses come back by id.
class ReaderOutput {
 public:
  virtual ~ReaderOutput() = default;
  // The screen's elements, in reading order (whenever they change).
  virtual void show(std::string_view screen, const std::vector<ReaderNode>& nodes) = 0;
  // A short polite announcement (a live region).
  virtual void announce(std::string_view text) = 0;
};

}  // namespace lq
