#include "sheets/pages/TextPage.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string_view>

#include "core/UserMessages.h"
#include "core/ViewHost.h"
#include "core/dates/DateTexts.h"
#include "core/expr/Evaluate.h"
#include "core/files/Backup.h"
#include "core/files/UserFileSave.h"
#include "core/files/FileNames.h"
#include "core/items/ItemFactory.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/text/FieldRead.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"
#include "platform/codec/Win1252.h"
#include "core/queue/OutsideFiles.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "platform/text/TextEncoding.h"
#include "platform/text/TextLines.h"
#include "sheets/SheetMarkup.h"
#include "sheets/pages/TextPageFiles.h"
#include "sheets/print/HtmlPageLimits.h"
#include "sheets/print/HtmlSheet.h"

namespace {

const std::string kEuro = "\u20ac";
const std::string kNotSign = "\u00ac";
const std::string kStartText = "\u00ae";  // "®": the stored lines begin
const std::string kEndText = "\u00af";    // "¯": the stored lines end
const std::string kUnlinkedLoads = "\u00d8";  // "Ø": linked, the beam's loads not shown
constexpr int kColourTextPage = 8;
constexpr int kPrintTextPage = 256;
constexpr int kPrintHeadingOnly = 1;

bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }

// The link line's beam number, a whole number read whole (0: no link).
const TFieldDecl& LinkField() {
  static const TFieldDecl field = ExactWholeField("The link to a beam's loads", 0, 2147483647.0);
  return field;
}

// The first line's start as the summary skips it: a form feed, a placeholder, a tab line,
// a "#" variable line.
bool SkippedInSummary(const std::string& s) {
  if (s.empty()) return false;
  return s[0] == '\x0c' || s[0] == '\x1f' || s[0] == '#' || s[0] == '!' || StartsWith(s, kEuro);
}

// The first n characters (code points) of s.
std::string FirstChars(const std::string& s, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t k = 0; k < n && pos < s.size(); ++k) txp::NextUtf8(s, pos);
  return s.substr(0, pos);
}

}  // namespace

std::string StoredTextLine(const std::string& line) { return "\"" + line + "\""; }

std::string TextLineFromStored(const std::string& stored) {
  std::string s = stored;
  if (!s.empty() && s.front() == '"') s.erase(0, 1);
  if (!s.empty() && s.back() == '"') s.pop_back();
  return s;
}

std::string ExpandEuroTabLine(const std::string& line) {
  if (!StartsWith(line, kEuro)) return line;
  std::string out = "!";
  std::size_t pos = kEuro.size();
  bool first = true;
  while (pos < line.size()) {
    const char32_t cp = txp::NextUtf8(line, pos);
    // The stop is the character's code in the project file's code page, not its Unicode
    // code point: "€" is 128 there and "ÿ" 255.
    const int b = txp::Win1252ByteOf(cp);
    const int c = b >= 0 ? b : static_cast<int>(cp);
    if (!first) out += ',';
    first = false;
    if (c >= 32 && c <= 127)
      out += std::to_string(c - 32);
    else if (c > 128 && c <= 255)
      out += std::to_string(128 - c);
  }
  return out;
}

TLines JoinedParagraphs(const TLines& lines) {
  TLines out;
  std::string buffer;
  for (const std::string& line : lines) {
    if (line.empty() || HasNoteTag(line) || StartsWith(line, "!")) {
      if (!buffer.empty()) {
        out.push_back("<@>" + buffer);
        buffer.clear();
      }
      out.push_back(line);
      continue;
    }
    const std::string t = TrimBlanks(line);
    if (!buffer.empty()) buffer += ' ';
    buffer += t;
  }
  if (!buffer.empty()) out.push_back("<@>" + buffer);
  return out;
}

