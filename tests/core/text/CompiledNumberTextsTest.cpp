// A number the program shows (on a sheet, in a file, in a window) is written by the program's
// own number texts (core/text: fixed decimals, significant figures, the user's separators),
// never by a library's default: std::to_string of a floating value gives six decimals
// ("x 1.550000"), a stream and Qt's number texts give six significant figures or six decimals,
// pugixml nine or seventeen, and printf's forms the C locale's point. The rule is held on what the compiler made of the
// program (tests/support/CompiledCalls.h): every call, or address taken, of a routine that turns
// a floating value into text by such a default is found with the function that makes it. The
// printf family is listed too, since its format decides; only the functions below may call it,
// each with its reason.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CompiledCalls.h"
#include "CompiledCallsReport.h"

namespace {

// The routines, matched against their demangled names.
const txtest::RoutineKinds& NumberTextRoutines() {
  static const txtest::RoutineKinds routines = {
      {"std::to_string of a floating value (six decimals)", std::regex(R"((^| )__gnu_cxx::__to_xstring<)")},
      {"a stream's floating value (six figures)",
       std::regex(R"((^| )std::(basic_ostream<char, std::char_traits<char> >|ostream)::_M_insert<(double|long double)>\()")},
      {"Qt's floating value texts",
       std::regex(R"(^(QString::(number|setNum|arg)\((double|float)|QLocale::toString\((double|float)|)"
                  R"(QByteArray::(number|setNum)\((double|float)|QTextStream::operator<<\((double|float)\)))")},
      {"pugixml's floating value (nine or seventeen figures, a point)",
       std::regex(R"(^pugi::xml_(attribute|text)::(set_value|operator=)\((double|float)\b)")},
      {"printf family (its format decides)",
       std::regex(R"(^(printf|fprintf|sprintf|snprintf|vprintf|vfprintf|vsprintf|vsnprintf|asprintf|vasprintf|)"
                  R"(__printf_chk|__fprintf_chk|__sprintf_chk|__snprintf_chk|__vsnprintf_chk|__vfprintf_chk|)"
                  R"(__vsprintf_chk|QString::asprintf|QString::vasprintf)\b)")},
  };
  return routines;
}

// Functions allowed a printf-family routine (the start of the demangled name, up to its
// parameters), the routines each may call ("|" between two), and why.
using Allowed = txtest::AllowedCall;

constexpr const char* kSnprintf = "snprintf|__snprintf_chk";
constexpr const char* kFprintf = "fprintf|__fprintf_chk";

const Allowed kAllowed[] = {
    {"(anonymous namespace)::IntField", kSnprintf, "a timber data file's whole number in its field (\"%*d\")"},
    {"(anonymous namespace)::TwoDigits", kSnprintf, "a day, month, hour or minute as two digits (\"%02d\")"},
    {"SettingsShortDate", kSnprintf, "the settings file's date, whole numbers (\"%02d/%02d/%04d\")"},
    {"(anonymous namespace)::SaveKeyData", kSnprintf, "SettingsShortDate, folded into the function that saves it",
     true},
    {"txp::TempNamePrefix", kSnprintf, "a hash as eight hexadecimal digits (\"%08x\")"},
    {"LoggingUserMessages::MessageDialog", kFprintf, "a message and its answer written to the log (\"%s\", \"%d\")"},
    {"LoggingUserMessages::ShowNotice", kFprintf, "a notice's texts written to the log (\"%s\")"},
    {"LoggingUserMessages::TaskBox", kFprintf, "a task box's texts and its answer written to the log"},
    {"TMainWin::ShowReport", kFprintf, "a report's lines written to standard error (\"%s\")"},
    {"TMainWin::ShowProgramInformation", kFprintf, "the program information's lines written to standard error"},
};

const char* KindOf(const std::string& routine) { return txtest::KindAmong(routine, NumberTextRoutines()); }

const txtest::ProgramCalls& ProgramScan() {
  static const txtest::ProgramCalls scan = txtest::ScanProgramCalls(TX_PRODUCT_OBJECT_LIST, KindOf);
  return scan;
}

}  // namespace

TEST(CompiledNumberTexts, NoFloatingValueBecomesTextByALibrarysDefault) {
  ASSERT_TRUE(txtest::HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  const txtest::ProgramCalls& scan = ProgramScan();
  ASSERT_GT(scan.objects.size(), 300u) << "the program's objects were not all read";
  txtest::ReportCallsNotAllowed(scan.calls, kAllowed,
                                "turns a number into text by a library's default; use the number texts of "
                                "core/text (FloatToStrDec, SigFig3Str, FixedTrimStr):");
}

// An exception no function needs any more is gone from the list.
TEST(CompiledNumberTexts, EveryExceptionIsStillUsed) {
  ASSERT_TRUE(txtest::HaveObjdump()) << "objdump (binutils) is not installed: tools/ensure-deps installs it";
  txtest::ReportUnusedExceptions(ProgramScan().calls, kAllowed);
}

// The routines are recognised by their demangled names, as objdump -C writes them.
TEST(CompiledNumberTexts, TheRoutinesAreKnownByTheirNames) {
  struct Case {
    const char* routine;
    bool looked;
  };
  const Case cases[] = {
      {"std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> > "
       "__gnu_cxx::__to_xstring<std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >, "
       "char>(int (*)(char*, unsigned long, char const*, __va_list_tag*), unsigned long, char const*, ...)",
       true},
      {"std::basic_ostream<char, std::char_traits<char> >& std::basic_ostream<char, std::char_traits<char> "
       ">::_M_insert<double>(double)",
       true},
      {"std::ostream& std::ostream::_M_insert<double>(double)", true},
      {"std::ostream::_M_insert<long>(long)", false},
      {"std::ostream::_M_insert<double>(double)", true},
      {"QString::number(double, char, int)", true},
      {"QString::number(int, int)", false},
      {"QString::arg(double, int, char, int, QChar) const", true},
      {"QLocale::toString(double, char, int) const", true},
      {"__snprintf_chk", true},
      {"snprintf", true},
      {"snprintfx", false},
      {"pugi::xml_attribute::set_value(double)", true},
      {"pugi::xml_attribute::set_value(char const*)", false},
      {"FloatToStrDec(int, bool, double)", false},
  };
  for (const Case& c : cases) EXPECT_EQ(KindOf(c.routine) != nullptr, c.looked) << c.routine;
}
