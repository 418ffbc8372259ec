/*
 * Registers the collections screens and builds the menu that leads to them. addCollectionScreens
 * files each builder in the list under a name; the button from addCollectionEntries and the cards
 * of buildCollectionsScreen later load screens by those same names. A card's target therefore has
 * to be registered too.
 */
#include <vector>

#include "platform/runtime.h"
#include "platform/tr.h"
#include "progress/chapters.h"
#include "screens/columns_window.h"
#include "screens/kit.h"
#include "screens/screen_names.h"
#include "screens/screens_builders.h"

namespace lq::screens {

namespace {

struct Entry {
  std::string_view name;
  const char* title;
  const char* line;
  std::string_view screen;
};

// Only screens that are registered get a card.
std::vector<Entry> entries() {
  // N_ only marks these texts for translation; buildCollectionsScreen looks them up with tr as it
  // makes the cards.
  return {{names::kArchiveEntry, N_("Archive"), N_("Reread the chapters you finished"),
           names::kArchive},
          {names::kBookmarksEntry, N_("Bookmarks"), N_("The quotes you kept"), names::kBookmarks},
          {names::kRemembranceEntry, N_("Remembrance"), N_("A daily count, with gifts"),
           names::kRemembrance}};
}

}  // namespace

void addCollectionScreens(ScreenList& list, const content::Content& content) {
  // The lambdas below hold this pointer, so the content must stay alive at the same address for as
  // long as a builder can run.
  const content::Content* c = &content;
  list.add(std::string(names::kCollections), buildCollectionsScreen);
  list.add(std::string(names::kArchive), buildArchiveShelf);
  // Every chapter has a reader, so a finished chapter whose file is missing still opens one.
  for (const Chapter& chapter : kChapters) {
    // Each lambda owns its copy of the key, and looks the chapter up when the reader is built, not
    // here.
    const std::string theme(chapter.key);
    list.add(names::archiveScreen(theme),
             [c, theme](ScreenObject& root) { buildArchiveReader(root, theme, c->find(theme)); });
  }
  list.add(std::string(names::kRemembrance), buildRemembranceScreen);
  list.add(std::string(names::kBookmarks),
           [c](ScreenObject& root) { buildBookmarksScreen(root, *c); });
}

void addCollectionEntries(ScreenObject& root, const Palette& p) {
  Button& b = kit::button(root, std::string(names::kCollectionsEntry), {0, -372, 140, 46},
                          tr("Collections"), p, kit::ButtonLook::Secondary, 15);
  Runtime* rt = &root.runtime();
  kit::onPress(b, [rt] { rt->loadScreen(names::kCollections); });
}

void buildCollectionsScreen(ScreenObject& root) {
  const Palette& p = kit::paletteFor(root);
  kit::backdrop(root, p);
  kit::topBar(root, p, tr("Collections"), std::string(names::kHub));
  kit::label(root, "Line", {0, 330, 420, 30}, tr("Reread, keep and remember"), 17, p.inkSoft);
  Runtime* rt = &root.runtime();
  float y = 220;
  for (const Entry& e : entries()) {
    Button& b =
        kit::card(root, std::string(e.name), {0, y, 400, 110}, tr(e.title), tr(e.line), p, 28);
    // The handler outlives the vector that entries() returned for this loop, so it captures its
    // own copy of the name.
    const std::string target(e.screen);
    kit::onPress(b, [rt, target] { rt->loadScreen(target); });
    // Cards stand at 220, 80 and -60: a step of 140 less the height of 110 leaves 30 between them.
    y -= 140;
  }
  // Sideways and on wide windows: the first card under the line, the others beside them.
  arrangeUnderTopBar(root, {{"Line", names::kArchiveEntry}},
                     {{names::kBookmarksEntry, names::kRemembranceEntry}});
}

}  // namespace lq::screens
