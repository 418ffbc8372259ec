/*
 * Components that work on text fields and labels wired in from outside: they compare entries with
 * answers, style a focused field and its linked ones, copy text between them, fill in answers with
 * a letter tally, and count button clicks. Several run on every update, so the focus styling and
 * the tally keep a marker (go, check) that stops finished work from being repeated.
 */
#include "puzzle/hand_tools.h"

#include <algorithm>

#include "platform/object.h"
#include "platform/platform.h"

namespace lq::puzzle {

namespace {
// Colours given in 0-255 steps count as full above full.
Color clampedColor(float r, float g, float b, float a) {
  auto c = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return {c(r), c(g), c(b), c(a)};
}
}  // namespace

// Counts matches from the front and stops at the first mismatch, null field or end of the shorter
// list: fields A, X, C against answers A, B, C give 1.
std::size_t matchingFields(const std::vector<TextField*>& fields,
                           const std::vector<std::string>& answers) {
  std::size_t i = 0;
  while (i < fields.size() && i < answers.size() && fields[i] && fields[i]->text() == answers[i]) {
    ++i;
  }
  return i;
}

void comparison::update(float) {
  inputAndQuoteCompare();
}

void comparison::inputAndQuoteCompare() {
  const std::size_t matched = matchingFields(theInputs, rightText);
  for (std::size_t i = 0; i < matched; ++i) platform().log.info("Working" + rightText[i]);
  // Success needs every field matched, so a list with more fields than answers cannot succeed,
  // while an empty one does at once. The lines below run again on each update for as long as the
  // board stays right.
  if (matched < theInputs.size()) return;
  platform().log.info("Success");
  if (successScreen) successScreen->setShown(true);
}

void focusedInputDesign::update(float) {
  if (!thisInputField) return;
  Log& log = platform().log;
  const bool focused = thisInputField->focused();
  // go holds the style last applied, 1 for unfocused and 2 for focused, so colours and log lines
  // change only when the focus does.
  if (focused && go == 1) {
    if (thisTextField) thisTextField->bold = true;
    if (underscroll) underscroll->color = {1, 1, 0, 1};
    log.info("selected worked");
    for (Image* under : thePossyUnder) {
      if (under) under->color = {1, 0, 0, 1};
    }
    log.info("Crew");
    log.info("Update Selected");
    go = 2;
  } else if (!focused && go == 2) {
    if (thisTextField) thisTextField->bold = false;
    if (underscroll) underscroll->color = kBlack;
    log.info("false selected Two");
    for (Image* under : thePossyUnder) {
      if (under) under->color = kBlack;
    }
    log.info("No Crew");
    log.info("false slected ONE");
    for (TextField* f : thePossy) log.info(f && f->focused() ? "did it?" : "it didnt");
    go = 1;
  }
}

void focusedInputDesign::wrote() {
  if (!thisInputField) return;
  // Copied before the loop, so a handler run by one setText cannot change what the remaining
  // fields receive.
  const std::string text = thisInputField->text();
  for (TextField* f : thePossy) {
    if (f && f != thisInputField) f->setText(text);
  }
}

void writeAndSelect::waiting() {
  for (TextField* f : thisInputField) {
    if (!f) continue;
    if (f->focused()) {
      f->selectionColor = clampedColor(255, 255, 255, 255);
      platform().log.info("Update Selected");
    } else {
      f->selectionColor = kClear;
      platform().log.info("false slected ONE2");
    }
  }
}

void writeAndSelect::PossyCrewSelected() {
  platform().log.info("Crew2");
  for (TextField* f : thePossy) {
    if (f) f->selectionColor = clampedColor(123, 123, 123, 123);
  }
}

void writeAndSelect::PossyNotSelected() {
  platform().log.info("No Crew2");
  for (TextField* f : thePossy) {
    if (f) f->selectionColor = clampedColor(123, 123, 123, 123);
  }
}

std::string letterTally(const std::array<int, 26>& counts) {
  std::string out;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // Five letters to a line: the break falls before F, K, P, U and Z, which leaves Z alone on the
    // sixth.
    if (i > 0) out += i % 5 == 0 ? "\n" : "   ";
    out += static_cast<char>('A' + i);
    out += '=';
    out += std::to_string(counts[i]);
  }
  return out;
}

void settingUp::update(float) {
  // Runs on every update, so other text put into these fields is replaced by the answer again.
  for (std::size_t i = 0; i < rightText.size() && i < theInputText.size(); ++i) {
    if (theInputText[i]) theInputText[i]->setText(rightText[i]);
  }
  // check carries over between updates, so an entry is tallied once and entries appended later are
  // still picked up.
  while (check < rightText.size()) {
    const std::string& entry = rightText[check];
    // Only a single byte A-Z counts; an accented capital takes two bytes in UTF-8 and is passed
    // over.
    if (entry.size() == 1 && entry[0] >= 'A' && entry[0] <= 'Z') {
      ++letterCounts[static_cast<std::size_t>(entry[0] - 'A')];
    }
    ++check;
  }
  if (text) text->text = letterTally(letterCounts);
}

void math::onCreate() {
  // The button is hooked up only here, so one assigned to add after creation does not count
  // clicks.
  if (add) add->onClick.add(lifetime(), [this] { addMath(); });
}

void math::addMath() {
  ++one;
  if (text) text->text = std::to_string(one);
}

}  // namespace lq::puzzle
