#pragma once
#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/text_label.h"

namespace lq::puzzle {

// The hint stock: three counters loaded when the game starts, shown, and stored when the
// stock ends. One per run: it lives on the object named "gameStuff", which survives
// screen loads; a later copy removes itself.
class UserPrefs : public ComponentOf<UserPrefs> {
 public:
  std::int32_t hint = kStartingStock;
  std::int32_t keyboardhint = kStartingStock;
  std::int32_t specifichint = kStartingStock;
  TextLabel* hintText = nullptr;
  TextLabel* keyboardHintText = nullptr;
  TextLabel* specificHintText = nullptr;

  static constexpr std::int32_t kStartingStock = 3;
  static constexpr std::string_view kObjectName = "gameStuff";

  void onCreate() override;
  void onDestroy() override;

  bool isTheStock() const { return kept_; }

 private:
  bool kept_ = false;
};

}  // namespace lq::puzzle
