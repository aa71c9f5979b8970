#pragma once

namespace eng {

// The one shared uniform generator.
class Random {
 public:
  virtual ~Random() = default;
  // Uniform integer in [low, high); low when the range is empty.
  virtual int Range(int low, int high) = 0;
};

}  // namespace eng
