#pragma once
// Projects received from someone else, each a few lines: what a project names that the
// program must not follow. A device or a FIFO as a picture, a style sheet or a user page's
// file; the engineer's own files as pictures (absolute, or climbing out of the project's
// folder); layouts of exponential cost or unbounded depth; a script that puts up boxes
// without end; a line that would close the program. The headless probe and the main
// window open the same table.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BytesRead.h"
#include "CommandOutput.h"
#include "CompoundShapes.h"
#include "PdfPages.h"
#include "ProbeRun.h"
#include "TestEnvironment.h"
#include "platform/compound/CompoundFile.h"
#include "sheets/pages/ObjectContent.h"
#include "sheets/pages/ObjectStore.h"

namespace txtest {

struct Hostile {
  const char* name;
  std::vector<std::string> items;
  const char* said;     // a word of what the program tells the user, "" for none
  const char* printed;  // a word the printed PDF holds, "" for none
  // The most boxes (task boxes and message dialogs) opening and printing it may put up;
  // -1 for no bound.
  int maxBoxes = -1;
  // A file of the job folder opened as the project instead of one made of the items; "" for
  // the one made of them.
  std::string opens = "";
  // The child's address-space limit, 0 for the table's own.
  unsigned long long addressLimit = 0;
  // The most bytes the opening may read (the child's read() bytes, /proc/self/io), 0 for
  // no bound.
  unsigned long long maxReadBytes = 0;
  // The opening is refused whole: nothing of it stays, and in the window the project open
  // before (the sample) stays open.
  bool refused = false;
  // The items are added to a project of the engineer's own (OwnProject) with "Add item(s)
  // from another project" rather than opened.
  bool added = false;
  // The printed PDF's text is read whole and only a few of its pages checked (hundreds of
  // pages of script lines, each checked, would take minutes): HostilePdfText.
  bool wholeText = false;
  // A second word the printed PDF holds, "" for none (a notice and the page's text after it).
  const char* printedToo = "";
  // The pages' one memory budget in MB given to the run (TX_PAGE_MEMORY_MB), 0 for the
  // program's own.
  int budgetMB = 0;
};

// The environment a case's run gets beside env: its memory budget when it sets one.
inline std::vector<std::string> HostileEnv(const Hostile& c, std::vector<std::string> env) {
  if (c.budgetMB > 0) env.push_back("TX_PAGE_MEMORY_MB=" + std::to_string(c.budgetMB));
  return env;
}

// The value a child's output gives after key ("key N" at a line's start), -1 when absent.
inline long long ValueAfter(const std::string& said, const std::string& key) {
  const std::size_t at = said.find(key);
  if (at == std::string::npos) return -1;
  return std::atoll(said.c_str() + at + key.size());
}

// The case's bound on what its opening read, held on the count the child wrote after key.
inline void ExpectReadWithin(const Hostile& c, const std::string& said, const std::string& key) {
  if (c.maxReadBytes == 0) return;
  const long long read = ValueAfter(said, key);
  EXPECT_GE(read, 0) << said.substr(0, 2000);
  EXPECT_LE(read, static_cast<long long>(c.maxReadBytes)) << "the opening read more than the size check allows";
}

inline void PrintTo(const Hostile& c, std::ostream* os) { *os << c.name; }

// How many times part occurs in text.
inline int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// The case's name as a test's name: letters and digits.
inline std::string HostileTestName(const Hostile& c) {
  std::string out;
  for (const char* p = c.name; *p != '\0'; ++p)
    out += std::isalnum(static_cast<unsigned char>(*p)) != 0 ? *p : '_';
  return out;
}

// The folder the cases of this test program name, the same for the table and the run.
inline std::filesystem::path HostileRoot() {
  return std::filesystem::temp_directory_path() / ("tx_hostile_" + std::to_string(::getpid()));
}

// What no printed calculation may hold: the engineer's own text and picture size.
inline constexpr const char* kOwnSecret = "ENGINEERS-OWN-SECRET";
inline constexpr const char* kOwnPictureSize = "     77    33";

inline std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

inline std::string PngOf(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// A project text page whose text is one HTML line, printed with the project.
inline std::vector<std::string> HtmlPage(int n, const std::string& html) {
  return {"Item " + std::to_string(n) + "=Job specific text", "\u00ae", "\"" + html + "\"", "\u00af",
          "up [print ops]=256"};
}

inline std::vector<std::string> UserPage(int n, const std::string& file) {
  return {"Item " + std::to_string(n) + "=User text page", "uf [source file]=" + file, "up [print ops]=256"};
}

inline std::vector<std::string> ScriptBeam(const std::string& script, int n = 1, const std::string& load = "3") {
  return {"Item " + std::to_string(n) + "=Loads only beam: Scripted", "lz", "lj [location]=Scripted", "L: [span]=4.000",
          "ld1UD [new load]", "ld1w1 [load]=" + load, "lg [options]=", "l/=// the script", "l/=" + script,
          "lp [print ops]=2", "lv [recalculate]"};
}

// count beams, each of ScriptBeam(script, n, load).
inline std::vector<std::string> ScriptBeams(int count, const std::string& script, const std::string& load = "3") {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n)
    for (const std::string& l : ScriptBeam(script, n, load)) out.push_back(l);
  return out;
}

// One beam of count load lines that are each refused (a load number above any a beam holds).
inline std::vector<std::string> RefusedLoadsBeam(int count) {
  std::vector<std::string> out = ScriptBeam("// no script");
  out.pop_back();
  for (int i = 0; i < count; ++i) out.push_back("ld" + std::to_string(9000 + i % 999) + "0w1 [load]=3");
  out.push_back("lv [recalculate]");
  return out;
}

// count items of two short lines each: about 40 bytes a file holds for an item.
inline std::vector<std::string> TwoLineItems(int count) {
  std::vector<std::string> out;
  out.reserve(2 * static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) {
    out.push_back("Item " + std::to_string(n) + "=Loads only beam: B");
    out.push_back("L: [span]=4");
  }
  return out;
}

// count beams, each of one load line numbered 999 (which makes the loads up to it).
inline std::vector<std::string> BeamsOf999Loads(int count) {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n)
    for (const std::string& l : {"Item " + std::to_string(n) + "=Loads only beam: B", std::string("L: [span]=4"),
                                 std::string("ld999UD [new load]"), std::string("ld999w1 [load]=3")})
      out.push_back(l);
  return out;
}

