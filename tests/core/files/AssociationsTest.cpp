/*
 * Tests for registering this program as the handler of file types on a freedesktop desktop. The
 * pure text helpers come first: splitting extension lists, quoting and escaping the Exec line, and
 * building the shared-mime-info package. Then come the files RegisterFileTypes writes under a
 * FolderSandbox's data and config homes, what overwrite keeps or replaces, how a failed write is
 * reported, and desktop shortcuts. Only the TEST_F cases use the Associations fixture, which calls
 * SetRunDesktopDatabaseTools(false) before each of them and SetRunDesktopDatabaseTools(true)
 * after.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FolderSandbox.h"
#include "TestEnvironment.h"
#include "core/files/Associations.h"
#include "fakes/RecordingUserMessages.h"
#include "platform/registry/MemIniFile.h"

namespace fs = std::filesystem;

namespace {
// The running executable's own file name, which the expected Exec line is built from; with the
// error_code overload a failed read_symlink gives an empty path, so the name is then empty.
std::string ExeName() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).filename().string();
}

// SetUp and TearDown come as a pair, so the setting is turned back on after each test, even one
// that fails.
class Associations : public ::testing::Test {
 protected:
  void SetUp() override { SetRunDesktopDatabaseTools(false); }
  void TearDown() override { SetRunDesktopDatabaseTools(true); }
};
}  // namespace

TEST(AssociationText, ExtensionListsSplitOnSemicolonAndComma) {
  EXPECT_EQ(SplitExtensions("prj;txv"), (std::vector<std::string>{"prj", "txv"}));
  // Blanks, a leading "." or "*." and empty pieces are dropped, and "txv" after "TXV" is dropped
  // as a repeat, so the first spelling is kept.
  EXPECT_EQ(SplitExtensions(" .prj , *.TXV;;txv"), (std::vector<std::string>{"prj", "TXV"}));
  EXPECT_TRUE(SplitExtensions(" ; ").empty());
}

TEST(AssociationText, ExecLineQuotesThePath) {
  // A path with a blank is quoted as a whole, and the argument follows after one space.
  EXPECT_EQ(DesktopExecLine("/opt/Torvex 7/torvex", "%f"), "\"/opt/Torvex 7/torvex\" %f");
  // "%" doubled; quote, backquote, dollar and backslash escaped inside the quotes.
  EXPECT_EQ(DesktopExecLine("/o/100%/a\"b`c$d\\e", ""), "\"/o/100%%/a\\\"b\\`c\\$d\\\\e\"");
  // In the file the string escape doubles the backslashes once more.
  EXPECT_EQ(DesktopEscape(DesktopExecLine("/a\\b", "")), "\"/a\\\\\\\\b\"");
  EXPECT_EQ(DesktopEscape("line1\nline2"), "line1\\nline2");
}

TEST(AssociationText, MimePackage) {
  // The prog id is lower-cased and put under "application/x-".
  EXPECT_EQ(MimeTypeForProgId("TXVFile"), "application/x-txvfile");
  // "&" in the comment becomes "&amp;", and each extension gives one case-insensitive glob, in the
  // order given.
  EXPECT_EQ(MimePackageXml("application/x-txvfile", "Torvex 7 project file & more", {"prj", "txv"}),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
            "  <mime-type type=\"application/x-txvfile\">\n"
            "    <comment>Torvex 7 project file &amp; more</comment>\n"
            "    <glob pattern=\"*.prj\" case-sensitive=\"false\"/>\n"
            "    <glob pattern=\"*.txv\" case-sensitive=\"false\"/>\n"
            "  </mime-type>\n"
            "</mime-info>\n");
}

// Exec names the sandbox program folder joined with the running executable's name. The default in
// mimeapps.list points at the desktop entry's file name.
TEST_F(Associations, RegisterWritesTheMimePackageDesktopEntryAndDefault) {
  FolderSandbox box("assoc");
  SetProgramFolder((box.Root() / "Torvex 7").string());
  RecordingUserMessages messages;
  EXPECT_TRUE(RegisterFileTypes("prj;txv", "TXVFile", "Torvex 7 project file", false, 0));
  // A registration that works shows no message box.
  EXPECT_EQ(messages.BoxCount(), 0u);
  const std::string xml = txtest::ReadFileBytes(box.DataHome() / "mime/packages/torvex-txvfile.xml");
  EXPECT_EQ(xml, MimePackageXml("application/x-txvfile", "Torvex 7 project file", {"prj", "txv"}));
  const std::string entry = txtest::ReadFileBytes(box.DataHome() / "applications/torvex-txvfile.desktop");
  const std::string program = (box.Root() / "Torvex 7").string() + "/" + ExeName();
  EXPECT_EQ(entry,
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=Torvex 7\n"
            "Comment=Torvex 7 project file\n"
            "Exec=\"" + program + "\" %f\n"
            "MimeType=application/x-txvfile;\n"
            "Terminal=false\n"
            "NoDisplay=true\n");
  txp::TMemIniFile apps(box.ConfigHome() / "mimeapps.list");
  EXPECT_EQ(apps.ReadString("Default Applications", "application/x-txvfile", ""), "torvex-txvfile.desktop");
}

// mimeapps.list starts with another program as default for the type and an unrelated entry for
// text/plain.
TEST_F(Associations, WithoutOverwriteWhatIsRegisteredStays) {
  FolderSandbox box("assoc2");
  txtest::WriteFileBytes(box.ConfigHome() / "mimeapps.list",
                         "[Default Applications]\napplication/x-txvfile=other.desktop\ntext/plain=gedit.desktop\n");
  EXPECT_TRUE(RegisterFileTypes("txv", "TXVFile", "First description", false, 0));
  EXPECT_TRUE(RegisterFileTypes("prj", "TXVFile", "Second description", false, 0));
  const std::string xml = txtest::ReadFileBytes(box.DataHome() / "mime/packages/torvex-txvfile.xml");
  // Without overwrite the second extension is added after the first, but the first description
  // stays.
  EXPECT_EQ(xml, MimePackageXml("application/x-txvfile", "First description", {"txv", "prj"}));
  txp::TMemIniFile apps(box.ConfigHome() / "mimeapps.list");
  EXPECT_EQ(apps.ReadString("Default Applications", "application/x-txvfile", ""), "other.desktop");

  // With overwrite: the given list and description, and this program as the default.
  EXPECT_TRUE(RegisterFileTypes("txv", "TXVFile", "Third", true, 0));
  EXPECT_EQ(txtest::ReadFileBytes(box.DataHome() / "mime/packages/torvex-txvfile.xml"),
            MimePackageXml("application/x-txvfile", "Third", {"txv"}));
  // apps read the file before the third call, so it must be read again to see the new default.
  apps.Reload();
  EXPECT_EQ(apps.ReadString("Default Applications", "application/x-txvfile", ""), "torvex-txvfile.desktop");
  // Only the registered type's key changes: other defaults in the section stay.
  EXPECT_EQ(apps.ReadString("Default Applications", "text/plain", ""), "gedit.desktop");
}

TEST_F(Associations, AFailedWriteIsReported) {
  FolderSandbox box("assoc3");
  txtest::WriteFileBytes(box.Root() / "file", "x");
  // With a regular file as the data home, the mime and applications folders cannot be made under
  // it, so registration fails and says so in a box.
  box.Set("XDG_DATA_HOME", box.Root() / "file");  // a file where the data folder should be
  RecordingUserMessages messages;
  EXPECT_FALSE(RegisterFileTypes("txv", "TXVFile", "d", true, 0));
  EXPECT_TRUE(messages.Contains("File association error"));
}

TEST_F(Associations, DesktopShortcutLaunchesTheProgram) {
  FolderSandbox box("shortcut");
  SetProgramFolder(box.Prog().string());
  std::string link;
  // With an empty program path the shortcut is named after its title and placed in the sandbox's
  // Desktop folder.
  EXPECT_TRUE(CreateDesktopShortcut("Torvex 7", "", link));
  EXPECT_EQ(link, (box.Desktop() / "Torvex 7.desktop").string());
  // The program itself sits elsewhere than the sandbox's program folder, so it is no
  // executable there: a link to a file. A real executable gives an application entry.
  const fs::path exe = box.Root() / "bin dir/run me";
  fs::create_directories(exe.parent_path());
  txtest::WriteFileBytes(exe, "#!/bin/sh\n");
  fs::permissions(exe, fs::perms::owner_all, fs::perm_options::replace);
  // The "/" in the title becomes "-" in the file name, while Name= keeps it as typed.
  EXPECT_TRUE(CreateDesktopShortcut("My/Tool", exe.string(), link));
  EXPECT_EQ(link, (box.Desktop() / "My-Tool.desktop").string());
  EXPECT_EQ(txtest::ReadFileBytes(link),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=My/Tool\n"
            "Exec=\"" + exe.string() + "\"\n"
            "Path=" + exe.parent_path().string() + "\n"
            "Terminal=false\n");
  struct stat st {};
  ASSERT_EQ(::stat(link.c_str(), &st), 0);
  // The shortcut file is given mode 0755, so the desktop can launch it.
  EXPECT_EQ(st.st_mode & 0777, 0755u);
}