TLines ResolveLinkedLines(const TLines& lines) {
  TLines out;
  int n = 0;
  for (std::string line : lines) {
    if (line.find('{') == std::string::npos && line.find("###") == std::string::npos &&
        line.find("***") == std::string::npos && line.find("O~") == std::string::npos) {
      out.push_back(line);
      ++n;
      continue;
    }
    line = ReplaceAll("O~", std::to_string(n), line);
    if (StartsWith(line, "{")) {
      const auto close = line.find('}', 1);
      if (close != std::string::npos) {
        std::string cond = line.substr(1, close - 1);
        line.erase(0, close + 1);
        if (cond.empty() || Evaluate(cond, 0) == 0) continue;
      }
    }
    for (;;) {
      const auto open = line.find('{');
      if (open == std::string::npos) break;
      const auto close = line.find('}', open + 1);
      if (close == std::string::npos) break;
      std::string expr = line.substr(open + 1, close - open - 1);
      const double v = Evaluate(expr, 0);
      line.replace(open, close - open + 1, StrFixedLocal(v, 0, 2));
    }
    if (StartsWith(line, "###")) break;
    if (StartsWith(line, "***")) line = "\x1f\u00fe";
    out.push_back(line);
    ++n;
  }
  return out;
}

namespace {
// What a page lays out in about a second, far above any page of notes: a longer text shows
// its beginning. One cut for a user page's file and a project text page's own lines.
constexpr std::size_t kMaxPageBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxPageLines = 20000;
constexpr std::size_t kMaxLineBytes = 4000;
// An HTML page is held to the limits of its markup and its layout (sheets/print/HtmlPageLimits.h)
// rather than to lines: it is cut only one byte past the most markup a page may hold, so
// that a larger page still shows the notice and the text of its first part.
const std::size_t kMaxHtmlPageBytes = THtmlPageLimits().maxBytes + 1;

// The notice that ends a page cut as cut says; what: where the rest is.
std::string PageCutNotice(const TPageCut& cut, const std::string& what) {
  const std::string most = cut.html ? std::to_string(kMaxHtmlPageBytes >> 10) + " KB of markup"
                                    : std::to_string(kMaxPageLines) + " lines of " + std::to_string(kMaxLineBytes) +
                                          " characters, " + std::to_string(kMaxPageBytes >> 10) + " KB";
  return "[The text holds " + std::to_string(cut.whole / 1024) +
         " KB, more than a page lays out: only its beginning is shown (at most " + most + "). " + what + "]";
}
}  // namespace

bool TPageCut::Take(TLines& lines, std::string_view line) {
  whole += line.size() + 1;
  if (!started) html = IsHtmlSheet(TLines{std::string(line.substr(0, 16))});
  started = true;
  const std::size_t maxBytes = html ? kMaxHtmlPageBytes : kMaxPageBytes;
  if ((!html && lines.size() >= kMaxPageLines) || kept >= maxBytes) {
    cut = true;
    return false;
  }
  const std::size_t maxLine = html ? maxBytes - kept : kMaxLineBytes;
  if (line.size() > maxLine) {
    std::size_t end = maxLine;
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line = line.substr(0, end);
    cut = true;
  }
  kept += line.size() + 1;
  lines.emplace_back(line);
  return !cut;
}

TTextPage::TTextPage(TItemTypes Wh, int IdNo, int wn, TWinOps wco) : TBaseItem(Wh, IdNo, wn, wco) {
  QALines.push_back("ItemType=Text page");
  DefPrint = kPrintTextPage;
  PrtPrjOps = kPrintTextPage;
}

void TTextPage::ResetPrtOps() { PrtPrjOps = kPrintTextPage; }

bool TTextPage::IsHTML() const { return IsHtmlSheet(CoreText); }

std::string TTextPage::GetCaption() const {
  std::string s = std::to_string(Id());
  s += What() == UTP ? ": USER TEXT PAGE " + SourceFile : std::string(": PROJECT TEXT");
  if (Link > 0) s += " [linked to " + std::to_string(Link) + "]";
  if (IsHTML()) s += " [HTML]";
  return s;
}

