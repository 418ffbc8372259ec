#pragma once
#include <deque>
#include <initializer_list>
#include <vector>

#include "platform/random.h"

namespace lq::puzzle::testing {

// Hands out the scripted values in order, then `fallback` forever (lo when unset).
class ScriptedRandom : public Random {
 public:
  ScriptedRandom(std::initializer_list<int> values = {}, int fallback = -1)
      : values_(values), fallback_(fallback) {}
  explicit ScriptedRandom(const std::vector<int>& values, int fallback = -1)
      : values_(values.begin(), values.end()), fallback_(fallback) {}
  int range(int lo, int /*hi*/) override {
    ++calls;
    if (!values_.empty()) {
      const int v = values_.front();
      values_.pop_front();
      return v;
    }
    return fallback_ < 0 ? lo : fallback_;
  }
  int calls = 0;

 private:
  std::deque<int> values_;
  int fallback_;
};

}  // namespace lq::puzzle::testing
