/*
 * Registers the basic script routines on an Engine as NativeRoutine entries built by Fn. Write and
 * WriteLn share one WriteState and append to the context's output list through Emit. Inc and Dec
 * change their first argument in place through a var parameter. The rest convert their argument
 * and return a new Value.
 */
#include "platform/pascal/PasBasicRoutines.h"

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/PasError.h"
#include "platform/text/DotNumbers.h"

namespace pas {

namespace {

// Reals print with up to 15 significant digits through DotNumberText; a kind other than integer,
// real, boolean, char or string is a semantic error.
std::string Show(const Value& v) {
  switch (v.kind) {
    case VKind::Int: return std::to_string(v.i);
    case VKind::Real: return txp::DotNumberText(v.r, 'g', 15);
    case VKind::Bool: return v.i ? "TRUE" : "FALSE";
    case VKind::Char:
    case VKind::Str: return ToText(v);
    default: throw SemanticError("Illegal type in Write/Writeln statement");
  }
}

// Write adds to the last line until WriteLn ends it; `open` tells whether it is open.
struct WriteState {
  bool open = false;
};

void Emit(RunContext& ctx, WriteState& st, const std::vector<Value>& args, bool endLine) {
  std::string text;
  for (const Value& v : args) text += Show(v);
  // The size, with one more byte for a line end, is charged before the output list is touched.
  ctx.ChargeOutput(text.size() + (endLine ? 1 : 0));
  auto& out = ctx.OutputLines();
  // Write('a'); WriteLn('b') gives the single line "ab": Write leaves the line open, and WriteLn
  // appends to it and closes it; a WriteLn with no open line adds a new line, empty when it has no
  // arguments.
  if (st.open && !out.empty()) {
    out.back() += text;
  } else {
    out.push_back(std::move(text));
  }
  st.open = !endLine;
}

// maxArgs -1 means no upper bound; varParams[i] marks argument i as a var parameter whose changed
// value the interpreter writes back; isFunction false makes a procedure.
NativeRoutine Fn(int minArgs, int maxArgs, std::function<Value(RunContext&, std::vector<Value>&)> f,
                 std::vector<bool> varParams = {}, bool isFunction = true) {
  NativeRoutine r;
  r.minArgs = minArgs;
  r.maxArgs = maxArgs;
  r.fn = std::move(f);
  r.varParams = std::move(varParams);
  r.isFunction = isFunction;
  return r;
}

Value Step(std::vector<Value>& a, int sign) {
  // The optional second argument is the step: Inc(i, 3) adds 3.
  const std::int64_t by = a.size() > 1 ? ToInt(a[1]) : 1;
  Value& v = a[0];
  if (v.kind == VKind::Int) {
    // Adding as unsigned wraps on overflow instead of being undefined signed overflow.
    v.i = static_cast<std::int64_t>(static_cast<std::uint64_t>(v.i) +
                                    static_cast<std::uint64_t>(sign * by));
  } else if (v.kind == VKind::Char) {
    // Chars wrap modulo 256: Dec of the char with code 0 gives code 255.
    v.i = static_cast<unsigned char>(v.i + sign * by);
  } else {
    throw SemanticError("Ordinal type required");
  }
  // The change is in a[0]; CallNative assigns it back to the argument's variable.
  return Value{};
}

}  // namespace

void AddBasicRoutines(Engine& engine) {
  // One state per engine registration; a new run starts a new line because the output
  // list is emptied and Emit then finds no line to continue.
  auto state = std::make_shared<WriteState>();
  engine.RegisterRoutine("WriteLn", Fn(0, -1, [state](RunContext& c, std::vector<Value>& a) {
                           Emit(c, *state, a, true);
                           return Value{};
                         }, {}, false));
  engine.RegisterRoutine("Write", Fn(0, -1, [state](RunContext& c, std::vector<Value>& a) {
                           Emit(c, *state, a, false);
                           return Value{};
                         }, {}, false));
  engine.RegisterRoutine("IntToStr", Fn(1, 1, [](RunContext&, std::vector<Value>& a) {
                           return Value::Str(std::to_string(ToInt(a[0])));
                         }));
  engine.RegisterRoutine("Length", Fn(1, 1, [](RunContext&, std::vector<Value>& a) {
                           // Counts bytes of the text, so a multi-byte character counts more than
                           // once.
                           return Value::Int(static_cast<std::int64_t>(ToText(a[0]).size()));
                         }));
  engine.RegisterRoutine("Ord", Fn(1, 1, [](RunContext&, std::vector<Value>& a) {
                           if (!a[0].IsOrdinal()) throw SemanticError("Ordinal type required");
                           return Value::Int(a[0].i);
                         }));
  engine.RegisterRoutine("Chr", Fn(1, 1, [](RunContext&, std::vector<Value>& a) {
                           // Only the low 8 bits are kept: Chr(321) gives the char with code 65.
                           return Value::Char(static_cast<unsigned char>(ToInt(a[0])));
                         }));
  engine.RegisterRoutine("Inc", Fn(1, 2, [](RunContext&, std::vector<Value>& a) {
                           // Only the first argument is a var parameter; the step is a plain
                           // value.
                           return Step(a, 1);
                         }, {true}, false));
  engine.RegisterRoutine("Dec", Fn(1, 2, [](RunContext&, std::vector<Value>& a) {
                           return Step(a, -1);
                         }, {true}, false));
}

}  // namespace pas