std::string TTextPage::ItemName() const {
  if (What() == PTP) return "Project text";
  if (SourceFile.empty()) return "User text page";
  return "User page: " + std::filesystem::path(SourceFile).filename().string();
}

std::string TTextPage::PrjMgrLine() const {
  return StrFixed(Id(), 3, 0) + (What() == UTP ? ": User text page: " + SourceFile : std::string(": Project text"));
}

std::string TTextPage::PrintDesc(int x) const {
  if (x == kPrintHeadingOnly) return "Page heading only";
  if (x == kPrintTextPage) return "Text page";
  return "N/A";
}

int TTextPage::ValidPrtOps() const { return kPrintTextPage | kPrintHeadingOnly; }

TLines TTextPage::LinkedLines() {
  if (CoreText.empty()) return {};
  TLines copy = CoreText;
  SendToMain(wmGetBeamHashVars, Link, txp::ToParam(&copy));
  TLines out = ResolveLinkedLines(copy);
  if (ShowLinkLoads) SendToMain(wmInsertBeamDispLines, Link, txp::ToParam(&out));
  return out;
}

TLines TTextPage::ShownLines() {
  if (Link > 0) return LinkedLines();
  if (!LinkLines) return CoreText;
  return JoinedParagraphs(CoreText);
}

TLines TTextPage::GetPrintLines(int PrintWhat) {
  // "Page heading only": the heading on a page of its own
  if (PrintWhat == kPrintHeadingOnly) return {};
  try {
    // an HTML page prints its own text: linking and joining do not apply to it
    if (IsHTML()) return CoreText;
    return ShownLines();
  } catch (const std::exception& e) {
    WarningBox("Error", "Error encountered while getting text page print lines", e.what());
    return {};
  }
}

void TTextPage::AddSaveLines(TLines& ts) {
  const std::size_t first = ts.size();
  const std::string id = std::to_string(Id());
  if (What() == UTP) {
    ts.push_back("Item " + id + "=User text page");
    if (!SourceFile.empty()) ts.push_back("uf [source file]=" + SourceFile);
  } else {
    ts.push_back("Item " + id + "=Job specific text");
    ts.push_back(kStartText);
    // A page cut as it was read and not edited since keeps its whole text.
    const bool whole = !readLines_.empty() && CoreText == shownCut_;
    for (const std::string& line : whole ? readLines_ : CoreText) ts.push_back(StoredTextLine(line));
    ts.push_back(kEndText);
  }
  ts.push_back("u# [Unique ID]=" + std::to_string(UniqueId()));
  ts.push_back(std::string("ul [Link lines]=") + (LinkLines ? "Y" : "N"));
  if (Link > 0)
    ts.push_back((ShowLinkLoads ? std::string("=") : kUnlinkedLoads) + std::to_string(Link));
  else if (!refusedLink_.empty())
    ts.push_back(refusedLink_);
  ts.push_back("up [print ops]=" + std::to_string(PrtPrjOps));
  RefusedFields.WriteBack(ts, first);
}

void TTextPage::RefuseTextPageField(const std::string& key, const std::string& text, const std::string& why) {
  RefusedFields.Refuse(key, text, why);
  WarningBox("Item " + std::to_string(Id()), why + ": the line is kept as written until it is put right");
}

void TTextPage::AddSummaryLines(TLines& ts) {
  const std::size_t start = ts.size();
  ts.push_back(StrFixed(Id(), 3, 0) +
               (What() == UTP ? ":<!>User text page: " + SourceFile : std::string(":<!>Project text")));
  std::string first = "No text entered";
  for (std::size_t i = 0; i < CoreText.size(); ++i) {
    first = FirstChars(CoreText[i], 80);
    if (!first.empty() && !SkippedInSummary(first)) break;
  }
  if (!SkippedInSummary(first)) ts.push_back("<!>First line: " + NoteLineDisplay(std::string_view(first)));
  if (Link != 0) ts.push_back("<!>Linked to item " + std::to_string(Link));
  const std::size_t added = ts.size() - start;
  ts[start] = std::string("\x1f") + static_cast<char>(added) + ts[start];
}

