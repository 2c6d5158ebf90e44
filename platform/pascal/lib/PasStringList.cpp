/*
 * Puts TStringList on a vector of lines that is either the object's own or the host's. The engine
 * first asks FindMember how a lower-cased name is used. It then calls GetProperty, SetProperty or
 * CallMethod, which dispatch on that same name. Mutating members charge their output or work to
 * the RunContext before changing the lines. The file and stream methods always raise the
 * no-file-access error. StringListClass::Construct makes only lists with their own lines.
 */
#include "platform/pascal/lib/PasStringList.h"

#include <algorithm>

#include "platform/pascal/PasError.h"
#include "platform/pascal/lib/PasHostRoutines.h"
#include "platform/pascal/lib/PasLibSupport.h"
#include "platform/text/TextLines.h"

namespace pas {

namespace {

// Compares without regard to (ASCII) case: <0, 0, >0.
int CompareText(const std::string& a, const std::string& b) {
  // Compares byte by byte after upper-casing ASCII letters; when one string is a prefix of the
  // other, the shorter sorts first. "abc" against "ABCD" gives -1.
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < n; ++k) {
    const auto x = static_cast<unsigned char>(lib::AsciiUpper(a[k]));
    const auto y = static_cast<unsigned char>(lib::AsciiUpper(b[k]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

[[noreturn]] void OutOfBounds(std::int64_t i) {
  throw RuntimeError("List index out of bounds (" + std::to_string(i) + ")", "EStringListError");
}

bool IsFileMethod(const std::string& n) {
  return n == "loadfromfile" || n == "savetofile" || n == "loadfromstream" || n == "savetostream";
}

// The lines of another string list given as an argument.
const std::vector<std::string>& LinesOf(const Value& v) {
  // Accepts only a StringListObject. Any other Value, including an object of another class, gives
  // a type error naming its kind.
  const auto* list = v.kind == VKind::Obj ? dynamic_cast<const StringListObject*>(v.obj.get()) : nullptr;
  if (!list) throw SemanticError("Incompatible types: 'TStrings' and '" + KindName(v.kind) + "'");
  return list->Lines();
}

std::size_t Bytes(const std::vector<std::string>& lines) {
  std::size_t n = 0;
  // Each line counts one extra byte for its break. ["ab", "c"] gives 3 + 2 = 5.
  for (const auto& l : lines) n += l.size() + 1;
  return n;
}

// The work of one pass over the lines that looks at each of them (a comparison per line):
// its text, and for each line a call's worth of work however short the line is.
std::size_t PassWork(const std::vector<std::string>& lines) { return Bytes(lines) + lines.size() * 32; }

// The method must get exactly n arguments; fewer and more give different errors.
void ArgCount(const std::vector<Value>& args, std::size_t n) {
  if (args.size() < n) throw SemanticError("Not enough actual parameters");
  if (args.size() > n) throw SemanticError("Too many actual parameters");
}

}  // namespace

std::string JoinLines(const std::vector<std::string>& lines) { return txp::JoinTextLines(lines); }

std::vector<std::string> SplitLines(const std::string& text) { return txp::SplitTextLines(text); }

MemberKind StringListObject::FindMember(const std::string& n) const {
  if (n == "strings") return MemberKind::IndexedProperty;
  if (n == "count" || n == "text") return MemberKind::Property;
  if (n == "add" || n == "insert" || n == "delete" || n == "clear" || n == "indexof" ||
      n == "sort" || n == "free" || n == "assign" || n == "addstrings" || IsFileMethod(n))
    return MemberKind::Method;
  return MemberKind::None;
}

std::size_t StringListObject::Index(const std::vector<Value>& index, std::size_t limit) const {
  if (index.size() != 1) throw SemanticError(index.empty() ? "Not enough actual parameters" : "Too many indexes");
  const std::int64_t i = ToInt(index[0]);
  // limit is exclusive. Most callers pass Count; Insert passes Count + 1 so that an index equal to
  // Count appends. With three lines, Insert accepts 0..3 and Strings accepts 0..2.
  if (i < 0 || i >= static_cast<std::int64_t>(limit)) OutOfBounds(i);
  return static_cast<std::size_t>(i);
}

Value StringListObject::GetProperty(RunContext&, const std::string& n,
                                    const std::vector<Value>& index) {
  if (n == "count") return Value::Int(static_cast<std::int64_t>(lines_->size()));
  if (n == "text") return Value::Str(JoinLines(*lines_));
  if (n == "strings") return Value::Str((*lines_)[Index(index, lines_->size())]);
  throw SemanticError("Undeclared identifier: '" + n + "'");
}

void StringListObject::SetProperty(RunContext& ctx, const std::string& n,
                                   const std::vector<Value>& index, const Value& v) {
  if (n == "strings") {
    const std::size_t i = Index(index, lines_->size());
    std::string s = ToText(v);
    // The new text is charged before the line is replaced.
    ctx.ChargeOutput(s.size());
    (*lines_)[i] = std::move(s);
    return;
  }
  if (n == "text") {
    const std::string t = ToText(v);
    ctx.ChargeOutput(t.size());
    *lines_ = SplitLines(t);
    return;
  }
  throw SemanticError("Left side cannot be assigned to");
}

Value StringListObject::CallMethod(RunContext& ctx, const std::string& n,
                                   std::vector<Value>& args) {
  auto& lines = *lines_;
  if (n == "add") {
    ArgCount(args, 1);
    std::string s = ToText(args[0]);
    ctx.ChargeOutput(s.size() + 1);
    lines.push_back(std::move(s));
    // Gives the index of the new line, that is, the old Count.
    return Value::Int(static_cast<std::int64_t>(lines.size()) - 1);
  }
  if (n == "insert") {
    ArgCount(args, 2);
    // Charged for the whole list, even before the index is checked.
    ctx.ChargeWork(lines.size() * sizeof(std::string));  // the lines after it move
    const std::size_t at = Index({args[0]}, lines.size() + 1);
    std::string s = ToText(args[1]);
    ctx.ChargeOutput(s.size() + 1);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), std::move(s));
    return Value{};
  }
  if (n == "delete") {
    ArgCount(args, 1);
    ctx.ChargeWork(lines.size() * sizeof(std::string));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(Index({args[0]}, lines.size())));
    return Value{};
  }
  if (n == "clear" || n == "free") {
    ArgCount(args, 0);
    // Free of a list the host gave leaves the host's lines alone.
    if (n == "clear" || lines_ == &own_) lines.clear();
    return Value{};
  }
  if (n == "assign" || n == "addstrings") {
    ArgCount(args, 1);
    // Work is charged for reading the source and output for the bytes added. Assign clears this
    // list first; AddStrings appends.
    ctx.ChargeWork(Bytes(LinesOf(args[0])));
    const std::vector<std::string> source = LinesOf(args[0]);  // a copy: it may be this list
    ctx.ChargeOutput(Bytes(source));
    if (n == "assign") lines.clear();
    lines.insert(lines.end(), source.begin(), source.end());
    return Value{};
  }
  if (IsFileMethod(n)) {
    const std::string name = n == "loadfromfile" ? "LoadFromFile"
                             : n == "savetofile"  ? "SaveToFile"
                             : n == "loadfromstream" ? "LoadFromStream"
                                                     : "SaveToStream";
    throw SemanticError(std::string(lib::kNoFileAccessText) + ": '" + name + "'");
  }
  if (n == "indexof") {
    ArgCount(args, 1);
    // A linear search: gives the first line equal to the argument ignoring ASCII case, or -1.
    ctx.ChargeWork(PassWork(lines));
    const std::string s = ToText(args[0]);
    for (std::size_t k = 0; k < lines.size(); ++k)
      if (CompareText(lines[k], s) == 0) return Value::Int(static_cast<std::int64_t>(k));
    return Value::Int(-1);
  }
  if (n == "sort") {
    ArgCount(args, 0);
    std::size_t passes = 1;  // log2(count) passes over the lines
    while ((std::size_t{1} << passes) < lines.size()) ++passes;
    ctx.ChargeWork(PassWork(lines) * passes);
    // A stable sort keeps lines that differ only in case, such as "b" and "B", in their existing
    // order.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
      return CompareText(a, b) < 0;
    });
    return Value{};
  }
  throw SemanticError("Undeclared identifier: '" + n + "'");
}

Value StringListClass::Construct(RunContext&, const std::string& ctor,
                                 std::vector<Value>& args) const {
  // The constructor name arrives lower-cased; only Create with no arguments is accepted.
  if (ctor != "create") throw SemanticError("Undeclared identifier: '" + ctor + "'");
  if (!args.empty()) throw SemanticError("Too many actual parameters");
  return Value::Object(std::make_shared<StringListObject>());
}

}  // namespace pas
