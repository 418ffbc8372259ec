#include "screens/reader_mirror.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/key_navigator.h"
#include "platform/platform.h"
#include "platform/runtime.h"
#include "platform/text_label.h"
#include "platform/toggle.h"
#include "platform/tr.h"
#include "platform/utf8.h"
#include "progress/pref_keys.h"
#include "puzzle/board.h"
#include "puzzle/field_name.h"
#include "puzzle/puzzle_screen.h"
#include "screens/reader_names.h"
#include "screens/screen_names.h"

namespace lq::screens {

namespace {

// A label's text as it reads: markup out, lines run on, no space at either end or twice.
std::string plain(std::string_view text) {
  std::string out;
  bool inTag = false;
  for (char c : text) {
    if (c == '<') inTag = true;
    const bool space = c == '\n' || c == ' ';
    if (!inTag && !(space && (out.empty() || out.back() == ' '))) out.push_back(space ? ' ' : c);
    if (c == '>') inTag = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string plainLabel(const ScreenObject& o) {
  const auto* label = o.getComponentInChildren<TextLabel>();
  return controlName(o.name(), label ? plain(label->text) : std::string());
}

// The text of a dialog's label, by object name, shown or not.
std::string dialogText(const ScreenObject& dialog, const std::string& object) {
  const ScreenObject* o = object.empty() ? nullptr : dialog.find(object);
  const auto* label = o ? o->getComponent<TextLabel>() : nullptr;
  return label ? plain(label->text) : std::string();
}

// Walks the shown objects under `o`, in drawing order (every frame: nothing is copied).
template <class F>
void eachShown(const ScreenObject& o, const F& visit) {
  for (const auto& c : o.ownedChildren()) {
    if (c->destroyed() || !c->shownSelf()) continue;
    visit(*c);
    eachShown(*c, visit);
  }
}

// What the player sees, in drawing order: the screen, then what stays on top of every
// screen (a full-screen advert).
template <class F>
void eachShownOnScreen(Runtime& rt, const F& visit) {
  if (ScreenObject* root = rt.screenRoot()) eachShown(*root, visit);
  for (const auto& top : rt.world().ownedChildren()) {
    if (top->destroyed() || !top->staysOnTop() || !top->shownSelf()) continue;
    visit(*top);
    eachShown(*top, visit);
  }
}

// The dialog the player meets now: the modal one drawn last, else the last other one.
const ScreenObject* openDialog(Runtime& rt) {
  const ScreenObject* found = nullptr;
  bool modal = false;
  eachShownOnScreen(rt, [&](const ScreenObject& o) {
    const auto* d = o.getComponent<ReaderDialog>();
    if (d && (d->modal || !modal)) {
      found = &o;
      modal = d->modal;
    }
  });
  return found;
}

bool inside(const ScreenObject& o, const ScreenObject* ancestor) {
  for (const ScreenObject* at = &o; ancestor && at; at = at->parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

// Labels that show a count or the quote's reference, by object name, and what they count.
const std::vector<std::pair<std::string, std::string>>& countLabels() {
  static const std::vector<std::pair<std::string, std::string>> labels = {
      {puzzle::names::kCoins, "Coins"},
      {"CoinsText", "Coins"},
      {std::string(names::kHintCount), "Hints"},
      {puzzle::names::kSource, "Reference"},
  };
  return labels;
}

// Word number of every position of the board's text: runs of spaces end a word.
std::vector<int> wordsOf(const std::u32string& text) {
  std::vector<int> words(text.size(), -1);
  int word = -1;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ') {
      inWord = false;
      continue;
    }
    if (!inWord) ++word;
    inWord = true;
    words[i] = word;
  }
  return words;
}

// How long the description is kept while its mark stays the same: motion is left out of
// the mark (something moves in most frames while the game animates), so what a move
// covers or uncovers is read when the description is taken again.
constexpr float kRefreshSeconds = 0.25f;

// FNV-1a, over the mark's parts as they come.
struct Mark {
  std::uint64_t h = 14695981039346656037ull;
  void add(std::string_view bytes) {
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    add(bytes.size());
  }
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
  }
};

}  // namespace

ReaderMirror& ReaderMirror::install(Runtime& rt, ReaderOutput& out) {
  ScreenObject& o = rt.world().addChild("ReaderMirror");
  o.keepAcrossLoads();
  return o.addComponent<ReaderMirror>(&out);
}

void ReaderMirror::describe(std::vector<ReaderNode>& nodes, std::vector<Target>& targets,
                            std::vector<std::string>& notices) const {
  Runtime& rt = runtime();
  auto add = [&](ReaderNode n, Selectable* control) {
    n.id = static_cast<int>(nodes.size());
    nodes.push_back(std::move(n));
    targets.push_back(
        {control, control ? control->lifetime().watch() : std::weak_ptr<const void>{}});
    return nodes.back().id;
  };
  ScreenObject* root = rt.screenRoot();
  auto* board = root ? root->getComponentInChildren<puzzle::instantiateInputField>() : nullptr;
  if (board && board->solved()) {
    // The completed card: the quote as restored (its letters move into the closing
    // figure, so the board's words are no longer words).
    ReaderNode n;
    n.role = ReaderNode::Role::Text;
    n.label = utf8::encode(board->corText);
    n.name = puzzle::names::kBoard;
    add(std::move(n), nullptr);
  } else if (board && board->owner().shownInHierarchy() && !board->fields.empty()) {
    const std::vector<int> words = wordsOf(board->corText);
    const int wordCount = words.empty() ? 0 : *std::max_element(words.begin(), words.end()) + 1;
    std::vector<std::vector<puzzle::keyboardStop*>> byWord(static_cast<std::size_t>(wordCount));
    for (puzzle::keyboardStop* f : board->liveFields()) {
      const auto at = puzzle::positionNumber(f->owner().name());
      if (!at || *at < 0 || static_cast<std::size_t>(*at) >= words.size()) continue;
      const int w = words[static_cast<std::size_t>(*at)];
      if (w >= 0) byWord[static_cast<std::size_t>(w)].push_back(f);
    }
    for (int w = 0; w < wordCount; ++w) {
      const auto& fields = byWord[static_cast<std::size_t>(w)];
      std::string whole, spelled;
      bool complete = true;
      for (const puzzle::keyboardStop* f : fields) {
        const std::string shown = f->text().empty() ? "blank" : f->text();
        if (f->text().empty()) complete = false;
        whole += f->text();
        spelled += (spelled.empty() ? "" : " ") + shown;
      }
      const std::string prefix = trf("Word {} of {}: ", w + 1, wordCount);
      ReaderNode word;
      word.role = ReaderNode::Role::Word;
      word.label = prefix + (complete ? whole : spelled);
      const int group = add(std::move(word), nullptr);
      for (std::size_t i = 0; i < fields.size(); ++i) {
        puzzle::keyboardStop* f = fields[i];
        const std::string shown = f->text().empty() ? "blank" : f->text();
        ReaderNode n;
        n.role = f->editable() ? ReaderNode::Role::Field : ReaderNode::Role::Letter;
        n.label = trf("Word {}, letter {}: {}", w + 1, i + 1, shown);
        n.word = group;
        n.name = f->owner().name();
        add(std::move(n), f->editable() ? f : nullptr);
      }
    }
  }
  // The dialog open now, with what is inside it.
  const ScreenObject* dialog = openDialog(rt);
  int dialogId = -1;
  auto within = [&](const ScreenObject& o) { return inside(o, dialog) ? dialogId : -1; };
  if (dialog) {
    const auto& d = *dialog->getComponent<ReaderDialog>();
    ReaderNode n;
    n.role = ReaderNode::Role::Dialog;
    n.label = dialogTitle(dialog->name(), dialogText(*dialog, d.title));
    n.description = dialogText(*dialog, d.message);
    n.modal = d.modal;
    n.name = dialog->name();
    dialogId = add(std::move(n), nullptr);
  }
  // The lines to read where they are shown: instructions and notices.
  eachShownOnScreen(rt, [&](const ScreenObject& o) {
    const auto* label = o.getComponent<TextLabel>();
    const auto* text = o.getComponent<ReaderText>();
    if (!label || !text) return;
    ReaderNode n;
    n.role = ReaderNode::Role::Text;
    n.label = plain(label->text);
    if (n.label.empty()) return;
    if (text->announce) notices.push_back(n.label);
    n.name = o.name();
    n.dialog = within(o);
    add(std::move(n), nullptr);
  });
  // The counts and the quote's reference, read as they are shown.
  if (root) {
    for (const auto& [object, what] : countLabels()) {
      const ScreenObject* o = root->find(object);
      const auto* label = o ? o->getComponent<TextLabel>() : nullptr;
      if (!label || !o->shownInHierarchy() || label->text.empty()) continue;
      ReaderNode n;
      n.role = ReaderNode::Role::Text;
      n.label = what + ": " + label->text;
      n.name = o->name();
      n.dialog = within(*o);
      add(std::move(n), nullptr);
    }
  }
  const std::vector<puzzle::keyboardStop*> boardFields =
      board ? board->liveFields() : std::vector<puzzle::keyboardStop*>{};
  for (Selectable* s : reachableControls(rt)) {
    ReaderNode n;
    n.role = ReaderNode::Role::Button;
    if (auto* field = dynamic_cast<TextField*>(s)) {
      // The board's fields are given above, by word and place; any other (an exercise's,
      // a word's) by its letter.
      if (std::find(boardFields.begin(), boardFields.end(), s) != boardFields.end()) continue;
      n.role = ReaderNode::Role::Field;
      n.label = missingLetter(field->text());
    } else {
      n.label = plainLabel(s->owner());
    }
    n.name = s->owner().name();
    n.dialog = within(s->owner());
    if (auto* t = dynamic_cast<Toggle*>(s)) n.label += t->isOn() ? ", on" : ", off";
    add(std::move(n), s);
  }
}

std::uint64_t ReaderMirror::signature() const {
  Runtime& rt = runtime();
  Mark mark;
  mark.add(rt.treeVersion());
  // One look at each shown object's parts: its text, a control's state, a board's solve.
  eachShownOnScreen(rt, [&](const ScreenObject& o) {
    for (const auto& c : o.components()) {
      if (const auto* label = dynamic_cast<const TextLabel*>(c.get())) {
        mark.add(label->text);
      } else if (const auto* s = dynamic_cast<const Selectable*>(c.get())) {
        mark.add(s->interactable() ? 1u : 2u);
        if (const auto* f = dynamic_cast<const TextField*>(s)) {
          mark.add(f->text());
        } else if (const auto* t = dynamic_cast<const Toggle*>(s)) {
          mark.add(t->isOn() ? 3u : 4u);
        }
      } else if (const auto* b = dynamic_cast<const puzzle::instantiateInputField*>(c.get())) {
        mark.add(b->solved() ? 5u : 6u);
      }
    }
  });
  return mark.h;
}

bool ReaderMirror::due() const {
  const bool on = platform().prefs.getInt(keys::kReaderMirror, 1) != 0;
  const std::uint64_t mark = on ? signature() : 0;
  return !described_ || runtime().currentScreen() != screen_ || mark != signature_ ||
         sinceDescribed_ >= kRefreshSeconds;
}

void ReaderMirror::update(float dt) {
  if (!out_) return;
  // Described again only when what it reads may have changed (and now and then, for what
  // motion changed): the walk and the comparison cost a frame's share otherwise.
  sinceDescribed_ += dt;
  if (waiting_ || !due()) return;
  if (!later_) {
    describeNow();
    return;
  }
  waiting_ = true;
  later_([this, life = lifetime().watch()] {
    if (life.expired()) return;
    waiting_ = false;
    if (due()) describeNow();
  });
}

void ReaderMirror::describeNow() {
  const bool on = platform().prefs.getInt(keys::kReaderMirror, 1) != 0;
  const std::string& screen = runtime().currentScreen();
  const bool newScreen = screen != screen_;
  described_ = true;
  signature_ = on ? signature() : 0;
  sinceDescribed_ = 0;
  std::vector<ReaderNode> nodes;
  std::vector<Target> targets;
  std::vector<std::string> notices;
  if (on) describe(nodes, targets, notices);
  if (!newScreen && nodes == nodes_) return;
  ScreenObject* root = runtime().screenRoot();
  auto* board = root ? root->getComponentInChildren<puzzle::instantiateInputField>() : nullptr;
  const bool solved = board && board->solved();
  // What changed on a board is said aloud: the word a letter went into, then the solve
  // (after which the closing animation may move letters: nothing more is said).
  if (!newScreen && !solved) {
    for (std::size_t i = 0; i < nodes.size() && i < nodes_.size(); ++i) {
      if (nodes[i].role == ReaderNode::Role::Word && nodes[i].label != nodes_[i].label) {
        out_->announce(nodes[i].label);
        break;
      }
    }
  }
  if (solved && !solved_) out_->announce(tr("Quote restored"));
  solved_ = solved;
  const std::string title = screenTitle(screen);
  if (newScreen) out_->announce(title);
  // A notice is said as it appears; a new screen's own are read with it.
  for (const std::string& notice : notices) {
    if (!newScreen && std::find(notices_.begin(), notices_.end(), notice) == notices_.end()) {
      out_->announce(notice);
    }
  }
  notices_ = std::move(notices);
  screen_ = screen;
  nodes_ = std::move(nodes);
  targets_ = std::move(targets);
  out_->show(title, nodes_);
}

void ReaderMirror::press(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= targets_.size()) return;
  const Target& t = targets_[static_cast<std::size_t>(id)];
  if (t.life.expired() || !t.control || !t.control->interactable()) return;
  if (auto* b = dynamic_cast<Button*>(t.control)) {
    b->activate();
  } else if (auto* g = dynamic_cast<Toggle*>(t.control)) {
    g->onTap(PointerEvent{});
  } else if (auto* f = dynamic_cast<TextField*>(t.control)) {
    f->activateForTyping();
    f->select();
  }
}

}  // namespace lq::screens
