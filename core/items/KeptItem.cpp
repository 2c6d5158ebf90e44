#include "core/items/KeptItem.h"

#include <exception>
#include <utility>

#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/queue/ProjectVersion.h"
#include "core/text/TextHelpers.h"
#include "platform/codec/Win1252.h"

namespace {

constexpr int kCodeStarted = 224;         // "à": the project-started line
constexpr int kCodeLastSaved = 225;       // "á": the last-saved line
constexpr int kCodeIncludeProject = 254;  // "þ": another project file read in here

int FirstCode(const std::string& s) {
  std::size_t pos = 0;
  const char32_t cp = txp::NextUtf8(s, pos);
  const int byte = txp::Win1252ByteOf(cp);
  return byte >= 0 ? byte : static_cast<int>(cp);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A text page's link line: "=" or "Ø" followed by the number of the beam it is linked to;
// the prefix's length, or 0 for any other line.
std::size_t LinkPrefix(TItemTypes kind, const std::string& line) {
  if (kind != UTP && kind != PTP) return 0;
  std::size_t n = 0;
  if (line.rfind("=", 0) == 0)
    n = 1;
  else if (line.rfind("\u00d8", 0) == 0)
    n = std::string("\u00d8").size();
  if (n == 0 || n == line.size()) return 0;
  for (std::size_t i = n; i < line.size(); ++i)
    if (!IsDigit(line[i])) return 0;
  return line.size() - n > 9 ? 0 : n;
}

}  // namespace

std::string KeptKindName(TItemTypes kind) {
  switch (kind) {
    case Stanch: return "steel column";
    case TPost: return "timber post";
    case UTP: return "user text page";
    case PTP: return "project text page";
    case OLE: return "object page";
    default: return "item of kind " + ItemKindName(kind);
  }
}

bool IsDispatcherLine(const std::string& s) {
  if (s.empty()) return true;
  switch (s[0]) {
    case '$': case '#': case '*': case '-': case '/': case 'j':
      return true;
    default:
      break;
  }
  const int code = FirstCode(s);
  return code == kCodeStarted || code == kCodeLastSaved || code == kCodeIncludeProject ||
         VerChProduct(code) != TVerProduct::vpNone;
}


TKeptItem::TKeptItem(TItemTypes kind, int IdNo, int wn, std::string header, int fileVerCh)
    : TBaseItem(kind, IdNo, wn, WinCloseOpOfKind(kind)), header_(std::move(header)), fileVerCh_(fileVerCh) {}

void TKeptItem::Keep(const std::string& line, std::string& s) {
  if (s.empty() || IsDispatcherLine(s)) return;
  // The item's unique id keeps the project's QA and export sections tied to the item.
  if (s.size() >= 2 && s[1] == '#') {
    try {
      SetUniqueId(ValueInt(s));
    } catch (const std::exception&) {
      // An id that is no number leaves the item with a fresh one; the line is kept.
    }
  }
  // A text page's link follows the renumbering and the cutting of items as its Link.
  if (const std::size_t n = LinkPrefix(What(), s)) Link = std::stoi(s.substr(n));
  lines_.push_back(line);
  s.clear();
}

void TKeptItem::Process(std::string& lcm) { Keep(lcm, lcm); }

void TKeptItem::AddSaveLines(TLines& ts) {
  ts.push_back("Item " + std::to_string(Id()) + "=" + header_);
  for (const std::string& line : lines_) {
    // The unique id may have been changed to keep ids distinct: the line says the one in use.
    if (line.size() >= 2 && line[1] == '#' && line.find('=') != std::string::npos &&
        ValueText(line) != std::to_string(UniqueId())) {
      ts.push_back(line.substr(0, line.find('=') + 1) + std::to_string(UniqueId()));
      continue;
    }
    // The link as it stands: renumbered with the beam, gone with it.
    if (const std::size_t n = LinkPrefix(What(), line)) {
      if (Link > 0) ts.push_back(line.substr(0, n) + std::to_string(Link));
      continue;
    }
    ts.push_back(line);
  }
}

void TKeptItem::AddSummaryLines(TLines& ts) {
  ts.push_back(StrFixed(Id(), 3, 0) + ":<!>" + ItemName() + "  [" + KeptKindName(What()) +
               ": kept as read; this version cannot show it]");
}

void TKeptItem::AddXMLSaveLines(TXmlNode& Node) { Node.AddAttribute("ItemType", ItemKindName(What())); }

void TKeptItem::TellNotBuilt() const {
  WarningBox("Item " + std::to_string(Id()) + ": " + KeptKindName(What()),
             "Showing and editing a " + KeptKindName(What()) +
                 " is not built into this version yet. The item's data are kept as they were read and saved "
                 "back unchanged with the project.",
             ItemName());
}

void TKeptItem::Disp(bool) { TellNotBuilt(); }
void TKeptItem::Edit() { TellNotBuilt(); }

std::string TKeptItem::GetCaption() const { return "ITEM " + std::to_string(Id()) + ": " + header_; }

std::string TKeptItem::ItemName() const { return TrimChar(' ', header_); }

std::string TKeptItem::PrjMgrLine() const {
  return StrFixed(Id(), 3, 0) + ": " + ItemName() + " [kept as read]";
}

char32_t TKeptItem::MinVerCh() const {
  return static_cast<char32_t>(fileVerCh_ >= kVerChNewer ? kVerChNewer : kVerChCurrent);
}

void TKeptItem::EachReferenceText(const std::function<void(std::string&)>& f) {
  for (std::string& line : lines_) f(line);
}