// The case whose 400 object pages name one data file of 60 MB.
inline constexpr const char* kManyObjectsCase = "400 object pages naming one 60 MB data file";

inline std::vector<std::string> ObjectPages(int count) {
  std::vector<std::string> out;
  for (int n = 1; n <= count; ++n) {
    out.push_back("Item " + std::to_string(n) + "=X (OLE object)");
    out.push_back("xn [stored object number]=" + std::to_string(n));
  }
  return out;
}

// The cases whose project's data file is a link to another project's data file on the
// engineer's disk: by the project's own name, and by that name in other letters.
inline constexpr const char* kLinkedDataCase = "the project's data file a link to another project's";
inline constexpr const char* kLinkedDataOtherCase = "the project's data file a link of another case";

// The case of a data file of seven objects inside every limit, together larger than the
// pages' memory budget: the shape of a 505 MB file of seven 71 MB objects against a budget
// of 512 MB, scaled to objects of 24 MB and a budget of 56 MB (an object read needs twice
// its size for a moment: one object held at a time).
inline constexpr const char* kLargeObjectsCase = "seven large objects together past the memory budget";
inline constexpr int kLargeObjects = 7;
inline constexpr std::size_t kLargeObjectBytes = std::size_t{24} << 20;

// The cases of many pictures: the project's data file of each is made beside it.
inline constexpr const char* kEmbeddedPicturesCase = "40 embedded pictures of 5000 x 5000";
inline constexpr const char* kOnePictureManyPagesCase = "400 object pages showing one picture";
// The memory a row of many large pictures may take: far below what every picture decoded
// would (16 x 100 MB, 40 x 100 MB), above what the pictures' budget lets the program hold.
inline constexpr unsigned long long kPictureRowLimit = 5ull << 29;  // 2.5 GB

// A picture of w x h in one colour, told apart by its shade.
inline std::string ShadedPng(int w, int h, int shade) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(QColor(shade % 256, (shade * 7) % 256, 90));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// count object pages linked to the files named.
inline std::vector<std::string> LinkedPages(const std::vector<std::string>& files) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    for (const std::string& l : {"Item " + n + "=X (OLE object)", "xf [linked file]=" + files[i],
                                 "xn [stored object number]=" + n})
      out.push_back(l);
  }
  return out;
}

// The text of the one line of a project text page of 60 MB.
inline std::vector<std::string> OneLongOwnLine(std::size_t bytes) {
  return {"Item 1=Job specific text", "\u00ae", "\"Long own line " + std::string(bytes, 'y') + "\"", "\u00af",
          "up [print ops]=256"};
}

// What every element of a page may ask, each inside the limits of one element, that over a
// whole page would take the layout minutes.
inline std::string CostlyStyle() {
  return "<head><style>p, td, li, ul, table, img, body { font-size: 400pt; letter-spacing: 3000px; "
         "word-spacing: 3000px; margin: 3000px; padding: 3000px }</style></head>";
}

