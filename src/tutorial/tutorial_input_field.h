/*
 * Declares the controller of the exercises and the texts it shows. Its public pointers have to be
 * set before onCreate, which subscribes to the group's fields and notes missing ones just once.
 * After that, exercises start from LetterCompletionOne, from update or from the Wait methods.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/text_field.h"
#include "platform/text_label.h"
#include "platform/tr.h"

// The guided first puzzle: six small exercises on eight panels. It stores nothing.
namespace lq::tutorial {

// N_ only marks these texts for translation; they are translated by tr at the moment a label shows
// them.
inline constexpr const char* kPressTheSpace = N_("Press the space of the missing letter!");
inline constexpr const char* kSelectTheLetter = N_("Select the correct letter on the keyboard!");
inline constexpr const char* kNotLive = N_("The answer is not 'LIVE'. What else could it be?");
inline constexpr const char* kSameLetters =
    N_("This word has 3 missing letters, and they are all the same");
inline constexpr const char* kYipee = N_("Yippee!");

// The exercise controller.
class TutorialInputField : public ComponentOf<TutorialInputField> {
 public:
  TextField *One = nullptr, *two = nullptr, *three = nullptr, *four = nullptr, *five = nullptr;
  // The three fields of the last exercise. Typing in one also fills those whose object names share
  // its first letter.
  std::array<TextField*, 3> groupOne{};
  std::vector<TextField*> active;
  TextLabel *OneBody = nullptr, *twoBody = nullptr, *threeBody = nullptr, *fourBody = nullptr,
            *fiveBody = nullptr, *sixBody = nullptr;
  ScreenObject *OneFinished = nullptr, *twoFinished = nullptr, *threeFinished = nullptr,
               *fourFinished = nullptr, *fiveFinished = nullptr, *sixFinished = nullptr;
  TextLabel* instruction1 = nullptr;
  TextLabel* instrucAlt = nullptr;
  std::array<ScreenObject*, 8> panels{};
  ScreenObject* keyboard = nullptr;
  // Seconds between solving an exercise and the change of panel when LetterCompletionOne or update
  // starts it. The Wait methods take their own time instead.
  float i = 1.0f;

  void onCreate() override;
  void update(float dt) override;

  // Checks all six exercises and starts the completion of each one solved.
  void LetterCompletionOne();
  void updateOthersGroup2(const std::array<TextField*, 3>& fields, TextField& currentField,
                          ScreenObject* panel);
  void updateOthers(const std::string& temp);

  // These start an exercise without looking at its answer, but one that has already started is
  // still left alone.
  void oneWait(float seconds) { startExercise(0, seconds); }
  void twoWait(float seconds) { startExercise(1, seconds); }
  void threeWait(float seconds) { startExercise(2, seconds); }
  void fourWait(float seconds) { startExercise(3, seconds); }
  void fiveWait(float seconds) { startExercise(4, seconds); }
  void sixWait(float seconds) { startExercise(5, seconds); }

  // How many exercises have been completed (their panel has moved on).
  int exercisesDone() const;
  // True from the beginning of the wait, so it can be ahead of exercisesDone. The index must be 0
  // to 5, as it is not checked.
  bool exerciseStarted(int index) const { return started_[static_cast<std::size_t>(index)]; }

 private:
  // A view of one exercise, put together from the public members on each call, so it follows later
  // changes to them. from and to are indexes into panels.
  struct Exercise {
    TextField* field;
    const char* answer;
    TextLabel* body;
    ScreenObject* finished;
    std::size_t from, to;
  };
  Exercise exercise(int index) const;
  void startExercise(int index, float seconds);
  Sequence completeSingle(int index, float seconds);
  Sequence completeGroup(float seconds);
  void setField(TextField* f, std::string_view text);

  // Indexed by exercise, 0 to 5. missing_ is filled in onCreate, started_ is set before the wait
  // and done_ after it; no method clears them, so an exercise cannot be played twice on the same
  // component.
  std::array<bool, 6> started_{};
  std::array<bool, 6> done_{};
  std::array<bool, 6> missing_{};
};

}  // namespace lq::tutorial
