#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lq {

// One element of the screen as a screen reader is given it.
struct ReaderNode {
  enum class Role { Word, Field, Letter, Button, Text };
  int id = 0;  // what press() is told
  Role role = Role::Button;
  std::string label;
  bool disabled = false;
  int word = -1;     // fields and letters: the word they belong to (a Word node's id)
  std::string name;  // the object's name, for tests
  friend bool operator==(const ReaderNode&, const ReaderNode&) = default;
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
