#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/reader.h"

namespace lq {
class Runtime;
class Selectable;
}  // namespace lq

namespace lq::screens {

// Gives a screen reader the screen: the board as words of fields (each with its place and
// its letter or "blank"), the keys and every other control a tap could press, kept in
// step with what is drawn, the open dialog with what is inside it, and the lines marked to
// be read; announces the screen, each letter placed, the solve and each notice shown. Off
// ("readerMirror" 0) it gives an empty screen. Presses come back through press().
class ReaderMirror : public ComponentOf<ReaderMirror> {
 public:
  explicit ReaderMirror(ReaderOutput* out = nullptr) : out_(out) {}
  static ReaderMirror& install(Runtime& rt, ReaderOutput& out);

  void update(float dt) override;
  // Where a description that is due gets made: in the frame (by default), or in a task
  // `later` runs after the frame is shown, so that a page's frame never waits for the
  // walk and the mirror's elements. Presses keep matching what the player was given.
  using Later = std::function<void(std::function<void()>)>;
  void describeLater(Later later) { later_ = std::move(later); }
  // A press of element `id` of the last screen given: as a tap on its control.
  void press(int id);
  const std::vector<ReaderNode>& nodes() const { return nodes_; }

 private:
  struct Target {
    Selectable* control = nullptr;
    std::weak_ptr<const void> life;
  };
  // A cheap mark of what the description reads, changing whenever it may read otherwise.
  std::uint64_t signature() const;
  // Whether what it reads may have changed since it was last described.
  bool due() const;
  void describeNow();
  // `notices`: the lines shown now that are said aloud when they appear.
  void describe(std::vector<ReaderNode>& nodes, std::vector<Target>& targets,
                std::vector<std::string>& notices) const;

  ReaderOutput* out_;
  std::vector<ReaderNode> nodes_;
  std::vector<Target> targets_;
  std::vector<std::string> notices_;
  std::string screen_;
  bool solved_ = false;
  bool described_ = false;
  std::uint64_t signature_ = 0;
  float sinceDescribed_ = 0;
  Later later_;
  bool waiting_ = false;  // a description is handed to later_ and not made yet
};

}  // namespace lq::screens
