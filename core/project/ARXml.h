#pragma once
// The XML export document: a tree of elements built through TXmlNode, laid out in the
// file with one attribute a line and saved in Windows-1252 under a declaration that says so.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/project/XmlNode.h"

// The first line of every export file.
inline constexpr const char* XmlDeclaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>";

// The text with the characters of the five bytes Windows-1252 leaves undefined (U+0081,
// U+008D, U+008F, U+0090, U+009D) written as character references.
std::string XmlUndefinedWin1252AsReferences(std::string_view utf8);

class TARXML {
 public:
  TARXML();
  ~TARXML();
  TARXML(const TARXML&) = delete;
  TARXML& operator=(const TARXML&) = delete;

  // The root element, made with the name on first call (later names are ignored).
  TXmlNode Root(const std::string& name = "ROOT");
  // A comment of the document, before the root element.
  void AddComment(const std::string& text);

  // The document written readable (indented, full closing tags): the declaration, then
  // the nodes, one a line.
  std::vector<std::string> ReadableLines() const;
  // The file's layout: every attribute on its own line, one blank deeper than its element.
  std::vector<std::string> LayoutLines() const;
  // Writes the layout to FileName in Windows-1252; false with *error set when it cannot.
  // *unmappable counts characters that had no Windows-1252 form (written as "?").
  bool SaveToFile(const std::string& FileName, std::string* error = nullptr, std::size_t* unmappable = nullptr) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The re-layout of readable lines (the first, the declaration, unchanged); see the .cpp.
std::vector<std::string> LayoutXmlLines(const std::vector<std::string>& readable);