void TTextPage::AddXMLSaveLines(TXmlNode& Node) {
  if (What() == UTP) {
    Node.AddAttribute("ItemType", "User text page");
    Node.AddAttribute("SourceFile", SourceFile);
  } else {
    Node.AddAttribute("ItemType", "Project text");
    Node.AddAttribute("Lines", static_cast<int>(CoreText.size()));
    for (std::size_t i = 0; i < CoreText.size(); ++i) Node.AddAttribute("Line_" + std::to_string(i + 1), CoreText[i]);
  }
  Node.AddAttribute("LinkLoads", Link);
  Node.AddAttribute("LinkLines", LinkLines ? "Y" : "N");
  Node.AddAttribute("PrintPrjOps", PrtPrjOps);
}

void TTextPage::CopyFrom(const TBaseItem& p) {
  const auto* src = dynamic_cast<const TTextPage*>(&p);
  if (src == nullptr) return;
  if (What() == UTP) {
    if (src->SourceFile.empty())
      SourceFile.clear();
    else
      ReadTextFile(src->SourceFile);
  } else {
    CoreText = src->CoreText;
  }
  SendToMain(wmProjectChanged);
}

void TTextPage::Process(std::string& lcm) {
  if (lcm.empty()) return;
  if (lcm[0] == '"') {
    // The project's own text is cut as a user page's file is; once it is cut, the lines as
    // read are kept whole for the save.
    std::string line = ReplaceAll(kNotSign, "`", ExpandEuroTabLine(TextLineFromStored(lcm)));
    lcm.clear();
    if (!ownCut_.cut) {
      const std::size_t before = CoreText.size();
      if (ownCut_.Take(CoreText, line)) return;
      readLines_.assign(CoreText.begin(), CoreText.begin() + static_cast<std::ptrdiff_t>(before));
    } else {
      ownCut_.whole += line.size() + 1;
    }
    readLines_.push_back(std::move(line));
    return;
  }
  if (lcm[0] == '=' || StartsWith(lcm, kUnlinkedLoads)) {
    ShowLinkLoads = lcm[0] == '=';
    const TFieldRead link = ReadField(lcm.substr(lcm[0] == '=' ? 1 : kUnlinkedLoads.size()), LinkField());
    Link = static_cast<int>(link.value);
    refusedLink_ = link.Ok() ? std::string() : lcm;
    if (!link.Ok())
      WarningBox("Item " + std::to_string(Id()),
                 link.refusal + ": the page is linked to no beam and keeps the line as written until it is put right");
    lcm.clear();
    return;
  }
  if (StartsWith(lcm, kStartText)) {
    CoreText.clear();
    ownCut_ = {};
    readLines_.clear();
    shownCut_.clear();
    lcm.clear();
    return;
  }
  if (StartsWith(lcm, kEndText)) {
    if (ownCut_.cut) {
      CoreText.push_back(PageCutNotice(ownCut_, "The project keeps the whole text: it is saved as it was "
                                                      "read unless the page is edited."));
      shownCut_ = CoreText;
    }
    SetEdited(true);
    lcm.clear();
    return;
  }
  if (lcm[0] != 'u') return;
  const char key = lcm.size() > 1 ? lcm[1] : '\0';
  const std::string line = lcm;
  lcm.clear();
  try {
    switch (key) {
      case '#': SetUniqueId(ValueInt(line)); break;
      case 'f':
        if (What() == UTP) {
          SourceFile = ProjectFileName(ValueText(line));
          ReadTextFile(SourceFile);
        }
        break;
      case 'l':
        // "Y" or "N" in either case; any other text is refused and kept as written.
        if (const std::string v = UpperCaseAscii(TrimBlanks(ValueText(line))); v.empty() || v == "Y" || v == "N") {
          LinkLines = v == "Y";
          RefusedFields.Accept("ul");
        } else {
          RefuseTextPageField("ul", ValueText(line), ChoiceTextRefusal(ValueText(line), "Whether lines are linked", {"Y", "N"}));
        }
        break;
      case 'p': {
        const TFieldRead ops = ReadField(ValueText(line), ExactWholeField("The print options", 0, 2147483647.0));
        if (ops.Ok()) {
          TakePrintOptionsRead(static_cast<int>(ops.value), kPrintTextPage);
          RefusedFields.Accept("up");
        } else {
          RefuseTextPageField("up", ValueText(line), ops.refusal);
        }
        break;
      }
      case 'r':
        if (What() == UTP) ReadTextFile(ProjectFileName(TrimBlanks(line.substr(2, 255))));
        break;
      default: break;
    }
  } catch (const std::exception&) {
    // A value that is no number leaves the field as it was.
  }
}