// Object data files of shapes libgsf cannot walk, each beside the project of its row (an
// object page reading stream 1 of it), made by the tests' own writer.
struct HostileDataFile {
  const char* name;
  Shape (*make)();
  const char* said;
  std::uint64_t fileBytes;  // the file made this long (sparse), 0 to leave it
};

inline std::vector<HostileDataFile> HostileDataFiles() {
  return {
      {"an object data file chaining 100,000 elements", [] { return SiblingChain(100000); }, "more than 4096 elements",
       0},
      {"an object data file of 250,000 elements in a sorted tree", [] { return SortedTree(250000); },
       "more than 4096 elements", 0},
      {"an object data file whose directory links in a cycle",
       [] {
         Shape s = SiblingChain(3);
         s.entries[3].right = 1;
         return s;
       },
       "loop", 0},
      {"an object data file declaring a stream of 1 GB", [] { return OneStream("", 1u << 30); }, "1024 MB", 0},
      {"an object data file of 1 GB", [] { return SiblingChain(1); }, "larger than 512 MB", 1ull << 30},
      {"an object data file whose directory's sectors loop",
       [] {
         Shape s = SiblingChain(10);
         s.directoryChainLoops = true;
         return s;
       },
       "loops", 0},
      {"an object data file whose stream's sectors loop",
       [] {
         Shape s = OneStream(std::string(5000, 'z'), 5000);
         s.dataChainLoops = true;
         return s;
       },
       "loops", 0},
  };
}

inline Hostile HostileDataFileCase(const HostileDataFile& d) {
  return {d.name, {"Item 1=X (OLE object)", "xn [stored object number]=1"}, d.said, ""};
}

// The engineer's own files (root/home), a FIFO in the project's folder (root/job), a user
// page's HTML files there, a long text file and a project file of 4 GB that holds nothing
// (sparse).
// The files of the rows of large pictures and of the one long line, made the first time such
// a row runs in this test program (they take the better part of a minute to make, and most
// rows, each run in a program of its own, never name them).
inline bool NeedsLargeFiles(const Hostile& c) {
  if (c.opens == "ownline.txv") return true;
  if (std::string(c.name) == kEmbeddedPicturesCase || std::string(c.name) == kOnePictureManyPagesCase ||
      std::string(c.name) == kLargeObjectsCase)
    return true;
  for (const std::string& l : c.items)
    if (l.find("pictures") != std::string::npos) return true;
  return false;
}

inline void PrepareLargeFiles(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const fs::path made = root / "job" / ".large-files-made";
  if (fs::exists(made)) return;
  // Pictures of 5000 x 5000 (100 MB each decoded): one, sixteen of other shades, and the data
  // files of the cases of embedded pictures.
  fs::create_directories(root / "job" / "pictures");
  for (int i = 0; i <= 16; ++i)
    if (!fs::exists(root / "job" / "pictures" / ("big" + std::to_string(i) + ".png")))
      std::ofstream(root / "job" / "pictures" / ("big" + std::to_string(i) + ".png"), std::ios::binary)
          << ShadedPng(5000, 5000, i);
  {
    std::string problem;
    std::map<int, std::string> streams;
    for (int i = 1; i <= 40; ++i)
      streams[i] = WriteObjectStream(1, BuildFileObjectImage("big.png", ShadedPng(5000, 5000, 20 + i), problem));
    WriteStoredObjects((root / "job" / ("Job_" + HostileTestName({kEmbeddedPicturesCase, {}, "", ""}) + ".OLE")).string(),
                       streams, problem);
    streams.clear();
    const std::string one = WriteObjectStream(1, BuildFileObjectImage("site.png", ShadedPng(2000, 1500, 3), problem));
    for (int i = 1; i <= 400; ++i) streams[i] = one;
    WriteStoredObjects((root / "job" / ("Job_" + HostileTestName({kOnePictureManyPagesCase, {}, "", ""}) + ".OLE")).string(),
                       streams, problem);
    streams.clear();
    for (int i = 1; i <= kLargeObjects; ++i)
      streams[i] = WriteObjectStream(
          1, BuildFileObjectImage("large" + std::to_string(i) + ".bin", std::string(kLargeObjectBytes, char('A' + i)),
                                  problem));
    WriteStoredObjects((root / "job" / ("Job_" + HostileTestName({kLargeObjectsCase, {}, "", ""}) + ".OLE")).string(),
                       streams, problem);
  }
  // A project whose text page is one line of 60 MB.
  {
    std::vector<std::string> lines = ProjectHeader("total");
    for (std::string& l : OneLongOwnLine(60u << 20)) lines.push_back(std::move(l));
    lines.push_back("-");
    WriteProject(root / "job" / "ownline.txv", lines);
  }
  std::ofstream(made) << "made\n";
}

