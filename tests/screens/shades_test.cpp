// A panel's shade covers its whole screen: while it is up, no control of the screen under it
// takes a tap, on every screen and for every shade the screen carries.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/selectable.h"
#include "screens/game_screens_fixture.h"

namespace lq::screens {
namespace {

bool within(const ScreenObject* o, const ScreenObject& ancestor) {
  for (; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

void collect(ScreenObject& o, const std::function<void(ScreenObject&)>& each) {
  each(o);
  for (ScreenObject* c : o.children()) collect(*c, each);
}

class ShadesTest : public GameScreensTest {
 protected:
  // Every control outside `shade` that a tap reaches while the shade is up.
  std::vector<std::string> reachableUnder(ScreenObject& shade) {
    std::vector<std::string> out;
    collect(root(), [&](ScreenObject& o) {
      if (within(&o, shade) || !o.shownInHierarchy()) return;
      for (const auto& c : o.components()) {
        auto* s = dynamic_cast<Selectable*>(c.get());
        if (!s || !s->interactable()) continue;
        const Vec2 at = o.placement().centre;
        // Pages beside the one shown lie off the canvas, out of a finger's reach.
        if (std::abs(at.x) > kCanvasWidth / 2 || std::abs(at.y) > kCanvasHeight / 2) return;
        const ScreenObject* hit = rt().hitTest(at);
        if (!within(hit, shade)) out.push_back(o.name());
      }
    });
    return out;
  }
};

TEST_F(ShadesTest, NothingUnderAShadeTakesATap) {
  // The hub's normal view, with both of its prompts due.
  store.setInt("gameStage", 1);
  store.setInt("RateUsLoginCount", 7);
  store.setFloat("generalPops", 1.1f);
  int shades = 0;
  for (const std::string& name : gameScreens(shipped()).names()) {
    if (name == names::kPuzzle) continue;  // it needs a level; the completed panel is tested there
    start(name);
    game->step(3);
    std::vector<ScreenObject*> found;
    collect(root(), [&](ScreenObject& o) {
      auto* img = o.getComponent<Image>();
      if (img && img->sprite == sprite::kShade) found.push_back(&o);
    });
    // One shade at a time: of two panels up together the later one is on top.
    for (ScreenObject* shade : found) shade->setShown(false);
    for (ScreenObject* shade : found) {
      shade->setShown(true);
      game->step();
      if (shade->shownInHierarchy()) {
        ++shades;
        EXPECT_EQ(reachableUnder(*shade), std::vector<std::string>{})
            << name << ": under " << shade->name();
      }
      shade->setShown(false);
      game->step();
    }
    game.reset();
  }
  EXPECT_GE(shades, 6) << "the hub's prompts, the path screens' notices, the read panel";
}

}  // namespace
}  // namespace lq::screens
