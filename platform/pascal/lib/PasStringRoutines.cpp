#include "platform/pascal/lib/PasStringRoutines.h"

#include <climits>
#include <cstring>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/lib/PasConvert.h"
#include "platform/pascal/lib/PasLibSupport.h"

namespace pas::lib {

namespace {

std::int64_t Len(const std::string& s) { return static_cast<std::int64_t>(s.size()); }

// Copy(S, Index, Count): an index below 1 counts as 1; past the end, or a count below 1,
// gives ''.
std::string CopyOf(const std::string& s, std::int64_t index, std::int64_t count) {
  if (index < 1) index = 1;
  if (index > Len(s) || count < 1) return {};
  const std::int64_t avail = Len(s) - index + 1;
  return s.substr(static_cast<std::size_t>(index - 1),
                  static_cast<std::size_t>(count < avail ? count : avail));
}

bool Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string TrimmedLeft(const std::string& s) {
  std::size_t b = 0;
  while (b < s.size() && Blank(s[b])) ++b;
  return s.substr(b);
}

std::string TrimmedRight(const std::string& s) {
  std::size_t e = s.size();
  while (e > 0 && Blank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::string Cased(std::string s, bool upper) {
  for (char& c : s) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::string Quoted(const std::string& s) { return "'" + s + "'"; }

}  // namespace

void AddStringRoutines(Engine& engine, const LibraryOptions& options) {
  engine.RegisterRoutine("Copy", Func(2, 3, [](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    return Value::Str(CopyOf(s, ToInt(a[1]), a.size() > 2 ? ToInt(a[2]) : Len(s)));
  }));
  // Delete(var S, Index, Count): nothing for an index outside 1..Length(S) or a count
  // below 1.
  engine.RegisterRoutine("Delete", Proc(3, 3, [](RunContext&, Args& a) {
    std::string s = ToText(a[0]);
    const std::int64_t index = ToInt(a[1]);
    const std::int64_t count = ToInt(a[2]);
    if (index >= 1 && index <= Len(s) && count > 0)
      s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
    a[0] = Value::Str(std::move(s));
    return Value{};
  }, {true}));
  // Insert(Source, var S, Index): an index below 1 inserts at the start, one past the end
  // appends.
  engine.RegisterRoutine("Insert", Proc(3, 3, [](RunContext& ctx, Args& a) {
    const std::string src = ToText(a[0]);
    std::string s = ToText(a[1]);
    std::int64_t index = ToInt(a[2]);
    if (index < 1) index = 1;
    if (index > Len(s) + 1) index = Len(s) + 1;
    if (s.size() + src.size() > ctx.RunLimits().maxString)
      throw SemanticError(kStringLimitText);
    s.insert(static_cast<std::size_t>(index - 1), src);
    a[1] = Value::Str(std::move(s));
    return Value{};
  }, {false, true}));
  // Pos(Substr, S [, Offset]): the first place of Substr in S from Offset on, from 1; 0
  // when it is not there or Substr is empty.
  engine.RegisterRoutine("Pos", Func(2, 3, [](RunContext&, Args& a) {
    const std::string sub = ToText(a[0]);
    const std::string s = ToText(a[1]);
    const std::int64_t from = a.size() > 2 ? ToInt(a[2]) : 1;
    if (sub.empty() || from < 1 || from > Len(s)) return Value::Int(0);
    // memmem's search takes time in proportion to the two lengths; a plain search can take
    // their product (a long pattern that almost matches at every place).
    const std::size_t start = static_cast<std::size_t>(from - 1);
    const void* at = ::memmem(s.data() + start, s.size() - start, sub.data(), sub.size());
    return Value::Int(at ? static_cast<const char*>(at) - s.data() + 1 : 0);
  }));
  engine.RegisterRoutine("UpperCase", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(Cased(ToText(a[0]), true));
  }));
  engine.RegisterRoutine("LowerCase", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(Cased(ToText(a[0]), false));
  }));
  engine.RegisterRoutine("Trim", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(TrimmedRight(TrimmedLeft(ToText(a[0]))));
  }));
  engine.RegisterRoutine("TrimLeft", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(TrimmedLeft(ToText(a[0])));
  }));
  engine.RegisterRoutine("TrimRight", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(TrimmedRight(ToText(a[0])));
  }));
  engine.RegisterRoutine("StrToInt", Func(1, 1, [](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    const auto v = TextToInteger(s);
    if (!v) ConvertError(Quoted(s) + " is not a valid integer value");
    return Value::Int(*v);
  }));
  engine.RegisterRoutine("StrToIntDef", Func(2, 2, [](RunContext&, Args& a) {
    const auto v = TextToInteger(ToText(a[0]));
    return Value::Int(v ? *v : ToInt(a[1]));
  }));
  auto separator = options.hooks.decimalSeparator;
  engine.RegisterRoutine("StrToFloat", Func(1, 1, [separator](RunContext&, Args& a) {
    const std::string s = ToText(a[0]);
    const auto v = TextToFloat(s, separator ? separator() : '.');
    if (!v) ConvertError(Quoted(s) + " is not a valid floating point value");
    return Value::Real(*v);
  }));
  // IntToHex(Value [, Digits]): without Digits, eight.
  engine.RegisterRoutine("IntToHex", Func(1, 2, [](RunContext&, Args& a) {
    return Value::Str(IntegerToHex(ToInt(a[0]), a.size() > 1 ? static_cast<int>(ToInt(a[1])) : 8));
  }));
  engine.RegisterRoutine("Odd", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Bool((ToInt(a[0]) & 1) != 0);
  }));
  // Low and High of a value: a string runs from 1 to its length; a Boolean and a Char over
  // their whole range; an integer over the Integer range (the value carries no narrower
  // type).
  engine.RegisterRoutine("Low", Func(1, 1, [](RunContext&, Args& a) {
    switch (a[0].kind) {
      case VKind::Str: return Value::Int(1);
      case VKind::Bool: return Value::Bool(false);
      case VKind::Char: return Value::Char(0);
      case VKind::Int: return Value::Int(INT32_MIN);
      default: throw SemanticError("Ordinal type required");
    }
  }));
  engine.RegisterRoutine("High", Func(1, 1, [](RunContext&, Args& a) {
    switch (a[0].kind) {
      case VKind::Str: return Value::Int(Len(a[0].s));
      case VKind::Bool: return Value::Bool(true);
      case VKind::Char: return Value::Char(255);
      case VKind::Int: return Value::Int(INT32_MAX);
      default: throw SemanticError("Ordinal type required");
    }
  }));
}

}  // namespace pas::lib