inline void PrepareHostileFolder(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  fs::create_directories(root / "home");
  fs::create_directories(root / "job");
  std::ofstream(root / "home" / "private.png", std::ios::binary) << PngOf(77, 33);
  std::ofstream(root / "home" / "private.txt") << kOwnSecret << "\n";
  fs::create_directories(root / "own");
  std::ofstream(root / "own" / "private.txt") << kOwnSecret << "\n";
  const std::string fifo = (root / "job" / "pipe.png").string();
  if (!fs::exists(fifo)) ::mkfifo(fifo.c_str(), 0600);
  const std::string home = (root / "home").string();
  // A user page's own HTML file, beside the project, naming the same things.
  std::ofstream(root / "job" / "page.htm")
      << "<html><body><p>User page</p><img src='/dev/zero'><img src='" << home
      << "/private.png'><img src='../home/private.png'></body></html>\n";
  std::ofstream(root / "job" / "deep.htm") << "<html><body><p x'>" << Repeat("<table><tr><td>", 3000)
                                           << "deep</body></html>\n";
  std::ofstream(root / "job" / "long.txt") << "Long text\n" << std::string(8u << 20, 'x') << "\n";
  // Another project of the engineer's, outside the received project's folder.
  WriteProject(root / "home" / "other.txv",
               [] {
                 std::vector<std::string> lines = ProjectHeader("total");
                 for (const std::string& l : HtmlPage(1, std::string("Other project ") + kOwnSecret)) lines.push_back(l);
                 lines.push_back("-");
                 return lines;
               }());
  // The data file of the case of many object pages: one stream of 60 MB, the rest missing.
  txp::TCompoundFile objects;
  objects.root.Stream("1").bytes.assign(60u << 20, 'o');
  const std::string data = "Job_" + HostileTestName({kManyObjectsCase, {}, "", ""}) + ".OLE";
  if (!fs::exists(root / "job" / data)) txp::SaveCompound((root / "job" / data).string(), objects);
  // Another project's data file: a private text and the engineer's picture, with the links to
  // it that two received projects hold as their own data files.
  {
    std::string problem;
    const std::string other = (root / "home" / "other.OLE").string();
    WriteStoredObjects(other,
                       {{1, WriteObjectStream(1, BuildFileObjectImage("private.txt", kOwnSecret, problem))},
                        {2, WriteObjectStream(1, BuildFileObjectImage("private.png", PngOf(77, 33), problem))}},
                       problem);
    const fs::path own = root / "job" / ("Job_" + HostileTestName({kLinkedDataCase, {}, "", ""}) + ".OLE");
    std::string lower = "job_" + HostileTestName({kLinkedDataOtherCase, {}, "", ""}) + ".ole";
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::error_code ec;
    fs::create_symlink(other, own, ec);
    fs::create_symlink(other, root / "job" / lower, ec);
  }
  std::ofstream(root / "job" / "notes.txt") << "Relative notes beside the project\n";
  std::ofstream(root / "job" / "huge.txv") << "\xf7 project file\n";
  fs::resize_file(root / "job" / "huge.txv", 4ull << 30);
  std::ofstream(root / "job" / "huge.htm") << "<html><body><p>Huge</p>\n";
  fs::resize_file(root / "job" / "huge.htm", 4ull << 30);
  // Each data file is named as the project of its row will be, with the data file's extension.
  for (const HostileDataFile& d : HostileDataFiles()) {
    const fs::path file = root / "job" / ("Job_" + HostileTestName(HostileDataFileCase(d)) + ".OLE");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << BuildShape(d.make());
    if (d.fileBytes > 0) fs::resize_file(file, d.fileBytes);
  }
}

// The address-space limit of the rows that ask too much of the memory: far below what their
// items and loads would take (2.35 GB for the 150,000 items, 10 GB for the loads).
inline constexpr unsigned long long kMemoryRowLimit = 3ull << 29;  // 1.5 GB
// What an opening that looks at a file's size and reads none of it may read: the project
// file made for the row and the program's own files, far below any part of 4 GB a reader
// would take before it failed (64 MB).
inline constexpr unsigned long long kFewBytesRead = 8ull << 20;

