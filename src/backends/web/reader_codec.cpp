/*
 * Turns a screen's name and its nodes into one JSON text for the page, with one object per node in
 * the order given.
 */
#include "backends/web/reader_codec.h"

#include <nlohmann/json.hpp>

namespace lq::web {

namespace {
const char* roleName(ReaderNode::Role r) {
  switch (r) {
    case ReaderNode::Role::Word:
      return "word";
    case ReaderNode::Role::Field:
      return "field";
    case ReaderNode::Role::Letter:
      return "letter";
    case ReaderNode::Role::Text:
      return "text";
    case ReaderNode::Role::Button:
      return "button";
    case ReaderNode::Role::Dialog:
      return "dialog";
  }
  // Reached only by a value outside the listed roles. The switch has no default, so compilers can
  // warn about a role added without a name.
  return "button";
}
}  // namespace

std::string readerJson(std::string_view screen, const std::vector<ReaderNode>& nodes) {
  nlohmann::json out;
  out["screen"] = std::string(screen);
  nlohmann::json list = nlohmann::json::array();
  for (const ReaderNode& n : nodes) {
    list.push_back({{"id", n.id},
                    {"role", roleName(n.role)},
                    {"label", n.label},
                    {"disabled", n.disabled},
                    {"word", n.word},
                    {"name", n.name},
                    {"description", n.description},
                    {"modal", n.modal},
                    {"dialog", n.dialog}});
  }
  out["nodes"] = std::move(list);
  // Malformed UTF-8 in a label becomes U+FFFD; the default handler would throw instead and the
  // page would get no text at all.
  return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace lq::web
