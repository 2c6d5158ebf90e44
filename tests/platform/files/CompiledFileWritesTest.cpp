// Every file the program writes, copies, renames, links, truncates or removes goes through the
// file-keeping piece (platform/files: a temporary file beside the target, synced, renamed
// over it, the folder synced; core/files/UserFileSave.h adds the backup and the questions),
// and a file is opened by name only there too (the one reader, ReadNamedFile, beside the
// writer). The rule is held on what the compiler made of the program, not on how the sources
// are spelt: the code of every object the program is built from is disassembled with
// its relocations (objdump -dr), and each call or address taken of a routine that opens a
// file by name or changes one is found with the function that makes it. A stream opened
// for reading only (std::ifstream) is read-only by its type and may be used anywhere.
// Outside the file-keeping piece only the functions listed below may make such a call, each
// with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CompiledCalls.h"

using txtest::HaveObjdump;
using txtest::OneOf;
using txtest::RoutineName;
using Allowed = txtest::AllowedCall;

namespace {

// Routines that open a file by name (for reading or writing: fopen and QFile::open serve
// both), or write, copy, rename, link, truncate or remove one, or run another program.
// Matched against the demangled name of the routine a relocation names.
const txtest::RoutineKinds& FileRoutines() {
  static const txtest::RoutineKinds routines = {
      {"C library / POSIX",
       std::regex(R"(^(fopen|fopen64|freopen|freopen64|fdopen|open|open64|__open_2|__open64_2|openat|openat64|)"
                  R"(__openat_2|__openat64_2|creat|creat64|rename|renameat|renameat2|link|linkat|symlink|symlinkat|)"
                  R"(truncate|truncate64|ftruncate|ftruncate64|unlink|unlinkat|remove|popen|system|mkstemp|)"
                  R"(mkstemp64|mkostemp|mkostemp64|mkstemps|tmpfile|tmpfile64|copy_file_range|sendfile|sendfile64|)"
                  R"(posix_spawn|posix_spawnp|execv|execve|execvp|execvpe|execl|execlp|execle|fork|vfork)$)")},
      {"std::filebuf / ofstream / fstream",
       std::regex(R"(^std::(__cxx11::)?basic_(filebuf|ofstream|fstream)<.*>::(open|basic_ofstream|basic_fstream)\()")},
      {"std::filesystem change",
       std::regex(R"(^std::filesystem::(__cxx11::)?(rename|copy|copy_file|copy_symlink|resize_file|create_hard_link|)"
                  R"(create_symlink|create_directory_symlink|remove|remove_all)\()")},
      // A QFile given a name (made with one, or named later) is a file by name whoever opens it:
      // a writer on the device (QTextDocumentWriter, QImageWriter, QPdfWriter) or a helper
      // that opens it through a QIODevice& opens it by a virtual call no relocation names.
      {"Qt file", std::regex(R"(^(QFile::(open|rename|copy|link|remove|resize|moveToTrash|setFileName)|)"
                             R"(QFile::QFile\((QString|std::filesystem)|QFileDevice::resize|)"
                             R"(QSaveFile::|QTemporaryFile::|QDir::(rename|remove|removeRecursively)\b))")},
      {"Qt writer to a named file",
       std::regex(R"(^(Q(Image|Pixmap|Picture)::save\((QString|char)|QImageWriter::(QImageWriter\(QString|setFileName)|)"
                  R"(QPdfWriter::QPdfWriter\(QString|QTextDocumentWriter::(QTextDocumentWriter\(QString|setFileName)|)"
                  R"(QPrinter::setOutputFileName|QSettings::QSettings\())")},
      // A process set up with its program and started as a device (QProcess::open) runs it too.
      {"another program", std::regex(R"(^QProcess::(start|startDetached|execute|startCommand|open|setProgram)\b)")},
      {"libgsf / glib / pugixml file output",
       std::regex(R"(^(gsf_output_stdio_new\w*|g_file_set_contents\w*|g_rename|g_unlink|g_remove|g_creat|g_open|)"
                  R"(g_fopen|g_spawn\w*|pugi::xml_document::save_file)\b)")},
  };
  return routines;
}

// Functions outside the file-keeping piece allowed to call such a routine (the start of the
// demangled function name, up to its parameters), the routines each may call (their names
// exactly, up to the parameters, "|" between two), and why. No exception covers a family of
// routines: a copy added where a removal is allowed is a routine of its own, and is caught.
// std::ifstream opens its file through std::basic_filebuf::open, which a writing stream
// opened by hand would call too: the functions that read that way are allowed that routine
// alone, each reading with std::ifstream only.
constexpr const char* kReadStream = "std::basic_filebuf<char, std::char_traits<char> >::open";

const Allowed kAllowed[] = {
    {"txp::MoveToTrash", "unlink|std::filesystem::rename|std::filesystem::copy|std::filesystem::remove_all",
     "the trash: a deleted file moved there, under a name of its own in the trash folder"},
    {"txp::CopyToTrash", "unlink|std::filesystem::copy_file|std::filesystem::rename|std::filesystem::remove",
     "the trash: a file's copy made under a hidden name in the trash folder and renamed into place there"},
    {"txp::(anonymous namespace)::ClaimTrashSlot", "open|unlink",
     "the trash: its .trashinfo file, created new (O_EXCL) under a name of its own"},
    {"OkToOverwrite", "open",
     "opens a file for writing without creating or truncating it, to see whether another program holds a lock "
     "on it; writes nothing"},
    {"TBaseItem::CreatePDF", "std::filesystem::remove", "removes a PDF file before it is made again"},
    {"(anonymous namespace)::RunTool", "posix_spawnp",
     "the desktop's database tools (update-mime-database, update-desktop-database), started with their output "
     "sent to /dev/null"},
    {"TObjectPageWindow::OpenObject", "QFile::QFile|QFile::open",
     "a temporary copy of an object in a temporary folder of its own, handed to the desktop's application"},
    {"(anonymous namespace)::PrintWhereChosen", "QPrinter::setOutputFileName",
     "takes the printer off a file output (an empty name): a print to a file is written through the "
     "file-keeping piece instead"},
    {"(anonymous namespace)::SentToPdfFile", "QPrinter::setOutputFileName", "as PrintWhereChosen (where not inlined)",
     true},
    {"txp::ListenLocal", "rename|unlink",
     "the single-instance socket file: made in a private folder and moved into place over one a crashed copy "
     "left"},
    {"txp::RemoveLocalSocketFile", "unlink", "removes the single-instance socket file its listener made"},
    {"HtmlPageTrial", "QFile::QFile|QFile::open|fork|execve|open",
     "a received HTML page tried under limits: its markup written to a temporary folder of its own for the "
     "program's own page program beside it, started in a child with standard input and output on /dev/null"},
    {"RunHtmlPageTrialProgram", "QFile::QFile|QFile::open", "the page program reads the markup its parent wrote for it"},
    {"txp::IsCompoundFile", kReadStream, "reads a file's first bytes"},
    {"txp::(anonymous namespace)::UserDir", kReadStream, "reads the desktop's user-dirs.dirs"},
};

// The kind of file routine a routine is, or nullptr.
const char* KindOf(const std::string& routine) { return txtest::KindAmong(routine, FileRoutines()); }

using Call = txtest::CompiledCall;

// The calls to file routines in the code and data of the objects listed in the file list.
void ScanObjects(const std::string& list, std::vector<Call>& calls, std::set<std::string>& objects) {
  txtest::ScanCompiledCalls(list, KindOf, calls, objects);
}

bool InFileKeepingPiece(const std::string& object) { return object.find("/platform/files/") != std::string::npos; }

const Allowed* AllowedFor(const std::string& function, const std::string& routine) {
  return txtest::AllowedFor(kAllowed, function, routine);
}

struct Scan {
  std::vector<Call> calls;
  std::set<std::string> objects;
};

const Scan& ProgramScan() {
  static const Scan scan = [] {
    Scan s;
    ScanObjects(TX_PRODUCT_OBJECT_LIST, s.calls, s.objects);
    return s;
  }();
  return scan;
}

}  // namespace