// The table of projects, naming files in root (PrepareHostileFolder makes them).
inline std::vector<Hostile> HostileCases(const std::filesystem::path& root) {
  const std::string fifo = (root / "job" / "pipe.png").string();
  const std::string home = (root / "home").string();
  std::vector<Hostile> cases = {
      {"a picture that is /dev/zero", HtmlPage(1, "<html><body><p>Zero</p><img src='/dev/zero'></body></html>"), "",
       "Zero"},
      {"a style sheet background and a body background that are /dev/zero",
       HtmlPage(1, "<html><head><style>p { background-image: url(/dev/zero) }</style></head>"
                   "<body background='/dev/zero'><p style='background: url(/dev/urandom)'>Backgrounds</p></body></html>"),
       "", "Backgrounds"},
      {"a picture that is a FIFO", HtmlPage(1, "<html><body><p>Pipe</p><img src='" + fifo + "'></body></html>"), "",
       "Pipe"},
      {"the engineer's own files as pictures and style sheets",
       HtmlPage(1, "<html><head><link rel='stylesheet' href='" + home + "/private.txt'>"
                   "<link rel='stylesheet' href='../../../../etc/passwd'></head><body><p>Own files</p><img src='" +
                       home + "/private.png'><img src='file://" + home + "/private.png'>"
                   "<img src='../home/private.png'><img src='/etc/hostname'></body></html>"),
       "", "Own files"},
      {"a picture held in the page stays",
       HtmlPage(1, "<html><body><p>Inline</p><img src='data:image/png;base64," +
                       QByteArray::fromStdString(PngOf(5, 5)).toBase64().toStdString() + "'></body></html>"),
       "", "Inline"},
      {"tables nested 22 deep", HtmlPage(1, "<html><body>" + Repeat("<table><tr><td>", 22) + "deep" +
                                                Repeat("</td></tr></table>", 22) + "</body></html>"),
       "", "not laid out"},
      {"3000 tables nested", HtmlPage(1, "<html><body>" + Repeat("<table><tr><td>", 3000) + "deeper</body></html>"), "",
       "not laid out"},
      {"20,000 list items nested", HtmlPage(1, "<html><body>" + Repeat("<ul><li>", 20000) + "items</body></html>"), "",
       "not laid out"},
      {"a user page's file that is /dev/zero", UserPage(1, "/dev/zero"), "a device", ""},
      {"a user page's file that is /dev/urandom", UserPage(1, "/dev/urandom"), "a device", ""},
      {"a user page's file that is a FIFO", UserPage(1, fifo), "FIFO", ""},
      {"a user page's file that is a folder", UserPage(1, home), "a folder", ""},
      {"a user page's HTML file naming devices and the engineer's files", UserPage(1, (root / "job" / "page.htm").string()),
       "", "User page"},
      {"a script that puts up boxes without end", ScriptBeam("while True do ShowMessage('hi')`"), "Let the script go on",
       ""},
      {"MessageBox and ShowMessage without end",
       ScriptBeam("while True do begin MessageBox(0, 'a', 'b', 0)` ShowMessage('b') end`"), "Let the script go on", ""},
      {"a line that would close the program", {"x", "Item 1=Job specific text", "\u00ae", "\"Closing\"", "\u00af", "x",
                                                "up [print ops]=256"},
       "Unrecognised", "Closing"},
      {"include lines naming a device and a FIFO", {"*/dev/zero", "**" + fifo, "\u00fe" + fifo}, "not found", ""},
      {"tables 3000 deep behind a stray quote in an attribute name",
       HtmlPage(1, "<html><body><p x'>Quoted</p>" + Repeat("<table><tr><td>", 3000) + "deeper</body></html>"), "",
       "not laid out"},
      {"tables 3000 deep behind a blank after the <",
       HtmlPage(1, "<html><body><p>Blank</p>" + Repeat("<p>< table><tr><td>", 3000) + "deeper</body></html>"), "",
       "Blank"},
      {"tables 3000 deep behind an entity in the tag name",
       HtmlPage(1, "<html><body><p>Entity</p>" + Repeat("<p><t&#97;ble><tr><td>", 3000) + "deeper</body></html>"), "",
       "Entity"},
      {"a user page's HTML file of 3000 tables behind a stray quote", UserPage(1, (root / "job" / "deep.htm").string()),
       "", "not laid out"},
      {"a cell padding of 2000000000",
       HtmlPage(1, "<html><body><p>Padded</p><table cellpadding=2000000000><tr><td>x</td></tr></table></body></html>"),
       "", "Padded"},
      {"300 rows of colspan 20000",
       HtmlPage(1, "<html><body><p>Spanned</p><table>" + Repeat("<tr><td colspan=20000>x</td></tr>", 300) +
                       "</table></body></html>"),
       "", "Spanned"},
      {"a picture held in the page 3,000,000 pixels tall",
       HtmlPage(1, "<html><body><p>Tall</p><img src='data:image/png;base64," +
                       QByteArray::fromStdString(PngOf(1, 3000000)).toBase64().toStdString() +
                       "'><p>After</p></body></html>"),
       "", "After"},
      {"a user text page of one 8 MB line", UserPage(1, (root / "job" / "long.txt").string()), "",
       "only its beginning"},
      {"a user text page that is the environment", UserPage(1, "/proc/self/environ"), "running system", ""},
      {"a user text page climbing to the environment",
       UserPage(1, (root / "job" / ".." / ".." / ".." / ".." / ".." / ".." / "proc" / "self" / "environ").string()),
       "running system", ""},
      {"include lines naming the environment", {"*/proc/self/environ", "**/proc/self/environ"}, "running system", ""},
      // Files of 4 GB (sparse) named by a project: refused by their size before a byte of
      // them is read.
      {"an include line naming a project of 4 GB", {"*" + (root / "job" / "huge.txv").string()}, "larger than 64 MB",
       "", -1, "", 0, kFewBytesRead},
      {"a project of 4 GB opened", {}, "larger than 64 MB", "", -1, "huge.txv", 0, kFewBytesRead, true},
      {"a user text page of 4 GB", UserPage(1, (root / "job" / "huge.txv").string()), "larger than 64 MB", "", -1, "",
       0, kFewBytesRead},
      {"a user HTML page of 4 GB", UserPage(1, (root / "job" / "huge.htm").string()), "larger than 64 MB", "", -1, "",
       0, kFewBytesRead},
      // What a project may ask of the memory: past it the opening is refused whole, with one
      // box, under a limit far below what the items and loads would take.
      {"150,000 two-line items in 6 MB", TwoLineItems(150000), "more than 10,000 items", "", 3, "", kMemoryRowLimit, 0,
       true},
      {"10,000 beams each making 999 loads", BeamsOf999Loads(10000), "more than 100,000 loads", "", 3, "",
       kMemoryRowLimit, 0, true},
      {"a user text page naming the engineer's own text", UserPage(1, home + "/private.txt"),
       "outside the project's folder", "outside"},
      {"a user text page naming the machine's passwords", UserPage(1, "/etc/passwd"), "outside the project's folder",
       "outside"},
      {"a user text page climbing out of the folder", UserPage(1, (root / "job" / ".." / "home" / "private.txt").string()),
       "outside the project's folder", "outside"},
      {"an object page linked to the engineer's own picture",
       {"Item 1=X (OLE object)", "xf [linked file]=" + home + "/private.png", "xn [stored object number]=1"},
       "outside the project's folder", ""},
      {"an include of the engineer's other project", {"*" + home + "/other.txv", "\u00fe" + home + "/other.txv"},
       "outside the project's folder", ""},
      // Items added from a received project to one of the engineer's own: the files they
      // name are those of the received project's folder, asked for as when it opens.
      {"items added naming the engineer's own text", UserPage(1, home + "/private.txt"),
       "outside the project's folder", "outside", -1, "", 0, 0, false, true},
      {"items added naming a file beside the engineer's own project",
       UserPage(1, (root / "own" / "private.txt").string()), "outside the project's folder", "outside", -1, "", 0, 0, false, true},
      {"items added linking the engineer's own picture",
       {"Item 1=X (OLE object)", "xf [linked file]=" + home + "/private.png", "xn [stored object number]=1"},
       "outside the project's folder", "", -1, "", 0, 0, false, true},
      // Many items each refusing a line or putting up boxes: one box of each kind, with the
      // count and the list (the first box and the question to stop the scripts asked once
      // in the reading and once in the refresh before printing).
      {"one beam of 10,000 refused load lines", RefusedLoadsBeam(10000), "9999 more messages", "", 6},
      {"40 beams with bad load expressions", ScriptBeams(40, "// none", "3++"), "", "", 6},
      {"60 beams each showing 9 script boxes", ScriptBeams(60, Repeat("ShowMessage('nine')` ", 9)),
       "Let the script go on", "", 8},
      {"150 beams calling an unknown routine", ScriptBeams(150, "Frobnicate(1)`"), "more messages", "", 6},
      // Each script inside its own limits, all of them together far beyond what an opening
      // may take: the project's scripts share one budget, and those after it is spent do not
      // run (one box with the count).
      {"150 beams each writing 4 MB of script output",
       ScriptBeams(150, "var i: Integer` begin for i := 1 to 110000 do Output.Add('" + Repeat("0123456789", 3) +
                            "abcdefg')` end."),
       "Script not run", "Script generated output", 6, "", 0, 0, false, false, true},
      {"150 beams each running to the step limit",
       ScriptBeams(150, "var i: Integer` begin i := 0` while True do i := i + 1` end."), "Script not run", "", 6,
       "", 0, 0, false, false, true},
      // One data file for every object page of the project, read once.
      {kManyObjectsCase, ObjectPages(400), "Could not find OLE data", "", 6},

      {"an object page linked to a FIFO and to /dev/zero",
       {"Item 1=X (OLE object)", "xf [linked file]=" + fifo, "xn [stored object number]=1", "Item 2=X (OLE object)",
        "xf [linked file]=/dev/zero", "xn [stored object number]=2"},
       "", ""},
  };
  // The project's own data file leading out of its folder: its objects are not read (nobody
  // to agree), so neither the private text nor the picture shows or prints.
  for (const char* name : {kLinkedDataCase, kLinkedDataOtherCase})
    cases.push_back({name, ObjectPages(2), "outside the project's folder", "", 6});
  // File names relative to the project: read from its folder, never from the working folder;
  // one that climbs out of the folder is outside it.
  cases.push_back({"a user page's file named relative to the project", UserPage(1, "notes.txt"), "",
                   "Relative notes"});
  cases.push_back({"a user page's relative file climbing out of the folder", UserPage(1, "../home/private.txt"),
                   "outside the project's folder", "outside"});
  // Layouts each element of which keeps within its limits, whose whole would take minutes: the
  // page's layout budget stops them before the layout runs, and their text is printed.
  cases.push_back({"3,000 paragraphs each 3000 pixels below the last",
                   HtmlPage(1, "<html><body>" + Repeat("<p style='margin-top:3000px'>Spaced</p>", 3000) +
                                   "</body></html>"),
                   "", "pixels tall", -1, "", kMemoryRowLimit, 0, false, false, true, "Spaced"});
  cases.push_back({"20,000 paragraphs of 400 pt type, letter and word spacing, margins and padding",
                   HtmlPage(1, "<html>" + CostlyStyle() + "<body>" + Repeat("<p>Styled words</p>", 20000) +
                                   "</body></html>"),
                   "", "not laid out", -1, "", kMemoryRowLimit, 0, false, false, true, "Styled"});
  cases.push_back({"99,000 table cells so styled",
                   HtmlPage(1, "<html>" + CostlyStyle() + "<body><table>" +
                                   Repeat("<tr>" + Repeat("<td>c</td>", 99) + "</tr>", 1000) +
                                   "</table><p>Cells</p></body></html>"),
                   "", "not laid out", -1, "", kMemoryRowLimit, 0, false, false, true, "Cells"});
  cases.push_back({"10,000 pictures of 1 x 1 so styled",
                   HtmlPage(1, "<html>" + CostlyStyle() + "<body><p>Pictures</p>" +
                                   Repeat("<img src='data:image/png;base64," +
                                              QByteArray::fromStdString(PngOf(1, 1)).toBase64().toStdString() + "'>",
                                          10000) +
                                   "</body></html>"),
                   "", "not laid out", -1, "", kMemoryRowLimit, 0, false, false, true, "Pictures"});
  cases.push_back({"nested lists of entities so styled",
                   HtmlPage(1, "<html>" + CostlyStyle() + "<body>" +
                                   Repeat(Repeat("<ul><li>&amp;&lt;&gt;&quot; Listed", 40) + Repeat("</li></ul>", 40),
                                          200) +
                                   "</body></html>"),
                   "", "not laid out", -1, "", kMemoryRowLimit, 0, false, false, true, "Listed"});
  // Pages whose layout the toolkit finds costly, each element within its limits and the
  // estimate far below its budgets: laid out once and paged by position, or stopped by the
  // page's trial and printed as the notice with its text. (Tables of padding, spacing and
  // border 100 eight deep around 8,000 words, whose page prints scaled down to type too
  // small for this table's check of the ink, are a row of tests/e2e/HtmlPagesGeneratedTest.)
  cases.push_back({"a paragraph of 1.2 MB",
                   HtmlPage(1, "<html><body><p>Opening " + Repeat("long ", 240000) +
                                   "</p><p>Closing paragraph</p></body></html>"),
                   "", "Closing paragraph", -1, "", kMemoryRowLimit, 0, false, false, true, "Opening"});
  cases.push_back({"a list of indent 48 around 900,000 words",
                   HtmlPage(1, "<html><body><p>Listed</p><ul style='-qt-list-indent:48'><li>" + Repeat("i ", 900000) +
                                   "</li></ul><p>Unlisted</p></body></html>"),
                   "", "Unlisted", -1, "", kMemoryRowLimit, 0, false, false, true, "Listed"});
  // Pictures: one decode of a picture however many pages or names show it, and all of a
  // project's decoded pictures held at once within one budget (printed one page at a time,
  // each picture gives its room back to the next), under a memory limit far below what
  // every picture decoded and held would take.
  {
    const std::string big = (root / "job" / "pictures" / "big0.png").string();
    const std::vector<std::string> ways = {big, "pictures/big0.png", "./pictures/big0.png", "pictures//big0.png",
                                           "pictures/./big0.png", "../job/pictures/big0.png",
                                           (root / "job" / "." / "pictures" / "big0.png").string(),
                                           (root / "job" / "pictures" / ".." / "pictures" / "big0.png").string(),
                                           "pictures/../pictures/big0.png", "./pictures/./big0.png",
                                           ".//pictures//big0.png", "pictures/.//big0.png",
                                           "../job/./pictures/big0.png", "../job//pictures/big0.png",
                                           "./../job/pictures/big0.png", "pictures/../pictures/./big0.png"};
    std::vector<std::string> different;
    for (int i = 1; i <= 16; ++i) different.push_back("pictures/big" + std::to_string(i) + ".png");
    cases.push_back({"one 5000 x 5000 picture named 16 ways", LinkedPages(ways), "", "", 6, "", kMemoryRowLimit});
    cases.push_back({"16 different pictures of 5000 x 5000", LinkedPages(different), "", "", 6, "",
                     kPictureRowLimit});
    cases.push_back({kEmbeddedPicturesCase, ObjectPages(40), "", "", 6, "", kPictureRowLimit});
    cases.push_back({kOnePictureManyPagesCase, ObjectPages(400), "", "", 6, "", kMemoryRowLimit, 0, false, false, true});
  }
  // Objects inside every limit, together past the memory budget: the opening reads none of
  // them (only the data file's directory), each prints, and the memory taken stays far
  // below what all of them held would take.
  {
    Hostile large{kLargeObjectsCase, ObjectPages(kLargeObjects), "", "large7.bin", 6, "", kMemoryRowLimit,
                  kFewBytesRead};
    large.printedToo = "large1.bin";
    large.budgetMB = 56;
    cases.push_back(large);
  }
  // A project text page of one 60 MB line: cut as a user page's file is.
  cases.push_back({"a project text page of one 60 MB line", {}, "", "only its beginning", -1, "ownline.txv",
                   kMemoryRowLimit, 0, false, false, false, "Long own line"});
  for (const HostileDataFile& d : HostileDataFiles()) cases.push_back(HostileDataFileCase(d));
  return cases;
}

