/*
 * Joins a chapter key or level number to a fixed word to make names; the input is not checked.
 */
#include "screens/screen_names.h"

namespace lq::screens::names {

std::string chapterScreen(std::string_view chapterKey) {
  return std::string(chapterKey) + "Chapter";
}

std::string archiveScreen(std::string_view chapterKey) {
  return std::string(chapterKey) + "Archive";
}

std::string levelButton(int level) {
  return "Level_" + std::to_string(level);
}

}  // namespace lq::screens::names
