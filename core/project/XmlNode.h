#pragma once
// An element of the XML export document, as items see it when they add their attributes
// and child elements (TBaseItem::AddXMLSaveLines). A small handle: copying it copies the
// reference, not the element. Texts are UTF-8; the document decides the file's encoding.
#include <string>
#include <type_traits>

namespace pugi {
struct xml_node_struct;
}

class TXmlNode {
 public:
  TXmlNode() = default;
  explicit TXmlNode(pugi::xml_node_struct* node) : node_(node) {}

  // False for a handle that names no element.
  bool Valid() const { return node_ != nullptr; }
  std::string Name() const;

  // A new child element, after the existing ones.
  TXmlNode AddChild(const std::string& name);
  // Attributes keep the order in which they are added. A name that is not a valid XML
  // name is made one (blanks at its ends dropped, other invalid characters become "_").
  void AddAttribute(const std::string& name, const std::string& value);
  void AddAttribute(const std::string& name, const char* value);
  // An integer attribute (any integer type but char: a type letter passed as a char must
  // not be written as its character code).
  template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  void AddAttribute(const std::string& name, T value) {
    AddIntegerAttribute(name, static_cast<long long>(value));
  }
  void AddIntegerAttribute(const std::string& name, long long value);
  // Numbers are formatted by the caller, as the file formats ask ("." as decimal point).
  void AddAttribute(const std::string& name, double value) = delete;
  void AddAttribute(const std::string& name, bool value) = delete;
  void AddAttribute(const std::string& name, char value) = delete;
  // A comment inside this element.
  void AddComment(const std::string& text);

  // Reading back (tests and checks).
  std::string Attribute(const std::string& name) const;
  int AttributeCount() const;
  TXmlNode Child(const std::string& name) const;

  pugi::xml_node_struct* Handle() const { return node_; }

 private:
  pugi::xml_node_struct* node_ = nullptr;
};

// A valid XML name made of name (see TXmlNode::AddAttribute).
std::string XmlSafeName(const std::string& name);
// Text that a comment can hold: "--" becomes "- -", a final "-" gets a blank after it and
// control characters XML cannot hold are dropped.
std::string XmlCommentText(const std::string& text);
