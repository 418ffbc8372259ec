/*
 * Parses a JSON text in one pass over nlohmann's SAX events and notes repeated keys, which the
 * finished document could no longer show. A stack of frames follows the open objects and arrays,
 * so that a repeated key can be tied to the level it stands in. Values and keys go to that
 * bookkeeping first and then, if the caller wants a document, to the library's own builder.
 * inspectJson runs the parse and returns the notes.
 */
#include "content/json_inspector.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

namespace lq::content {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxDuplicates = 100;

// Watches the parse for what it does not report and, when asked, builds the document in the
// same pass (one parse instead of two keeps start-up short).
class Inspector : public nlohmann::json_sax<json> {
 public:
  Inspector(JsonInspection& out, json* doc) : out_(out) {
    if (doc) dom_.emplace(*doc, false);
  }

  bool null() override { return value() && (!dom_ || dom_->null()); }
  bool boolean(bool b) override { return value() && (!dom_ || dom_->boolean(b)); }
  bool number_integer(number_integer_t n) override {
    return value() && (!dom_ || dom_->number_integer(n));
  }
  bool number_unsigned(number_unsigned_t n) override {
    return value() && (!dom_ || dom_->number_unsigned(n));
  }
  bool number_float(number_float_t n, const string_t& s) override {
    return value() && (!dom_ || dom_->number_float(n, s));
  }
  bool string(string_t& s) override { return value() && (!dom_ || dom_->string(s)); }
  bool binary(binary_t& b) override { return value() && (!dom_ || dom_->binary(b)); }
  bool start_object(std::size_t n) override {
    // Counted before the push, while the enclosing array is still on top.
    value();
    frames_.push_back(Frame{false, 0, {}, {}});
    return !dom_ || dom_->start_object(n);
  }
  bool key(string_t& k) override {
    Frame& f = frames_.back();
    // insert reports false for a key this object already has; each further repeat is noted too, up
    // to the cap, so a bad file cannot grow the list without end.
    if (!f.keys.insert(k).second && out_.duplicates.size() < kMaxDuplicates) {
      out_.duplicates.push_back({levelOfInnermostObject(), k});
    }
    f.key = k;
    return !dom_ || dom_->key(k);
  }
  bool end_object() override { return pop() && (!dom_ || dom_->end_object()); }
  bool start_array(std::size_t n) override {
    value();
    frames_.push_back(Frame{true, 0, {}, {}});
    return !dom_ || dom_->start_array(n);
  }
  bool end_array() override { return pop() && (!dom_ || dom_->end_array()); }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::detail::exception& ex) override {
    std::string m = ex.what();
    // "[json.exception.parse_error.101] parse error at line 3, column 9: ..." -> from "line".
    const std::size_t at = m.find("at line");
    if (at != std::string::npos) m.erase(0, at + 3);
    constexpr std::size_t kMaxLength = 200;
    if (m.size() > kMaxLength) m = m.substr(0, kMaxLength) + "...";
    out_.syntaxError = m.empty() ? std::string("syntax error") : m;
    return false;
  }

 private:
  struct Frame {
    bool array;
    std::size_t count;  // elements begun so far, for an array
    std::set<std::string> keys;
    std::string key;  // the key being read, for an object
  };

  bool value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
    return true;
  }
  bool pop() {
    frames_.pop_back();
    return true;
  }
  // A level object sits at {"levels": [ here ]}.
  int levelOfInnermostObject() const {
    // Frame 0 is the root, frame 1 its levels array, frame 2 the level. start_object has already
    // counted the level, so the first gives 1. A repeat anywhere else, even in an object nested in
    // a level, gives 0.
    if (frames_.size() == 3 && frames_[0].key == "levels" && frames_[1].array) {
      return static_cast<int>(frames_[1].count);
    }
    return 0;
  }

  JsonInspection& out_;
  std::vector<Frame> frames_;
  std::optional<nlohmann::detail::json_sax_dom_parser<json>> dom_;
};

}  // namespace

JsonInspection inspectJson(std::string_view text, json* doc) {
  JsonInspection out;
  Inspector inspector(out, doc);
  const bool parsed = json::sax_parse(text, &inspector);
  // After an error the document may be half built, and parse_error is not passed on to dom_, so it
  // is marked discarded here.
  if (doc && (!parsed || !out.syntaxError.empty())) *doc = json(json::value_t::discarded);
  return out;
}

}  // namespace lq::content
