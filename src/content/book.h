#pragma once
#include <filesystem>

#include "content/chapter.h"
#include "platform/language.h"

namespace lq::content {

// Where a language's book lives in the content folder: English is the folder itself, as it
// always was; another language is the folder named by its code beside the English files
// ("es/mind.json"), with the same file names.
std::filesystem::path bookFolder(const std::filesystem::path& contentDir, Language language);

// Marks every chapter of a loaded book as the language's (a chapter file does not say).
void markLanguage(Content& book, Language language);

// Puts `book`'s levels and language into `shown`, chapter by chapter, in place: whatever
// holds a chapter of `shown` (the screens do) reads the other book from then on. False, and
// nothing changed, when the books do not have the same chapters in the same order.
bool switchBook(Content& shown, const Content& book);

}  // namespace lq::content
