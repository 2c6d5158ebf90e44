#include "core/script/PascalLibraryBinding.h"

#include <algorithm>

#include "core/Clock.h"
#include "core/BoxGathering.h"
#include "core/UserMessages.h"
#include "core/text/CheckedMath.h"
#include "core/text/NumberFormat.h"
#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/lib/PasDateTime.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace {

using pas::Value;
using pas::VKind;
using pas::lib::Args;
using pas::lib::Func;

const char* MathClass(EMathError::Kind k) {
  switch (k) {
    case EMathError::Kind::ZeroDivide: return "EZeroDivide";
    case EMathError::Kind::Overflow: return "EOverflow";
    case EMathError::Kind::InvalidOp: return "EInvalidOp";
    case EMathError::Kind::RangeError: return "ERangeError";
    case EMathError::Kind::IntOverflow: return "EIntOverflow";
    case EMathError::Kind::DivByZero: return "EDivByZero";
  }
  return "EMathError";
}

// Runs a formatting call, turning the formatting module's errors into script exceptions of
// the runtime library's classes.
template <typename F>
Value Guarded(F&& f) {
  try {
    return f();
  } catch (const EConvertError& e) {
    throw pas::RuntimeError(e.what(), "EConvertError");
  } catch (const EMathError& e) {
    throw pas::RuntimeError(e.what(), MathClass(e.kind()));
  }
}

// The arguments of Format: an array constructor `[a, b]` (open array) of integers, reals,
// characters and strings.
std::vector<TFormatArg> FormatArgs(const std::string& pattern, const Value& v) {
  if (v.kind != VKind::Arr || !v.items)
    throw pas::SemanticError("Incompatible types: 'array of const' and '" + pas::KindName(v.kind) + "'");
  std::vector<TFormatArg> out;
  for (const Value& e : *v.items) {
    switch (e.kind) {
      case VKind::Int: out.emplace_back(static_cast<long long>(e.i)); break;
      case VKind::Real: out.emplace_back(e.r); break;
      case VKind::Char:
      case VKind::Str: out.emplace_back(pas::ToText(e)); break;
      default:
        throw pas::RuntimeError("Format '" + pattern + "' invalid or incompatible with argument",
                                "EConvertError");
    }
  }
  return out;
}

// An upper bound of the length of Format(pattern, args), worked out before formatting so
// that widths (given in the pattern or through "*") and an argument index used again and
// again cannot make a huge text. The specifiers are read as Format reads them; where Format
// would fail (no argument, a wrong type) the bound stops counting and Format reports it.
std::size_t FormatSizeBound(const std::string& pattern, const std::vector<TFormatArg>& args) {
  // A number's text: 1E308 in full with thousands separators, sign and 18 decimals is
  // some 430 characters; a currency string adds a few.
  constexpr std::size_t kNumberText = 512;
  std::size_t total = 0;
  std::size_t argIndex = 0;
  std::size_t i = 0;
  const std::size_t n = pattern.size();
  bool ok = true;
  // A width or precision: digits (Format caps them at a million), or "*" taking an
  // integer argument; -1 when absent.
  auto number = [&]() -> long long {
    if (i < n && pattern[i] == '*') {
      ++i;
      if (argIndex >= args.size() || !args[argIndex].IsInt()) {
        ok = false;
        return -1;
      }
      return static_cast<int>(args[argIndex++].Int());
    }
    if (i >= n || pattern[i] < '0' || pattern[i] > '9') return -1;
    long long v = 0;
    while (i < n && pattern[i] >= '0' && pattern[i] <= '9') {
      v = std::min(v * 10 + (pattern[i] - '0'), 1000000LL);
      ++i;
    }
    return v;
  };
  while (i < n && ok) {
    const char c = pattern[i++];
    if (c != '%') {
      ++total;
      continue;
    }
    if (i >= n) break;
    if (pattern[i] == '%') {
      ++total;
      ++i;
      continue;
    }
    long long first = number();
    if (i < n && pattern[i] == ':') {
      ++i;
      argIndex = static_cast<std::size_t>(first < 0 ? 0 : first);
      first = -1;
    }
    if (first < 0 && i < n && pattern[i] == '-') ++i;
    const long long width = first >= 0 ? first : number();
    long long precision = -1;
    if (i < n && pattern[i] == '.') {
      ++i;
      precision = number();
    }
    if (!ok || i >= n || argIndex >= args.size()) break;
    ++i;  // the type letter
    const TFormatArg& a = args[argIndex++];
    std::size_t text = kNumberText;
    if (a.IsString()) {
      text = a.Str().size();
      if (precision >= 0 && static_cast<std::size_t>(precision) < text)
        text = static_cast<std::size_t>(precision);
    } else if (precision > 0) {
      text += static_cast<std::size_t>(precision);  // zeros before an integer
    }
    total += std::max(text, width > 0 ? static_cast<std::size_t>(width) : std::size_t{0});
  }
  return total;
}

double ClockDateTime() {
  const TClockTime t = ClockNow();
  const auto date = pas::lib::EncodeDate(t.year, t.month, t.day);
  const auto time = pas::lib::EncodeTime(t.hour, t.minute, t.second, t.millisecond);
  return date.value_or(0.0) + time.value_or(0.0);
}

}  // namespace