void TTextPage::ReadUTP(const std::string& fn) {
  if (What() != UTP) return;
  std::string name = fn;
  std::error_code ec;
  if (name.empty() || !std::filesystem::exists(name, ec)) {
    const std::string picked = AskTextFileToRead();
    if (!picked.empty()) name = AddDefaultExt(picked, "txt");
  }
  // Nothing picked and no name to read: the page keeps its file name and its lines.
  if (name.empty()) return;
  TakeTextFile(name);
}

void TTextPage::TakeTextFile(const std::string& name) {
  if (What() != UTP || name.empty()) return;
  std::error_code ec;
  if (!std::filesystem::exists(name, ec)) {
    // A new file: the page writes its lines there when it is saved.
    SourceFile = name;
    TextPageFolder() = FileFolder(name);
    return;
  }
  ReadTextFile(name);
}

void TTextPage::ReadTextFile(const std::string& fn) {
  if (What() != UTP || fn.empty()) return;
  SourceFile = fn;
  TextPageFolder() = FileFolder(fn);
  // A received project's file outside its folder only when the user agrees; the page then
  // says so and is never saved over the file it did not read.
  if (!MayReadProjectFile(fn)) {
    CoreText = {"[" + OutsideFileNote(fn) + ".]"};
    cutFile_ = fn;
    return;
  }
  // The name may come from a received project: only an ordinary file of a bounded size, and
  // of it only what a page shows (one byte more tells a longer file).
  txp::TNamedFileRead read = txp::ReadNamedFileStart(fn, kMaxHtmlPageBytes + 1, txp::kMaxNamedFileBytes);
  if (!read.ok) {
    WarningBox("File read error",
               "The user text page file whose name is shown below could not be read: " + read.why + ".", fn);
    return;
  }
  std::string bytes = std::move(read.bytes);
  const std::uint64_t whole = std::max<std::uint64_t>(read.fileBytes, bytes.size());
  // What a page lays out in about a second: of a longer file, its first lines, each of a
  // bounded length, then a notice. The page then never writes over the file it cut.
  bool cut = bytes.size() > kMaxHtmlPageBytes;
  if (cut) bytes.resize(bytes.rfind('\n', kMaxHtmlPageBytes) == std::string::npos
                            ? kMaxHtmlPageBytes
                            : bytes.rfind('\n', kMaxHtmlPageBytes) + 1);
  txp::TDecodedLines decoded = txp::DecodeTextLines(bytes);
  TPageCut pageCut;
  CoreText.clear();
  for (std::string& line : decoded.lines) pageCut.Take(CoreText, std::move(line));
  cut = cut || pageCut.cut;
  fileEncoding_ = decoded.encoding;
  cutFile_.clear();
  if (cut) {
    cutFile_ = fn;
    pageCut.whole = std::max<std::uint64_t>(pageCut.whole, whole);
    CoreText.push_back(PageCutNotice(pageCut, "The page is not saved over the file."));
  }
}

