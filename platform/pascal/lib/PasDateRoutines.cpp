/*
 * Registers the script routines for dates and times with an engine. Each routine reads its
 * arguments with the Value helpers, calls the date-time functions, and raises the conversion error
 * when they give nothing. The date format settings are copied once into a shared read-only object
 * that the formatting and parsing routines capture. The clock comes from the hooks when one is
 * given, otherwise from the system, and it is read on every call, as is the current year used for
 * two-digit years.
 */
#include "platform/pascal/lib/PasDateRoutines.h"

#include <cmath>
#include <memory>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/lib/PasDateTime.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

// Clamps to ±1,000,000 before narrowing to int, so a huge argument cannot wrap into a valid one:
// EncodeDate(5000000000, 1, 1) sees year 1000000 and fails.
int Small(const Value& v) {
  const std::int64_t n = ToInt(v);
  return n < -1000000 ? -1000000 : (n > 1000000 ? 1000000 : static_cast<int>(n));
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

void AddDateRoutines(Engine& engine, const LibraryOptions& options) {
  // The settings are copied at registration, so later changes to options do not reach the
  // routines.
  const auto fs = std::make_shared<const DateFormatSettings>(options.dates);
  const std::function<double()> now = options.hooks.now ? options.hooks.now : [] { return SystemNow(); };
  // Evaluated on each call, so a script running across New Year uses the new year.
  auto currentYear = [now] { return DecodeDateTime(now()).year; };

  engine.RegisterRoutine("Now", Func(0, 0, [now](RunContext&, Args&) { return Value::Real(now()); }));
  engine.RegisterRoutine("Date", Func(0, 0, [now](RunContext&, Args&) {
    // trunc keeps the whole part, rounding toward zero, and under the negative-date convention
    // that whole part is the date.
    return Value::Real(std::trunc(now()));
  }));
  engine.RegisterRoutine("Time", Func(0, 0, [now](RunContext&, Args&) {
    const double t = now();
    // Keeps only the fraction: 45000.75 gives 0.75.
    return Value::Real(t - std::trunc(t));
  }));
  engine.RegisterRoutine("EncodeDate", Func(3, 3, [](RunContext&, Args& a) {
    const auto d = EncodeDate(Small(a[0]), Small(a[1]), Small(a[2]));
    if (!d) ConvertError("Invalid argument to date encode");
    return Value::Real(*d);
  }));
  engine.RegisterRoutine("EncodeTime", Func(4, 4, [](RunContext&, Args& a) {
    const auto t = EncodeTime(Small(a[0]), Small(a[1]), Small(a[2]), Small(a[3]));
    if (!t) ConvertError("Invalid argument to time encode");
    return Value::Real(*t);
  }));
  // The flag list is true exactly at the arguments this lambda assigns, as it is for DecodeTime
  // below.
  engine.RegisterRoutine("DecodeDate", Proc(4, 4, [](RunContext&, Args& a) {
    const DateTimeParts p = DecodeDateTime(ToReal(a[0]));
    a[1] = Value::Int(p.year);
    a[2] = Value::Int(p.month);
    a[3] = Value::Int(p.day);
    return Value{};
  }, {false, true, true, true}));
  engine.RegisterRoutine("DecodeTime", Proc(5, 5, [](RunContext&, Args& a) {
    const DateTimeParts p = DecodeDateTime(ToReal(a[0]));
    a[1] = Value::Int(p.hour);
    a[2] = Value::Int(p.minute);
    a[3] = Value::Int(p.second);
    a[4] = Value::Int(p.msec);
    return Value{};
  }, {false, true, true, true, true}));
  engine.RegisterRoutine("DayOfWeek", Func(1, 1, [](RunContext&, Args& a) {
    // Gives 1 for Sunday through 7 for Saturday, and 0 for a date before year 1.
    return Value::Int(DecodeDateTime(ToReal(a[0])).dayOfWeek);
  }));
  engine.RegisterRoutine("IncMonth", Func(1, 2, [](RunContext&, Args& a) {
    // Without a second argument the date moves by one month.
    return Value::Real(IncMonth(ToReal(a[0]), a.size() > 1 ? Small(a[1]) : 1));
  }));
  engine.RegisterRoutine("IsLeapYear", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Bool(IsLeapYear(Small(a[0])));
  }));
  engine.RegisterRoutine("FormatDateTime", Func(2, 2, [fs](RunContext& ctx, Args& a) {
    std::string s = FormatDateTime(ToText(a[0]), ToReal(a[1]), *fs);
    // Only this routine takes a pattern from the script, so only here is the result checked
    // against the run's string limit.
    if (s.size() > ctx.RunLimits().maxString) throw SemanticError(kStringLimitText);
    return Value::Str(std::move(s));
  }));
  engine.RegisterRoutine("DateToStr", Func(1, 1, [fs](RunContext&, Args& a) {
    // 'ddddd' is the short date format, 'tt' the long time format, and 'c' is both, with the time
    // shown only when it is nonzero.
    return Value::Str(FormatDateTime("ddddd", ToReal(a[0]), *fs));
  }));
  engine.RegisterRoutine("TimeToStr", Func(1, 1, [fs](RunContext&, Args& a) {
    return Value::Str(FormatDateTime("tt", ToReal(a[0]), *fs));
  }));
  engine.RegisterRoutine("DateTimeToStr", Func(1, 1, [fs](RunContext&, Args& a) {
    return Value::Str(FormatDateTime("c", ToReal(a[0]), *fs));
  }));
  engine.RegisterRoutine("StrToDate", Func(1, 1, [fs, currentYear](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    const auto v = ParseDate(s, *fs, currentYear());
    if (!v) ConvertError(Quoted(s) + " is not a valid date");
    return Value::Real(*v);
  }));
  engine.RegisterRoutine("StrToTime", Func(1, 1, [fs](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    const auto v = ParseTime(s, *fs);
    if (!v) ConvertError(Quoted(s) + " is not a valid time");
    return Value::Real(*v);
  }));
  engine.RegisterRoutine("StrToDateTime", Func(1, 1, [fs, currentYear](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    const auto v = ParseDateTime(s, *fs, currentYear());
    if (!v) ConvertError(Quoted(s) + " is not a valid date and time");
    return Value::Real(*v);
  }));
}

}  // namespace pas::lib
