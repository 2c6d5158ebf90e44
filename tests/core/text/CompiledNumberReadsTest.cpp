// A text becomes a number in one of a few places only: the one reader of fields
// (core/text/FieldRead: a field's whole text by its declaration, or refused with the field
// named), the expression evaluator (the typed fields worked out when an item is checked), and
// the readers listed below, each of a text that is no field of an item, with its reason. A
// reader that takes a number from the front of a text and drops the rest ("4.5x" as 4.5,
// "90-60" as 90) is what this keeps out: the C library's and the standard library's number
// readers, Qt's, and the program's own leading-number readers are found wherever the
// compiler put a call to them (tests/support/CompiledCalls.h), with the function that makes it.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CompiledCalls.h"
#include "CompiledCallsReport.h"

namespace {

const txtest::RoutineKinds& NumberReadRoutines() {
  static const txtest::RoutineKinds routines = {
      {"the C library's number readers",
       std::regex(R"(^(__isoc\d\d_)?(strtod|strtof|strtold|atof|atoi|atol|atoll|strtol|strtoll|strtoul|strtoull|)"
                  R"(sscanf|__strtod_internal|__strtol_internal)(@|$|\())")},
      {"the standard library's number readers",
       std::regex(R"((^| )__gnu_cxx::__stoa<|^std::from_chars\(char const\*, char const\*, (double|float|long double)&)")},
      {"Qt's number readers",
       std::regex(R"(^(QString|QStringView|QByteArray|QLocale|QByteArrayView)::to(Double|Float|Int|UInt|Long|ULong|)"
                  R"(LongLong|ULongLong|Short|UShort)\()")},
      {"a leading-number reader", std::regex(R"(^(StrToFloatLoose|DotStrToFloat|StrToIntLoose|StrToIntOrZero)\()")},
  };
  return routines;
}

using Allowed = txtest::AllowedCall;

constexpr const char* kLoose = "StrToFloatLoose|DotStrToFloat";
constexpr const char* kFromChars = "std::from_chars";
constexpr const char* kInt = "StrToIntOrZero|StrToIntLoose";
constexpr const char* kStoi =
    "strtol|__isoc23_strtol|strtoul|__isoc23_strtoul|int __gnu_cxx::__stoa<long, int, char, int>";

// Each function allowed a number reader, the readers, and why. None reads a number field of
// an item by its leading part: those read by ReadField, by their declarations
// (core/model/ItemNumberFields.h), or by the evaluator.
const Allowed kAllowed[] = {
    // The readers themselves.
    {"txp::ReadDotNumber", kFromChars, "the whole-text reader of a number every field reader is built on"},
    {"DotStrToFloat", "StrToFloatLoose", "the leading-number reader of the text helpers", true},
    {"txexpr::(anonymous namespace)::ReadNumber", kLoose, "the evaluator's own number, its digits already scanned whole"},
    {"(anonymous namespace)::ReadPlainNumber", "StrToFloatLoose", "the evaluator's plain number, its form checked whole first", true},
    {"TryEvaluate", "StrToFloatLoose", "ReadPlainNumber, folded into the function that calls it", true},
    {"(anonymous namespace)::AsPrinted", kFromChars, "a value printed with its decimals, read back: the program's own text"},
    {"txp::TMemIniFile::ReadFloat", kFromChars, "a settings file's number, read whole (from_chars to the text's end)"},
    {"txp::WriteFileAtomic", kStoi, "a backup's number in its own file name"},
    {"pas::(anonymous namespace)::Lexer::Run", "strtoll|strtol|strtoull|__isoc23_strtol|__isoc23_strtoll|__isoc23_strtoull", "a script's number or character code, its digits scanned first"},
    // Item numbers, links and line numbers: digits already found by their scanner.
    {"TFileNumbers::Note", kStoi, "an item's number in its heading line, its digits scanned first"},
    {"TItemList::CopyToClipboard", kStoi, "a text page's link to an item: digits scanned first"},
    {"TItemList::PasteItem", kStoi, "a text page's link to an item: digits scanned first"},
    {"TKeptItem::Keep", kStoi, "a kept item's link: digits scanned first"},
    {"TBeam::ProcessLoadLine", kStoi, "a load's number in its line key, its digits scanned and counted first"},
    {"TBeam::LoadTableLines", kStoi, "the load table's column widths, the program's own digits"},
    {"CutIntoItems", kStoi, "an imported item's link: digits scanned first"},
    {"ReadImportFile", kStoi, "an imported item's link: digits scanned first"},
    {"TImportSession::LinesToAdd", kStoi, "an imported item's link: digits scanned first"},
    {"TLineDispatcher::RunItemCommand", kStoi, "the item number of an internal command: digits scanned first"},
    // A reference's item number: the text between "#" and "R", refused unless it is one.
    {"TLoad::CheckBFReference", kInt, "a reference's item number (whole text, 0 refused)"},
    {"CheckBroughtForwardText", kInt, "a reference's item number (whole text, 0 refused)"},
    {"CheckBearingBFReference", kInt, "a reference's item number (whole text, 0 refused)"},
    {"ValidateColumnBFRef", kInt, "a reference's item number (whole text, 0 refused)"},
    {"ValidateBFRef", kInt, "a reference's item number (whole text, 0 refused)"},
    // Texts of the program's own making or of files that are no item's fields.
    {"PopIntField", kInt, "a comma field of the program's own lists (whole text, blanks removed)"},
    {"PrintableLines", kInt, "an object's number in the sheet's own markup"},
    {"TSheetPrinter::OnlyUnheadedObjects", kInt, "an object's number in the sheet's own markup"},
    {"(anonymous namespace)::ListFields", kInt, "a tab list of the sheet's own markup (whole text)"},
    {"THeadingCell::SetIniLine", kInt, "a page heading cell's attribute (whole text)"},
    {"ScriptErrorPosition", "StrToIntLoose", "a line and column in the script engine's own message"},
    {"TChangeFontDlg::eventFilter", "QByteArray::toInt", "a font size typed in the font dialog, read whole by Qt"},
    {"TCalculatorModel::Interpolation", kLoose, "the calculator's own lines of figures (no item's field)"},
    {"TCalculatorModel::SetVat", kLoose, "the calculator's VAT rate (no item's field)"},
    {"TCalculatorModel::TCalculatorModel", kLoose, "the calculator's VAT rate from the settings (no item's field)"},
    {"TCalculatorModel::VatHint", kLoose, "the calculator's VAT rate, its own text"},
    {"(anonymous namespace)::FileNumber", kLoose, "a steel data file's column (the shipped catalogue)"},
    {"(anonymous namespace)::ParseLine", "StrToFloatLoose|DotStrToFloat|StrToIntOrZero", "a timber data file's column (the shipped grades)"},
    {"MasonryUnitStrengthField", kLoose, "a masonry reference's strength field, the program's own text"},
    {"RunHtmlPageTrialProgram", "QByteArray::toInt",
     "the page program reads the place its parent wrote for it (paper, resolution, room): the program's own digits"},
};

const char* KindOf(const std::string& routine) { return txtest::KindAmong(routine, NumberReadRoutines()); }

const txtest::ProgramCalls& ProgramScan() {
  static const txtest::ProgramCalls scan = txtest::ScanProgramCalls(TX_PRODUCT_OBJECT_LIST, KindOf);
  return scan;
}

}  // namespace