// The check sees the program: every library was read, and the file-keeping piece is seen
// making the calls it exists to make (a scan that found nothing would pass any program).
TEST(CompiledFileWrites, TheScanSeesTheProgramAndTheFileKeepingPiece) {
  ASSERT_TRUE(HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  const Scan& scan = ProgramScan();
  EXPECT_GT(scan.objects.size(), 300u) << "the program's objects were not all read";
  std::set<std::string> pieceRoutines;
  for (const Call& c : scan.calls)
    if (InFileKeepingPiece(c.object)) pieceRoutines.insert(c.routine);
  EXPECT_TRUE(pieceRoutines.count("rename")) << "the file-keeping piece is not seen renaming a file";
  bool opens = false;
  for (const std::string& r : pieceRoutines) opens = opens || r.rfind("open", 0) == 0 || r.rfind("__open", 0) == 0;
  EXPECT_TRUE(opens) << "the file-keeping piece is not seen opening a file";
}

TEST(CompiledFileWrites, OnlyTheFileKeepingPieceOpensOrChangesAFileByName) {
  ASSERT_TRUE(HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  std::map<std::string, std::set<std::string>> found;  // object and function -> routines
  for (const Call& c : ProgramScan().calls) {
    if (InFileKeepingPiece(c.object)) continue;
    if (AllowedFor(c.function, c.routine) != nullptr) continue;
    found[c.object + ": " + c.function].insert(c.kind + ": " + c.routine);
  }
  for (const auto& [where, routines] : found) {
    std::string list;
    for (const std::string& r : routines) list += "\n    " + r;
    ADD_FAILURE() << where << " opens or changes a file outside platform/files:" << list;
  }
}

// An exception no function of the program needs any more is gone from the list: one left
// standing would let the next function of that name open a file unseen.
TEST(CompiledFileWrites, EveryExceptionIsStillUsed) {
  ASSERT_TRUE(HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  std::set<std::string> used;  // "function|routine"
  for (const Call& c : ProgramScan().calls)
    if (!InFileKeepingPiece(c.object))
      if (const Allowed* a = AllowedFor(c.function, c.routine))
        used.insert(std::string(a->function) + "|" + RoutineName(c.routine));
  for (const Allowed& a : kAllowed) {
    if (a.mayBeInlined) continue;
    const std::string routines = a.routines;
    for (std::size_t from = 0; from <= routines.size();) {
      const std::size_t bar = std::min(routines.find('|', from), routines.size());
      const std::string routine = routines.substr(from, bar - from);
      if (!used.count(std::string(a.function) + "|" + routine))
        ADD_FAILURE() << a.function << " is allowed " << routine << " but no longer calls it: take it out";
      from = bar + 1;
    }
  }
}

// Each way of opening or changing a file by name, or of running another program, as the
// compiler names the routine it calls, is of a kind the check finds; what opens nothing by
// name is not.
TEST(CompiledFileWrites, EveryWayToOpenAFileOrRunAProgramIsAKindFound) {
  struct Case {
    const char* routine;
    bool found;
  };
  const Case cases[] = {
      {"QFile::open(QFlags<QIODeviceBase::OpenModeFlag>)", true},
      // QFile f(name); QTextDocumentWriter(&f, "HTML").write(doc): the writer opens the file.
      {"QFile::QFile(QString const&)", true},
      {"QFile::QFile(QString const&, QObject*)", true},
      // QFile f; f.setFileName(name); WriteThrough(f) in another source, opening a QIODevice&.
      {"QFile::setFileName(QString const&)", true},
      {"QTextDocumentWriter::QTextDocumentWriter(QString const&, QByteArray const&)", true},
      {"QSaveFile::open(QFlags<QIODeviceBase::OpenModeFlag>)", true},
      // QProcess p; p.setProgram("cp"); p.setArguments({a, b}); p.open().
      {"QProcess::setProgram(QString const&)", true},
      {"QProcess::open(QFlags<QIODeviceBase::OpenModeFlag>)", true},
      {"QProcess::start(QFlags<QIODeviceBase::OpenModeFlag>)", true},
      {"std::basic_ofstream<char, std::char_traits<char> >::basic_ofstream(char const*, std::_Ios_Openmode)", true},
      {"posix_spawnp", true},
      // Made without a name, on memory, or only asked about: no file is opened by name.
      {"QFile::QFile()", false},
      {"QFile::exists(QString const&)", false},
      {"QBuffer::open(QFlags<QIODeviceBase::OpenModeFlag>)", false},
      {"QTextDocumentWriter::QTextDocumentWriter(QIODevice*, QByteArray const&)", false},
      {"QProcess::QProcess(QObject*)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.routine) != nullptr, c.found) << c.routine;
}

// The names the exceptions are matched by, as the check reads them.
TEST(CompiledFileWrites, ARoutineIsMatchedByItsWholeName) {
  EXPECT_EQ(RoutineName("QFile::open(QFlags<QIODeviceBase::OpenModeFlag>)"), "QFile::open");
  EXPECT_EQ(RoutineName("std::basic_filebuf<char, std::char_traits<char> >::open(char const*, std::_Ios_Openmode)"),
            kReadStream);
  EXPECT_EQ(RoutineName("unlink"), "unlink");
  EXPECT_TRUE(OneOf("unlink", "open|unlink"));
  EXPECT_TRUE(OneOf("open", "open|unlink"));
  EXPECT_FALSE(OneOf("openat", "open|unlink")) << "a name is not a prefix of others";
  EXPECT_FALSE(OneOf("std::filesystem::copy_file(std::filesystem::path const&, std::filesystem::path const&)",
                     "std::filesystem::remove"));
}
