#include "content/json_inspector.h"

#include <nlohmann/json.hpp>
#include <set>

namespace lq::content {

namespace {

using nlohmann::json;

constexpr std::size_t kMaxDuplicates = 100;

class Inspector : public nlohmann::json_sax<json> {
 public:
  explicit Inspector(JsonInspection& out) : out_(out) {}

  bool null() override { return value(); }
  bool boolean(bool) override { return value(); }
  bool number_integer(number_integer_t) override { return value(); }
  bool number_unsigned(number_unsigned_t) override { return value(); }
  bool number_float(number_float_t, const string_t&) override { return value(); }
  bool string(string_t&) override { return value(); }
  bool binary(binary_t&) override { return value(); }
  bool start_object(std::size_t) override {
    value();
    frames_.push_back(Frame{false, 0, {}, {}});
    return true;
  }
  bool key(string_t& k) override {
    Frame& f = frames_.back();
    if (!f.keys.insert(k).second && out_.duplicates.size() < kMaxDuplicates) {
      out_.duplicates.push_back({levelOfInnermostObject(), k});
    }
    f.key = k;
    return true;
  }
  bool end_object() override { return pop(); }
  bool start_array(std::size_t) override {
    value();
    frames_.push_back(Frame{true, 0, {}, {}});
    return true;
  }
  bool end_array() override { return pop(); }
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
    if (frames_.size() == 3 && frames_[0].key == "levels" && frames_[1].array) {
      return static_cast<int>(frames_[1].count);
    }
    return 0;
  }

  JsonInspection& out_;
  std::vector<Frame> frames_;
};

}  // namespace

JsonInspection inspectJson(std::string_view text) {
  JsonInspection out;
  Inspector inspector(out);
  json::sax_parse(text, &inspector);
  return out;
}

}  // namespace lq::content
