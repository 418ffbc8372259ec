#pragma once
#include <filesystem>
#include <string_view>

#include "content/chapter.h"
#include "content/content_folder.h"
#include "platform/language.h"

namespace lq::content {

// Where a language's book lives in the content folder: English is the folder itself, as it
// always was; another language is the folder named by its code beside the English files
// ("es/mind.json"), with the same file names.
std::filesystem::path bookFolder(const std::filesystem::path& contentDir, Language language);

// Marks every chapter of a loaded book as the language's (a chapter file does not say).
void markLanguage(Content& book, Language language);

// Loads and checks `language`'s book from the content folder (through `pack` when the
// book's files are what it was made from), its chapters marked as that language's. A book
// with problems, or none, is reported like any content folder.
ContentLoad loadBook(const std::filesystem::path& contentDir, Language language,
                     std::string_view pack = {});

// Exchanges `book`'s levels and language with `shown`'s, chapter by chapter, in place:
// whatever holds a chapter of `shown` (the screens do) reads the other book from then on,
// and each book is held once whichever is shown. False, and nothing changed, when the
// books do not have the same chapters in the same order.
bool exchangeBook(Content& shown, Content& book);

}  // namespace lq::content