TEST(CompiledNumberReads, NoTextBecomesANumberOutsideTheReaders) {
  ASSERT_TRUE(txtest::HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  const txtest::ProgramCalls& scan = ProgramScan();
  ASSERT_GT(scan.objects.size(), 300u) << "the program's objects were not all read";
  txtest::ReportCallsNotAllowed(scan.calls, kAllowed,
                                "turns a text into a number outside the field reader; read a field by "
                                "ReadField (core/text/FieldRead.h) with its declaration:");
}

TEST(CompiledNumberReads, EveryExceptionIsStillUsed) {
  ASSERT_TRUE(txtest::HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  txtest::ReportUnusedExceptions(ProgramScan().calls, kAllowed);
}

// The readers are known by their demangled names, as objdump -C writes them.
TEST(CompiledNumberReads, TheReadersAreKnownByTheirNames) {
  struct Case {
    const char* routine;
    bool looked;
  };
  const Case cases[] = {
      {"strtod", true},
      {"__isoc23_strtol", true},
      {"atof", true},
      {"strtodx", false},
      {"int __gnu_cxx::__stoa<long, int, char, int>(long (*)(char const*, char**, int), char const*, char const*, "
       "unsigned long*, int)",
       true},
      {"std::from_chars(char const*, char const*, double&, std::chars_format)", true},
      {"QString::toDouble(bool*) const", true},
      {"QLocale::toInt(QStringView, bool*) const", true},
      {"QString::toUpper() const", false},
      {"StrToFloatLoose(std::basic_string_view<char, std::char_traits<char> >)", true},
      {"StrToIntOrZero(std::basic_string_view<char, std::char_traits<char> >)", true},
      {"ReadField(std::basic_string_view<char, std::char_traits<char> >, TFieldDecl const&)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.routine) != nullptr, c.looked) << c.routine;
}
