#pragma once

namespace lq {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in [lo, hi). An empty range (hi <= lo) yields lo.
  virtual int range(int lo, int hi) = 0;
};

}  // namespace lq
