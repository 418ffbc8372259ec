#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/headless/headless_game.h"

namespace lq::testing {

// A headless game on a screen the test builds. Any error line the test did not announce
// with log().expectErrors(n) fails it.
class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!game) return;
    for (const auto& e : game->log().unexpectedErrors()) ADD_FAILURE() << "error line: " << e;
    // End the game before the test's own members go: components may still reach them.
    game.reset();
  }

  // Registers the screens and starts on the first one given.
  void startWith(std::vector<std::pair<std::string, ScreenBuilder>> screens,
                 Prefs* store = nullptr) {
    ScreenList list;
    const std::string first = screens.front().first;
    for (auto& [name, b] : screens) list.add(name, std::move(b));
    game = std::make_unique<headless::HeadlessGame>(std::move(list), store);
    ASSERT_TRUE(game->start(first));
  }
  void startWith(ScreenBuilder b) { startWith({{"test", std::move(b)}}); }

  Runtime& rt() { return game->runtime(); }
  ScreenObject& root() { return *rt().screenRoot(); }

  std::unique_ptr<headless::HeadlessGame> game;
};

}  // namespace lq::testing