int ScriptMessageBox(const std::string& text, const std::string& caption, long long flags) {
  TCommonButtons buttons = cbYes | cbNo;
  bool known = true;
  switch (flags & 0xF) {
    case 0: buttons = cbOK; break;
    case 1: buttons = cbOK | cbCancel; break;
    case 2: buttons = cbAbort | cbRetry | cbIgnore; break;
    case 3: buttons = cbYes | cbNo | cbCancel; break;
    case 4: buttons = cbYes | cbNo; break;
    case 5: buttons = cbRetry | cbCancel; break;
    default: known = false; break;
  }
  TTaskDialogIcon icon = TTaskDialogIcon::tiNone;
  switch (known ? (flags & 0xF0) : 0x20) {
    case 0x10:
    case 0x30: icon = TTaskDialogIcon::tiWarning; break;
    case 0x20: icon = TTaskDialogIcon::tiQuestion; break;
    case 0x40: icon = TTaskDialogIcon::tiInformation; break;
    default: break;
  }
  return TaskBoxShow(caption, text, "", "", 0, icon, buttons);
}

pas::LibraryOptions ProgramScriptLibraryOptions(ScriptWriteTarget writeTarget) {
  pas::LibraryOptions o;
  o.writeTarget = std::move(writeTarget);
  o.hooks.showMessage = [](const std::string& text) {
    MsgDialog(text, TMsgDlgType::mtCustom, cbOK);
  };
  o.hooks.messageBox = [](const std::string& text, const std::string& caption,
                          std::int64_t flags) {
    return ScriptMessageBox(text, caption, static_cast<long long>(flags));
  };
  // While a project is read or refreshed the boxes of all its scripts count together
  // (core/BoxGathering.h); otherwise those of one run.
  o.hooks.mayShowBox = [](int runShown, int maxBoxes) {
    return ScriptMayShowBox(runShown, maxBoxes, [](int shown) {
      // Only Yes lets it go on: a closed box, or no one to ask, stops it.
      return QuestionBox("Let the script go on?",
                         (GatheringBoxes() ? "The project's scripts have shown " : "A script has shown ") +
                             std::to_string(shown) +
                             (GatheringBoxes() ? " boxes while it is read. Let them go on showing boxes? No stops them."
                                               : " boxes in one run. Let it go on showing boxes? No stops the script.")) ==
             mrYes;
    });
  };
  o.hooks.now = [] { return ClockDateTime(); };
  o.hooks.decimalSeparator = [] { return DecimalSeparator(); };
  o.hooks.realToText = [](double x) { return FloatToStr(x); };
  return o;
}

void AddScriptFormatRoutines(pas::Engine& engine) {
  engine.RegisterRoutine("Format", Func(2, 2, [](pas::RunContext& ctx, Args& a) {
    const std::string pattern = pas::ToText(a[0]);
    const std::vector<TFormatArg> args = FormatArgs(pattern, a[1]);
    if (FormatSizeBound(pattern, args) > ctx.RunLimits().maxString)
      throw pas::SemanticError(pas::kStringLimitText);
    return Guarded([&] {
      std::string s = Format(pattern, args);
      if (s.size() > ctx.RunLimits().maxString) throw pas::SemanticError(pas::kStringLimitText);
      return Value::Str(std::move(s));
    });
  }));
  engine.RegisterRoutine("FormatFloat", Func(2, 2, [](pas::RunContext&, Args& a) {
    const std::string pattern = pas::ToText(a[0]);
    const double x = pas::ToReal(a[1]);
    return Guarded([&] { return Value::Str(FormatFloat(pattern, x)); });
  }));
  engine.RegisterRoutine("FloatToStr", Func(1, 1, [](pas::RunContext&, Args& a) {
    const double x = pas::ToReal(a[0]);
    return Guarded([&] { return Value::Str(FloatToStr(x)); });
  }));
  engine.RegisterRoutine("FloatToStrF", Func(4, 4, [](pas::RunContext&, Args& a) {
    const double x = pas::ToReal(a[0]);
    const std::int64_t f = pas::ToInt(a[1]);
    if (f < ffGeneral || f > ffCurrency) throw pas::SemanticError("Constant expression violates subrange bounds");
    const auto clampInt = [](std::int64_t v) { return static_cast<int>(v < -1000 ? -1000 : (v > 1000 ? 1000 : v)); };
    const int precision = clampInt(pas::ToInt(a[2]));
    const int digits = clampInt(pas::ToInt(a[3]));
    return Guarded([&] {
      return Value::Str(FloatToStrF(x, static_cast<TFloatFormat>(f), precision, digits));
    });
  }));
  engine.RegisterConstant("ffGeneral", Value::Int(ffGeneral));
  engine.RegisterConstant("ffExponent", Value::Int(ffExponent));
  engine.RegisterConstant("ffFixed", Value::Int(ffFixed));
  engine.RegisterConstant("ffNumber", Value::Int(ffNumber));
  engine.RegisterConstant("ffCurrency", Value::Int(ffCurrency));
  engine.RegisterRoutine("Round", Func(1, 1, [](pas::RunContext&, Args& a) {
    const double x = pas::ToReal(a[0]);
    return Guarded([&] { return Value::Int(DelphiRound(x)); });
  }));
}

void AddProgramScriptLibrary(pas::Engine& engine, ScriptWriteTarget writeTarget) {
  pas::RegisterStandardLibrary(engine, ProgramScriptLibraryOptions(std::move(writeTarget)));
  AddScriptFormatRoutines(engine);
}
