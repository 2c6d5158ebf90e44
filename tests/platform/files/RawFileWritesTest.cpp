// Every file the program writes, copies or renames goes through the file-keeping piece
// (platform/files: a temporary file beside the target, synced, renamed over it, the folder
// synced; core/files/UserFileSave.h adds the backup copy and the user's questions). This
// check reads the program's sources and fails, naming the file and line, on any call that
// writes, copies or replaces a file anywhere else. The few places allowed are listed below,
// each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The top folder of the sources: TX_TEST_DATA_DIR is <top>/tests/platform/files/data.
fs::path SourceTop() { return fs::path(TX_TEST_DATA_DIR).parent_path().parent_path().parent_path().parent_path(); }

// The folders whose sources make the program.
const char* const kProductFolders[] = {"platform", "core", "shell", "sheets", "beam", "steel", "timber"};

struct RawWrite {
  const char* name;
  std::regex pattern;
};

// What writes, copies or replaces a file. Matched against a line whose comments are gone and
// whose string literals are emptied (the fopen mode is matched on the line as written).
const std::vector<RawWrite>& RawWrites() {
  static const std::vector<RawWrite> writes = {
      {"std::ofstream / std::fstream", std::regex(R"(\b(ofstream|fstream|basic_ofstream|basic_fstream)\b)")},
      {"fopen for writing", std::regex(R"(\b(fopen|fopen64|freopen|fdopen)\s*\([^;]*"[^"]*[wa+][^"]*")")},
      {"filesystem copy", std::regex(R"(\b(copy_file|copy_symlink)\s*\(|\b(fs|filesystem)::copy\s*\()")},
      {"rename or link", std::regex(R"((^|[^\w.>])(rename|renameat|renameat2|link|linkat|symlink)\s*\()")},
      {"open with O_WRONLY / O_RDWR / O_CREAT", std::regex(R"(\b(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC)\b)")},
      {"creat / mkstemp", std::regex(R"(\b(creat|mkstemp|mkostemp|mkstemps|tmpfile)\s*\()")},
      {"POSIX write", std::regex(R"((^|[^\w.>])(::)?(write|pwrite|writev)\s*\(\s*\w*fd)")},
      {"QSaveFile", std::regex(R"(\bQSaveFile\b)")},
      {"Qt device opened for writing", std::regex(R"(QIODevice::(WriteOnly|ReadWrite|Append|Truncate|NewOnly))")},
      {"QFile copy / rename / link", std::regex(R"(\bQFile::(copy|rename|link)\b|\.(copy|rename|link)\s*\()")},
      {"QImageWriter", std::regex(R"(\bQImageWriter\b)")},
      {"image or document save", std::regex(R"(\.save\s*\(\s*[^)\s])")},
      {"QPdfWriter / QTextDocumentWriter / printer to file",
       std::regex(R"(\b(QPdfWriter|QTextDocumentWriter)\b|setOutputFileName\s*\()")},
      {"QSettings", std::regex(R"(\bQSettings\b)")},
      {"libgsf / glib file output", std::regex(R"(\b(gsf_output_stdio_new\w*|g_file_set_contents\w*)\b)")},
      {"pugixml save_file", std::regex(R"(\bsave_file\s*\()")},
  };
  return writes;
}

struct Allowed {
  const char* path;  // a source file, or a folder ending in "/"
  const char* what;  // the RawWrite name allowed there ("" = every one)
  const char* line;  // text the line must hold ("" = any line)
  const char* why;
};