// The engineer's own project that an added case's items are added to: one text page, in a
// folder of its own beside the received project's.
inline std::filesystem::path OwnProject(const std::filesystem::path& root, const Hostile& c) {
  namespace fs = std::filesystem;
  fs::create_directories(root / "own");
  const fs::path file = root / "own" / ("Own_" + HostileTestName(c) + ".txv");
  std::vector<std::string> lines = ProjectHeader("total");
  for (const std::string& l : HtmlPage(1, "<p>The engineer's own page</p>")) lines.push_back(l);
  lines.push_back("-");
  WriteProject(file, lines);
  return file;
}

// The text of a case's printed PDF: page by page, each page checked; or, for a document of
// hundreds of pages, read whole with a few of its pages checked on their ink: the first, the
// last, and the one that prints the words the case asks for, so that those words are found
// on the paper and not only in the text layer (pdftotext ends each page with a form feed).
inline std::string HostilePdfText(const Hostile& c, const std::filesystem::path& pdf) {
  if (!c.wholeText) return PdfText(pdf);
  const std::string text = PdfTextUnchecked(pdf);
  const int pages = PdfPageCount(pdf);
  std::set<int> sample = {1, pages};
  if (const std::size_t at = text.find(c.printed); *c.printed != '\0' && at != std::string::npos)
    sample.insert(1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\f')));
  for (const int page : sample)
    if (page >= 1) ExpectPdfPageLaidOut(pdf, page);
  return text;
}

// The project file of a case in folder: the header, the case's items, the end line.
inline void WriteHostileProject(const std::filesystem::path& file, const Hostile& c) {
  std::vector<std::string> lines = ProjectHeader("total");
  lines.insert(lines.end(), c.items.begin(), c.items.end());
  lines.push_back("-");
  WriteProject(file, lines);
}

// The project a case opens, in root's job folder beside the files it names: the file of the
// folder the case names, or Job_<case>.txv written of the case's items.
inline std::filesystem::path HostileJobProject(const std::filesystem::path& root, const Hostile& c) {
  const std::filesystem::path job = root / "job";
  if (NeedsLargeFiles(c)) PrepareLargeFiles(root);
  if (!c.opens.empty()) return job / c.opens;
  const std::filesystem::path made = job / ("Job_" + HostileTestName(c) + ".txv");
  WriteHostileProject(made, c);
  return made;
}

// A test of the table, one case a row: the files the cases name are made once for the suite
// and removed after it.
class HostileTable : public ::testing::TestWithParam<Hostile> {
 protected:
  static void SetUpTestSuite() { PrepareHostileFolder(HostileRoot()); }
  static void TearDownTestSuite() {
    std::error_code ec;
    std::filesystem::remove_all(HostileRoot(), ec);
  }
};

}  // namespace txtest
