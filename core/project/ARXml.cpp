#include "core/project/ARXml.h"

#include <optional>

#include <pugixml.hpp>

#include "core/Progress.h"
#include "core/project/SafeFileWrite.h"
#include "platform/codec/Win1252.h"
#include "platform/text/TextLines.h"

struct TARXML::Impl {
  pugi::xml_document doc;
  pugi::xml_node root;
};

namespace {

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

class LineOut {
 public:
  explicit LineOut(std::vector<std::string>& out) : out_(out) {}
  void Write(const std::string& s) { out_.push_back(std::string(static_cast<std::size_t>(indent_), ' ') + s); }
  void Indent() { ++indent_; }
  void Outdent() {
    if (indent_ > 0) --indent_;
  }

 private:
  std::vector<std::string>& out_;
  int indent_ = 0;
};

// An element with attributes: its name, then each attribute on a line of its own one blank
// deeper; a ">" right after an attribute stays on its line. Whatever follows the attributes
// (a closing tag) goes back to the element's depth.
void LayoutElementLine(const std::string& t, LineOut& out) {
  const auto blank = t.find(' ');
  out.Write(t.substr(0, blank));
  out.Indent();
  std::size_t pos = blank;
  while (pos != std::string::npos && pos < t.size()) {
    while (pos < t.size() && t[pos] == ' ') ++pos;
    if (pos >= t.size() || t[pos] == '>' || t[pos] == '/') break;
    const auto open = t.find('"', pos);
    const auto close = open == std::string::npos ? std::string::npos : t.find('"', open + 1);
    if (close == std::string::npos) {
      out.Write(t.substr(pos));
      return;
    }
    std::size_t end = close + 1;
    const bool closesTag = end < t.size() && t[end] == '>';
    if (closesTag) ++end;
    out.Write(t.substr(pos, end - pos));
    pos = end;
    if (closesTag) break;
  }
  const std::string rest = pos < t.size() ? Trimmed(t.substr(pos)) : std::string();
  if (rest.empty()) return;
  out.Outdent();
  const auto gt = rest.find('>');
  out.Write(rest.substr(0, gt == std::string::npos ? rest.size() : gt + 1));
  if (gt != std::string::npos && gt + 1 < rest.size()) out.Write(Trimmed(rest.substr(gt + 1)));
}

// Takes the document's text as the writer hands it over, a line at a time: the text is never
// held whole, and every piece of about kFilePieceBytes is a step of long work.
class LineWriter : public pugi::xml_writer {
 public:
  explicit LineWriter(std::vector<std::string>& lines) : lines_(lines) {}
  void write(const void* data, std::size_t size) override {
    carry_.append(static_cast<const char*>(data), size);
    const auto end = carry_.rfind('\n');
    if (end != std::string::npos) {
      for (auto& line : txp::SplitTextLines(std::string_view(carry_).substr(0, end + 1)))
        lines_.push_back(std::move(line));
      carry_.erase(0, end + 1);
    }
    taken_ += size;
    if (taken_ < kFilePieceBytes) return;
    taken_ = 0;
    if (!steps_) steps_.emplace("Writing the XML document", 0, false);
    steps_->Next();
  }
  // What is left after the last line break.
  void Finish() {
    for (auto& line : txp::SplitTextLines(carry_)) lines_.push_back(std::move(line));
    carry_.clear();
  }

 private:
  std::vector<std::string>& lines_;
  std::string carry_;
  std::size_t taken_ = 0;
  std::optional<TProgressSteps> steps_;
};

}  // namespace

std::vector<std::string> LayoutXmlLines(const std::vector<std::string>& readable) {
  std::vector<std::string> result;
  if (readable.empty()) return result;
  result.push_back(readable[0]);
  LineOut out(result);
  TLongPass pass("Laying out the XML document", static_cast<long>(readable.size()), 2000, 10000);
  for (std::size_t i = 1; i < readable.size(); ++i) {
    pass.Next();
    const std::string t = Trimmed(readable[i]);
    if (t.empty()) continue;
    if (t.find('"') != std::string::npos && t[0] == '<' && t.find(' ') != std::string::npos) {
      LayoutElementLine(t, out);
    } else if (const auto split = t.find("><"); split != std::string::npos) {
      out.Write(t.substr(0, split + 1));
      out.Write(t.substr(split + 1));
    } else {
      if (t.find("</") != std::string::npos)
        out.Outdent();
      else
        out.Indent();
      out.Write(t);
    }
  }
  return result;
}

TARXML::TARXML() : impl_(std::make_unique<Impl>()) {}
TARXML::~TARXML() = default;

TXmlNode TARXML::Root(const std::string& name) {
  if (!impl_->root) impl_->root = impl_->doc.append_child(XmlSafeName(name).c_str());
  return TXmlNode(impl_->root.internal_object());
}

void TARXML::AddComment(const std::string& text) {
  // Comments of the document stand before the root element.
  pugi::xml_node comment = impl_->root ? impl_->doc.insert_child_before(pugi::node_comment, impl_->root)
                                       : impl_->doc.append_child(pugi::node_comment);
  comment.set_value(XmlCommentText(text).c_str());
}

std::vector<std::string> TARXML::ReadableLines() const {
  std::vector<std::string> lines{XmlDeclaration};
  LineWriter writer(lines);
  impl_->doc.save(writer, "  ",
                  pugi::format_indent | pugi::format_no_declaration | pugi::format_no_empty_element_tags,
                  pugi::encoding_utf8);
  writer.Finish();
  return lines;
}

std::vector<std::string> TARXML::LayoutLines() const {
  std::vector<std::string> readable = ReadableLines();
  std::vector<std::string> laid = LayoutXmlLines(readable);
  ReleaseLinesInSteps(readable);
  return laid;
}

std::string XmlUndefinedWin1252AsReferences(std::string_view utf8) {
  // The five bytes Windows-1252 leaves undefined stand for the C1 controls U+0081, U+008D,
  // U+008F, U+0090 and U+009D in memory. Written raw they are bytes that strict readers of a
  // "windows-1252" document refuse; as character references every XML reader takes them.
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC2 && i + 1 < utf8.size()) {
      const unsigned char n = static_cast<unsigned char>(utf8[i + 1]);
      if (n == 0x81 || n == 0x8D || n == 0x8F || n == 0x90 || n == 0x9D) {
        out += "&#" + std::to_string(n) + ";";
        ++i;
        continue;
      }
    }
    out += static_cast<char>(c);
  }
  return out;
}

bool TARXML::SaveToFile(const std::string& FileName, std::string* error, std::size_t* unmappable) const {
  std::vector<std::string> lines = LayoutLines();
  const TFilePieces bytes = EncodeLinesInPieces(lines, "Writing " + FileName, unmappable, XmlUndefinedWin1252AsReferences);
  ReleaseLinesInSteps(lines);
  return WriteFileReplacing(FileName, bytes, error);
}