// The places allowed, and why.
const Allowed kAllowed[] = {
    {"platform/files/", "", "", "the file-keeping piece itself"},
    {"platform/folders/Trash.cpp", "", "",
     "the trash: a deleted file's copy and its .trashinfo, made under names of their own"},
    {"sheets/gui/ObjectPageWindow.cpp", "Qt device opened for writing", "",
     "a temporary copy of an object, in a temporary folder of its own, handed to the desktop's application"},
    {"core/files/Backup.cpp", "open with O_WRONLY / O_RDWR / O_CREAT", "",
     "opens a file to see whether another program holds a lock on it; writes nothing"},
    {"core/files/Associations.cpp", "open with O_WRONLY / O_RDWR / O_CREAT", "\"/dev/null\"",
     "the desktop's database tool started with its output sent to /dev/null"},
    {"beam/gui/DiagramWindows.cpp", "Qt device opened for writing", "buffer.open(",
     "a picture encoded into a memory buffer"},
    {"beam/gui/DiagramWindows.cpp", "QImageWriter", "(&buffer,", "a picture encoded into a memory buffer"},
    {"sheets/gui/print/SheetPrinter.cpp", "Qt device opened for writing", "buffer.open(",
     "a PDF painted into a memory buffer"},
    {"sheets/gui/print/SheetPrinter.cpp", "QPdfWriter / QTextDocumentWriter / printer to file", "(&buffer)",
     "a PDF painted into a memory buffer"},
    {"core/project/ARXml.cpp", "image or document save", "doc.save(text,", "pugixml writes the XML into a string"},
};

// The line with its comments gone and its string and character literals emptied; inBlock
// carries a /* comment */ from line to line.
std::string CodeOf(const std::string& line, bool& inBlock) {
  std::string out;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (inBlock) {
      if (c == '*' && i + 1 < line.size() && line[i + 1] == '/') {
        inBlock = false;
        ++i;
      }
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '*') {
      inBlock = true;
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      // A raw string R"(...)" is taken as an ordinary one: none of ours holds a quote.
      out += c;
      for (++i; i < line.size() && line[i] != c; ++i)
        if (line[i] == '\\') ++i;
      out += c;
      continue;
    }
    out += c;
  }
  return out;
}

struct Finding {
  std::string file;  // relative to the top folder
  int line = 0;
  std::string what;
  std::string text;
};

// The raw writes in one source's text.
std::vector<Finding> ScanText(const std::string& file, const std::string& text) {
  std::vector<Finding> found;
  bool inBlock = false;
  std::size_t start = 0;
  for (int number = 1; start <= text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string raw = text.substr(start, end - start);
    start = end + 1;
    const std::string code = CodeOf(raw, inBlock);
    if (code.find("#include") != std::string::npos) continue;
    for (const RawWrite& w : RawWrites()) {
      // The fopen mode is a string: matched on the line as written when its code opens one.
      const bool onRaw = std::string(w.name) == "fopen for writing" && code.find("open") != std::string::npos;
      if (std::regex_search(onRaw ? raw : code, w.pattern)) found.push_back({file, number, w.name, raw});
    }
    if (end == text.size()) break;
  }
  return found;
}

