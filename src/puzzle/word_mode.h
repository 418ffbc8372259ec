#pragma once
#include <string>
#include <vector>

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/signal.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "platform/types.h"

// The word-by-word mode: the quote in small letters with every word that has a hidden
// letter left out, and those words one at a time in large letters, where only the right
// letter is taken. It keeps no score and saves nothing.
namespace lq::puzzle {

class keyboardHandler;

inline constexpr const char* kBuiltInWordQuote =
    "In Him, hope is never dead. In Him, love is never lost.";
// The built-in quote is the game's own line, and its author line says so.
inline constexpr const char* kBuiltInWordSource = "Lumenquill";

// The small quote and the large word.
class instantiateInputLevel2 : public ComponentOf<instantiateInputLevel2> {
 public:
  // Authored.
  ScreenObject* inputField = nullptr;   // small template, hidden after the layout
  ScreenObject* original = nullptr;     // large template, with its own audio source
  ScreenObject* parent = nullptr;       // receives the large fields
  ScreenObject* smallParent = nullptr;  // receives the small fields; `parent` when not set
  TextLabel* source = nullptr;
  std::string image = "field";  // background of an editable large field
  std::string correct = "keyLetter";
  std::string levFinish = "completed";
  keyboardHandler* keyboard = nullptr;  // types into the large field with focus
  // Letter colours: the small quote, the letters to type, the letters shown.
  Color smallTextColor = kWhite;
  Color activeTextColor{1, 1, 0, 1};
  Color fixedTextColor = kWhite;
  float largeWidth = 440;  // a long large word is drawn closer together to fit
  // A mark where each word still to solve stands in the small quote (none when empty);
  // the word being solved has its own colour.
  std::string gapSprite;
  Color gapColor{1, 1, 1, 0.3f};
  Color currentGapColor{1, 1, 0, 1};
  // Where the small quote may go, in the small container's parent; empty: not fitted.
  Rect smallArea;

  std::string quote, quoteWithNoSpace;
  std::u32string corText;
  std::u32string Redactedtext;
  std::vector<std::vector<TextField*>> listofArrayFields;
  std::vector<TextField*> fields;
  AudioSource* sound = nullptr;

  // Once, when the last hidden word is complete (at once when there is none).
  Signal<> onFinished;

  void Run();
  void createOriginalFields();
  void distroyOriginalFields();
  void hideWord(const std::vector<TextField*>& word);
  void showWord(const std::vector<TextField*>& word);
  TextField* instantiateDisabledField(std::size_t position, char32_t masked, char32_t shown);
  TextField* instantiateOriginalActiveField(const std::string& smallName);
  TextField* instantiateDisabledOriginalField(const std::string& smallName);

  char32_t MyValidate(char32_t typed, TextField& field);
  void updateOthers(TextField& current);
  void getHints();

  bool finished() const { return finished_; }
  // The words the quote was cut into, as masked (for tests and the picture of the end).
  const std::vector<std::u32string>& maskedWords() const { return maskedWords_; }
  void setMaskedWords(std::vector<std::u32string> words, std::vector<std::size_t> positions);

 private:
  void completeWord();
  // A copy of the large template named after its small field, placed in `parent`.
  TextField* copyLargeTemplate(const std::string& smallName);
  void focusNextEmpty(const TextField* after);
  void fitSmallQuote();
  void markGaps();
  bool effectsOn() const;

  std::vector<std::u32string> maskedWords_;
  std::vector<std::size_t> positions_;
  std::vector<ScreenObject*> gaps_;  // one per word of listofArrayFields
  bool propagating_ = false;
  bool finished_ = false;
};

// Prepares the quote and starts the mode when the screen is created.
class ContentLevel2 : public ComponentOf<ContentLevel2> {
 public:
  instantiateInputLevel2* instantiateInput = nullptr;  // authored
  std::string quote;                                   // upper-cased when made
  std::string sourceString;                            // authored

  ContentLevel2();
  ContentLevel2(const ContentLevel2&) = default;

  // Plays another quote in place of the built-in one (set before the screen is created).
  void setQuote(std::string_view text);

  void onCreate() override;
};

// Highlighting, on every large field: the fields of its letter while it has focus.
class onSelectLevel2 : public ComponentOf<onSelectLevel2> {
 public:
  instantiateInputLevel2* board = nullptr;  // found on the screen when not set
  std::string Selectimage = "fieldSelect";
  std::string defaultimage = "field";

  void onCreate() override;
  void focusGained();
  void focusLost();

 private:
  instantiateInputLevel2* findBoard();
};

}  // namespace lq::puzzle
