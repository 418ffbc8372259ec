#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/style.h"

namespace lq {

// Named triggers. Each trigger plays the theme's tween of that name on the object (scale,
// fade, offset); a trigger the theme does not know only records itself. Tests read which
// triggers were set.
class Animator : public ComponentOf<Animator> {
 public:
  static constexpr std::size_t kHistoryLimit = 64;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool wasTriggered(std::string_view name) const;
  const std::vector<std::string>& triggers() const { return history_; }
  void clearHistory() { history_.clear(); }
  bool playing() const { return playing_; }

  void update(float dt) override;

 private:
  std::vector<std::string> history_;
  Tween tween_;
  float elapsed_ = 0;
  bool playing_ = false;
};

}  // namespace lq