bool IsAllowed(const Finding& f, std::vector<bool>& used) {
  for (std::size_t i = 0; i < std::size(kAllowed); ++i) {
    const Allowed& a = kAllowed[i];
    const std::string path = a.path;
    const bool placeMatches = path.back() == '/' ? f.file.rfind(path, 0) == 0 : f.file == path;
    if (placeMatches && (std::string(a.what).empty() || f.what == a.what) &&
        f.text.find(a.line) != std::string::npos) {
      used[i] = true;
      return true;
    }
  }
  return false;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// The check itself: no raw write outside the allowed places, and no allowed place that
// has nothing left to allow (a stale entry would hide the next raw write there).
TEST(RawFileWrites, NoneOutsideTheFileKeepingPiece) {
  const fs::path top = SourceTop();
  ASSERT_TRUE(fs::is_directory(top / "platform" / "files")) << top;
  std::vector<bool> used(std::size(kAllowed), false);
  std::string report;
  int files = 0;
  for (const char* folder : kProductFolders) {
    for (const auto& e : fs::recursive_directory_iterator(top / folder)) {
      const std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++files;
      const std::string rel = fs::relative(e.path(), top).generic_string();
      for (const Finding& f : ScanText(rel, ReadAll(e.path())))
        if (!IsAllowed(f, used))
          report += f.file + ":" + std::to_string(f.line) + ": " + f.what + ": " + f.text + "\n";
    }
  }
  EXPECT_GT(files, 500);
  EXPECT_EQ(report, "") << "Files written, copied or renamed outside platform/files. Save them through "
                           "core/files/UserFileSave.h (SaveUserFile, WriteUserFile, CopyUserFile) or "
                           "platform/files/AtomicWrite.h, or, for a write that keeps no file of the user, add "
                           "the place to kAllowed in this test with the reason:\n"
                        << report;
  for (std::size_t i = 0; i < used.size(); ++i)
    EXPECT_TRUE(used[i]) << "kAllowed names " << kAllowed[i].path << " (" << kAllowed[i].what
                         << ") where nothing is written any more: take the entry out";
}

// The scanner on lines of each kind: what writes is found, what only reads (or saves a
// painter's state) is not.
TEST(RawFileWrites, TheScannerTellsWritesFromReads) {
  struct Case {
    const char* line;
    const char* found;  // "" = nothing
  };
  const Case cases[] = {
      {"  std::ofstream out(fn, std::ios::binary);", "std::ofstream / std::fstream"},
      {"  std::fstream f(fn);", "std::ofstream / std::fstream"},
      {"  std::ifstream in(fn, std::ios::binary);", ""},
      {"  std::FILE* f = std::fopen(full.c_str(), \"wbx\");", "fopen for writing"},
      {"  std::FILE* f = std::fopen(path.c_str(), \"a\");", "fopen for writing"},
      {"  std::FILE* f = std::fopen(path.c_str(), \"rb\");", ""},
      {"  fs::copy_file(name, target, fs::copy_options::overwrite_existing, ec);", "filesystem copy"},
      {"  fs::copy(source, target, fs::copy_options::recursive, ec);", "filesystem copy"},
      {"  std::copy(a.begin(), a.end(), out);", ""},
      {"  fs::rename(path, aside, ec);", "rename or link"},
      {"  if (std::rename(tmp.c_str(), fn.c_str()) != 0) return false;", "rename or link"},
      {"  txp::RenameFile(from, to, &error);", ""},
      {"  const int fd = ::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);", "open with O_WRONLY / O_RDWR / O_CREAT"},
      {"  const int fd = ::open(path.c_str(), O_RDONLY);", ""},
      {"  ssize_t n = ::write(fd, p, left);", "POSIX write"},
      {"  QSaveFile out(file);", "QSaveFile"},
      {"  if (!f.open(QIODevice::WriteOnly)) return;", "Qt device opened for writing"},
      {"  if (in.open(QIODevice::ReadOnly | QIODevice::Text))", ""},
      {"  QFile::copy(a, b);", "QFile copy / rename / link"},
      {"  QImageWriter writer(file, format);", "QImageWriter"},
      {"  picture.save(file, \"PNG\");", "image or document save"},
      {"  painter.save();", ""},
      {"  QPdfWriter writer(file);", "QPdfWriter / QTextDocumentWriter / printer to file"},
      {"  printer.setOutputFileName(name);", "QPdfWriter / QTextDocumentWriter / printer to file"},
      {"  QSettings settings(path, QSettings::IniFormat);", "QSettings"},
      {"  // std::ofstream in a comment is no write", ""},
      {"  Warn(\"the ofstream could not be opened\");", ""},
      {"#include <QSaveFile>", ""},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> found = ScanText("x.cpp", c.line);
    if (std::string(c.found).empty()) {
      EXPECT_TRUE(found.empty()) << c.line << " -> " << (found.empty() ? "" : found[0].what);
    } else {
      ASSERT_EQ(found.size(), 1u) << c.line;
      EXPECT_EQ(found[0].what, c.found) << c.line;
      EXPECT_EQ(found[0].line, 1);
    }
  }
  // Lines are counted, and a block comment spans lines.
  const std::vector<Finding> found = ScanText("x.cpp", "int a;\n/* std::ofstream\n f; */\nQSaveFile s(n);\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 4);
}
