#include "platform/pascal/lib/PasHostRoutines.h"

#include <memory>

#include "platform/pascal/PasEngine.h"
#include "platform/pascal/lib/PasLibSupport.h"
#include "platform/text/DotNumbers.h"

namespace pas::lib {

namespace {

// 15 significant digits; an exponent written as the runtime library writes it ("1E20",
// "1.5E-7").
std::string DefaultRealText(double x) {
  std::string s = txp::DotNumberText(x, 'G', 15);
  const std::size_t e = s.find('E');
  if (e == std::string::npos) return s;
  std::string exp = s.substr(e + 1);
  const bool negative = !exp.empty() && exp[0] == '-';
  if (!exp.empty() && (exp[0] == '-' || exp[0] == '+')) exp.erase(0, 1);
  while (exp.size() > 1 && exp[0] == '0') exp.erase(0, 1);
  return s.substr(0, e) + "E" + (negative ? "-" : "") + exp;
}

// Write continues the line it left open until WriteLn ends it. The open line is the last
// of the list as Write left it; a list emptied or changed since starts a new line.
struct WriteState {
  const std::vector<std::string>* list = nullptr;
  std::size_t size = 0;
  bool open = false;
};

class Writer {
 public:
  explicit Writer(const LibraryOptions& options)
      : target_(options.writeTarget), realText_(options.hooks.realToText) {}

  void Emit(RunContext& ctx, const Args& args, bool endLine) {
    if (!args.empty() && args[0].kind == VKind::Empty && args.size() > 1)
      throw SemanticError(std::string(kNoFileAccessText) + ": '" + (endLine ? "WriteLn" : "Write") + "'");
    std::string text;
    for (const Value& v : args) text += Show(v);
    ctx.ChargeOutput(text.size() + (endLine ? 1 : 0));
    std::vector<std::string>* host = target_ ? target_() : nullptr;
    std::vector<std::string>& out = host ? *host : ctx.OutputLines();
    if (state_.open && state_.list == &out && state_.size == out.size() && !out.empty())
      out.back() += text;
    else
      out.push_back(std::move(text));
    state_ = WriteState{&out, out.size(), !endLine};
  }

 private:
  std::string Show(const Value& v) const {
    switch (v.kind) {
      case VKind::Int: return std::to_string(v.i);
      case VKind::Real: return realText_ ? realText_(v.r) : DefaultRealText(v.r);
      case VKind::Bool: return v.i ? "TRUE" : "FALSE";
      case VKind::Char:
      case VKind::Str: return ToText(v);
      default: throw SemanticError("Illegal type in Write/Writeln statement");
    }
  }

  std::function<std::vector<std::string>*()> target_;
  std::function<std::string(double)> realText_;
  WriteState state_;
};

NativeRoutine Refused(const std::string& name) {
  return Proc(0, -1, [name](RunContext&, Args&) -> Value {
    throw SemanticError(std::string(kNoFileAccessText) + ": '" + name + "'");
  });
}

}  // namespace

void AddHostRoutines(Engine& engine, const LibraryOptions& options) {
  auto writer = std::make_shared<Writer>(options);
  engine.RegisterRoutine("WriteLn", Proc(0, -1, [writer](RunContext& c, Args& a) {
    writer->Emit(c, a, true);
    return Value{};
  }));
  engine.RegisterRoutine("Write", Proc(0, -1, [writer](RunContext& c, Args& a) {
    writer->Emit(c, a, false);
    return Value{};
  }));
  for (const char* name : {"ReadLn", "Read", "Reset", "Rewrite", "Append", "AssignFile", "CloseFile"})
    engine.RegisterRoutine(name, Refused(name));

  const LibraryHooks& h = options.hooks;
  // A script in a loop could put up boxes without end: after every maxBoxes boxes of a run
  // the user is asked whether to stop it.
  auto box = [askStop = h.askStop, mayShow = h.mayShowBox](RunContext& c) {
    const int shown = c.CountBox() - 1;
    const int every = c.RunLimits().maxBoxes;
    if (mayShow) {
      if (!mayShow(shown, every)) throw SemanticError(kBoxLimitText);
      return;
    }
    if (every > 0 && shown > 0 && shown % every == 0 && (!askStop || askStop(shown)))
      throw SemanticError(kBoxLimitText);
  };
  auto show = h.showMessage;
  engine.RegisterRoutine("ShowMessage", Proc(1, 1, [show, box](RunContext& c, Args& a) {
    box(c);
    if (show) show(ToText(a[0]));
    return Value{};
  }));
  auto query = h.inputQuery;
  engine.RegisterRoutine("InputQuery", Func(3, 3, [query, box](RunContext& c, Args& a) {
    box(c);
    std::string value = ToText(a[2]);
    const bool ok = query && query(ToText(a[0]), ToText(a[1]), value);
    if (ok) a[2] = Value::Str(std::move(value));
    return Value::Bool(ok);
  }, {false, false, true}));
  auto messageBox = h.messageBox;
  engine.RegisterRoutine("MessageBox", Func(4, 4, [messageBox, box](RunContext& c, Args& a) {
    box(c);
    // a[0] is the owner window's handle; a script has no window to give, so it is not used.
    const std::string text = ToText(a[1]);
    const std::string caption = ToText(a[2]);
    const std::int64_t flags = ToInt(a[3]);
    return Value::Int(messageBox ? messageBox(text, caption, flags) : 7);
  }));
  // PChar('...') as the Windows declaration of MessageBox is usually called with.
  engine.RegisterRoutine("PChar", Func(1, 1, [](RunContext&, Args& a) {
    return Value::Str(ToText(a[0]));
  }));
}

}  // namespace pas::lib
