#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lq {

class ScreenObject;

// Builds a screen's objects and components under its root. Components are created
// (onCreate) after the builder returns, in build order.
using ScreenBuilder = std::function<void(ScreenObject& root)>;

class ScreenList {
 public:
  void add(std::string name, ScreenBuilder build);
  const ScreenBuilder* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, ScreenBuilder, std::less<>> builders_;
};

}  // namespace lq
