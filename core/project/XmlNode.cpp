/*
 * Wraps a raw pugixml node pointer so that callers can build and read elements without pugixml
 * types. A handle that names no node makes every method do nothing or return an empty result.
 * Names pass through XmlSafeName, text values through XmlText, which drops the control characters
 * XML 1.0 cannot hold, and comment text through XmlCommentText. Integer attributes use pugixml's
 * integer setter.
 */
#include "core/project/XmlNode.h"

#include <pugixml.hpp>

namespace {

// Bytes of 0x80 and above are accepted, so UTF-8 multibyte names pass through unchanged.
bool NameStart(unsigned char c) {
  return c == '_' || c == ':' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}
bool NameChar(unsigned char c) { return NameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9'); }

// Characters XML 1.0 cannot hold at all (controls other than tab, CR and LF) are dropped.
std::string XmlText(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    // Tab, LF and CR are kept; a 0x07 byte, for example, is dropped.
    if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    out += ch;
  }
  return out;
}

}  // namespace

std::string XmlCommentText(const std::string& text) {
  std::string s = XmlText(text);
  // The search resumes at pos, so "---" becomes "- --" and then "- - -".
  for (auto pos = s.find("--"); pos != std::string::npos; pos = s.find("--", pos)) s.replace(pos, 2, "- -");
  // A trailing "-" would meet the closing "-->" and form "--".
  if (!s.empty() && s.back() == '-') s += ' ';
  return s;
}

std::string XmlSafeName(const std::string& name) {
  const auto b = name.find_first_not_of(' ');
  // An empty or all-blank name becomes "_".
  if (b == std::string::npos) return "_";
  const auto e = name.find_last_not_of(' ');
  std::string s = name.substr(b, e - b + 1);
  for (char& ch : s)
    if (!NameChar(static_cast<unsigned char>(ch))) ch = '_';
  // For example, " 1 b " is trimmed to "1 b", becomes "1_b", and then "_1_b".
  if (!NameStart(static_cast<unsigned char>(s[0]))) s.insert(s.begin(), '_');
  return s;
}

std::string TXmlNode::Name() const { return node_ ? pugi::xml_node(node_).name() : std::string(); }

TXmlNode TXmlNode::AddChild(const std::string& name) {
  if (!node_) return TXmlNode();
  return TXmlNode(pugi::xml_node(node_).append_child(XmlSafeName(name).c_str()).internal_object());
}

void TXmlNode::AddAttribute(const std::string& name, const std::string& value) {
  if (!node_) return;
  pugi::xml_node(node_).append_attribute(XmlSafeName(name).c_str()).set_value(XmlText(value).c_str());
}

void TXmlNode::AddAttribute(const std::string& name, const char* value) {
  // A null value is written as an empty text.
  AddAttribute(name, std::string(value ? value : ""));
}

void TXmlNode::AddIntegerAttribute(const std::string& name, long long value) {
  if (!node_) return;
  pugi::xml_node(node_).append_attribute(XmlSafeName(name).c_str()).set_value(value);
}

void TXmlNode::AddComment(const std::string& text) {
  if (!node_) return;
  pugi::xml_node(node_).append_child(pugi::node_comment).set_value(XmlCommentText(text).c_str());
}

std::string TXmlNode::Attribute(const std::string& name) const {
  if (!node_) return {};
  // The name is looked up exactly as given, not through XmlSafeName.
  return pugi::xml_node(node_).attribute(name.c_str()).value();
}

int TXmlNode::AttributeCount() const {
  if (!node_) return 0;
  int n = 0;
  for (auto a = pugi::xml_node(node_).first_attribute(); a; a = a.next_attribute()) ++n;
  return n;
}

TXmlNode TXmlNode::Child(const std::string& name) const {
  if (!node_) return TXmlNode();
  const auto child = pugi::xml_node(node_).child(name.c_str());
  // Returns the first child of that name, or an invalid handle when there is none.
  return child ? TXmlNode(child.internal_object()) : TXmlNode();
}