bool TTextPage::SaveText() {
  if (!cutFile_.empty() && SourceFile == cutFile_) {
    WarningDlg("The page shows only the beginning of " + SourceFile +
               ": it is not saved over that file (Save As writes the page to another file)");
    return false;
  }
  if (SourceFile.empty()) {
    const std::string picked = AskTextFileToSave(std::to_string(SecondsOfDay()) + ".txt");
    if (picked.empty()) {
      WarningDlg("SAVE CANCELLED");
      return false;
    }
    const std::string name = AddDefaultExt(picked, "txt");
    // The page takes the name only once the user agrees to write there, so that a refused
    // overwrite never leaves the page pointing at somebody else's file.
    if (!OkToOverwrite(name)) return false;
    SourceFile = name;
  }
  return SaveUserFile(SourceFile, txp::EncodeTextLines(CoreText, fileEncoding_),
                      {"File write error", "The text page could not be written to the file whose name is shown below"});
}

void TTextPage::SaveTextAs() {
  Disp(true);
  const std::string old = SourceFile;
  SourceFile.clear();
  if (!SaveText()) {
    SourceFile = old;
  } else if (old.empty()) {
    // A page that had no file reads the one just written from now on.
    PostToMain(wmProjectChanged);
  } else if (SourceFile != old) {
    if (ConfirmDlg("Read text from " + SourceFile + " in future", cbYes | cbNo) == mrYes)
      PostToMain(wmProjectChanged);
    else
      SourceFile = old;
  }
  Disp(true);
}

void TTextPage::Convert() {
  if (What() == PTP) {
    if (ConfirmDlg("Export Project Text to a User Text Page file", cbYes | cbNo) == mrYes) {
      SourceFile.clear();
      // Only a written file makes the page a user text page: its lines live in that file.
      if (SaveText()) {
        SetWhat(UTP);
        Disp(false);
      } else {
        SourceFile.clear();
      }
    }
  } else if (ConfirmDlg("Save text from User Text Page file as Project Text", cbYes | cbNo) == mrYes) {
    SetWhat(PTP);
    SourceFile.clear();
    Disp(false);
  }
  SendToMain(wmProjectChanged);
  SendToMain(wmPrjMgrUpdate);
  SendToMain(wmCloseWindowsWithTag, 0, WinNo);
  Disp(true);
}

void TTextPage::LoadNewTextFile() {
  if (What() != UTP) return;
  const std::string before = SourceFile;
  ReadUTP("");
  if (SourceFile != before) PostToMain(wmProjectChanged);
  Disp(true);
}

void TTextPage::Disp(bool BTF) {
  if (Id() == 0) return;
  // A user text page without a file asks for one first.
  if (What() == UTP && SourceFile.empty() && BTF) ReadUTP("");
  TLines lines = IsHTML() ? CoreText : GetPrintLines(0);
  TSheetShowRequest request;
  request.Tag = WinNo;
  request.Caption = GetCaption();
  request.Bounds = fWinRect;
  request.BringToFront = BTF;
  request.Lines = &lines;
  request.CloseOp = WinCloseOp;
  request.ColorNo = kColourTextPage;
  if (IsHTML())
    ViewHost().ShowHtmlPage(request);
  else
    ViewHost().ShowSheet(request);
}

void TTextPage::Edit() { ViewHost().OpenTextEditor(What() == UTP ? SourceFile : std::string(), Id()); }

void RegisterTextPageItems() {
  for (TItemTypes kind : {UTP, PTP})
    RegisterItemKind(kind, [](TItemTypes Wht, int IdNo, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
      return std::make_unique<TTextPage>(Wht, IdNo, wn, wco);
    });
}
