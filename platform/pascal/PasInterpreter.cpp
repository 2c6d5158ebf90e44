// Statements of the interpreter; names and calls are in PasCalls.cpp, expressions in
// PasExpressions.cpp.
#include "platform/pascal/PasInterpreter.h"

#include <new>

#include "platform/pascal/PasChecker.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/PasExceptions.h"

namespace pas {

// program_, bindings_ and output_ are kept as references and so must outlive the interpreter;
// limits_ is held by value.
Interpreter::Interpreter(const Program& program, const Bindings& bindings,
                         const Limits& limits, std::vector<std::string>& output)
    : program_(program), bindings_(bindings), limits_(limits), output_(output) {}

// store is a deque, so push_back leaves earlier elements where they are and the pointers in names
// stay valid. A repeated name points names at the new variable; the old one stays in store.
Interpreter::Variable* Interpreter::Frame::Add(const std::string& name, TypeKind type, Value v,
                                               bool isConst) {
  store.push_back(Variable{std::move(v), type, isConst});
  Variable* var = &store.back();
  names[name] = var;
  return var;
}

// Only text is counted: a string by its length, an object by its exception message, an array by
// the sum over its items; numbers, characters and booleans count 0. Example: an array holding "ab"
// and "xyz" gives 5.
std::size_t Interpreter::SizeOf(const Value& v) {
  switch (v.kind) {
    case VKind::Str: return v.s.size();
    case VKind::Obj: return ExceptionMessage(v).size();
    case VKind::Arr: {
      std::size_t n = 0;
      if (v.items)
        for (const Value& e : *v.items) n += SizeOf(e);
      return n;
    }
    default: return 0;
  }
}

// The bytes go both into the run's total and into n_, so the destructor takes back exactly what
// was added, even when the limit check here throws.
void Interpreter::HeldBytes::Add(const Value& v) {
  const std::size_t b = SizeOf(v);
  run_.held_ += b;
  n_ += b;
  if (run_.held_ > run_.limits_.maxMemory) throw SemanticError(kMemoryLimitText);
}

// The variable's old count is swapped for the new one: held_ 100, var.bytes 30, a new value of 50
// bytes gives held_ 120. The value is stored before the check, so after a throw the bytes are
// still counted in var and Release gives them back.
void Interpreter::Keep(Variable& var, Value v) {
  const std::size_t b = SizeOf(v);
  held_ = held_ - var.bytes + b;
  var.bytes = b;
  var.v = std::move(v);
  if (held_ > limits_.maxMemory) throw SemanticError(kMemoryLimitText);
}

Interpreter::Variable* Interpreter::AddHeld(Frame& f, const std::string& name, TypeKind type,
                                            Value v, bool isConst) {
  // The variable is made empty (0 bytes) and then filled through Keep, so its bytes are counted
  // and checked against the limit like any assignment.
  Variable* var = f.Add(name, type, Value{}, isConst);
  Keep(*var, std::move(v));
  return var;
}

// Bytes are zeroed after being subtracted, so a second Release of the same frame takes nothing off
// twice; the variables themselves stay in the frame.
void Interpreter::Release(Frame& f) {
  for (Variable& var : f.store) {
    held_ -= var.bytes;
    var.bytes = 0;
  }
}

void Interpreter::ChargeOutput(std::size_t bytes) {
  outputBytes_ += bytes;
  // Thrown as a fault of the script so that it stops the run at the statement that wrote.
  if (outputBytes_ > limits_.maxOutput) throw SemanticError(kOutputLimitText);
}

void Interpreter::Run() {
  // The stack base is taken first so that CheckStack measures every later statement's depth from
  // this frame.
  stackBase_ = StackHere();
  CheckNames(program_, bindings_);
  try {
    SetUpScope(global_, program_.scope);
    Exec(*program_.main);
  } catch (const Raised& r) {
    std::string msg = ExceptionMessage(r.obj);
    // An exception raised with an empty message is reported by its class name instead.
    if (msg.empty() && r.obj.obj) msg = "Exception " + r.obj.obj->ClassName();
    throw ScriptError(msg, r.line, r.column);
  }
}

// Constants and variables of a scope, set up in declaration order in frame f (which is
// then the current frame).
void Interpreter::SetUpScope(Frame& f, const Scope& scope) {
  // Restore puts the previous frame back when it goes out of scope, whether the declarations
  // finish or throw.
  Frame* saved = cur_;
  cur_ = &f;
  struct Restore {
    Interpreter& self;
    Frame* saved;
    ~Restore() { self.cur_ = saved; }
  } restore{*this, saved};
  // Constants are set up one by one in declaration order, so a later declaration can use an
  // earlier one. Untyped constants are stored read-only; typed ones are stored writable.
  for (const ConstDecl& c : scope.consts) {
    Value v;
    try {
      v = ConvertForAssign(c.type, Eval(*c.value));
    } catch (const SemanticError& e) {
      // Faults in a declaration's value are reported at the declaration's own line and column.
      throw ScriptError(e.what(), c.line, c.column);
    } catch (const RuntimeError& e) {
      throw ScriptError(e.what(), c.line, c.column);
    }
    try {
      // A memory limit reached while storing the constant is also placed at the declaration.
      AddHeld(f, c.name, c.type, std::move(v), !c.typed);
    } catch (const SemanticError& e) {
      throw ScriptError(e.what(), c.line, c.column);
    }
  }
  for (const VarDecl& d : scope.vars) {
    // A variable without an initializer gets the default value of its type.
    Value v = DefaultValue(d.type);
    if (d.init) {
      try {
        v = ConvertForAssign(d.type, Eval(*d.init));
      } catch (const SemanticError& e) {
        throw ScriptError(e.what(), d.line, d.column);
      } catch (const RuntimeError& e) {
        throw ScriptError(e.what(), d.line, d.column);
      }
    }
    try {
      AddHeld(f, d.name, d.type, std::move(v));
    } catch (const SemanticError& e) {
      throw ScriptError(e.what(), d.line, d.column);
    }
  }
}

bool Interpreter::Condition(const Node& e) {
  const Value v = Eval(e);
  // Only a Boolean is accepted, with no conversion; its truth is kept in i.
  if (v.kind != VKind::Bool)
    throw ScriptError("Incompatible types: 'Boolean' and '" + KindName(v.kind) + "'", e.line,
                      e.column);
  return v.i != 0;
}

namespace {
// Bytes of text made, copied or scanned that cost one step: every value an expression gives
// is charged, so that a loop over long strings (each turn copying or scanning a megabyte)
// stops within the budget's time as a loop of short statements does. A long text is made in
// fresh memory, and on a busy machine the first touch of fresh memory costs far more than
// the copy: measured there, a statement takes about as long as making 20 to 30 bytes of a
// long text.
constexpr std::size_t kBytesPerStep = 16;
}  // namespace

void Interpreter::ChargeWork(std::size_t bytes) {
  // Integer division: 40 bytes cost 2 steps, and fewer than 16 bytes cost none.
  steps_ += static_cast<long long>(bytes / kBytesPerStep);
  // Thrown as a fault of the script so that it stops the run at the calling statement.
  if (steps_ > limits_.maxSteps) throw SemanticError(kStepLimitText);
}

void Interpreter::ChargeValue(const Node& n, const Value& v) {
  // Values other than strings, and strings under kBytesPerStep bytes, cost nothing; a string of
  // 1,048,576 bytes costs 65,536 steps.
  if (v.kind != VKind::Str || v.s.size() < kBytesPerStep) return;
  steps_ += static_cast<long long>(v.s.size() / kBytesPerStep);
  if (steps_ > limits_.maxSteps) throw ScriptError(kStepLimitText, n.line, n.column);
}

namespace {
// Steps one raise costs at least (the throw and the search for its handler), and the bytes
// of machine stack unwound that cost one step more. Measured against a loop of plain
// statements: a raise caught at once costs as much as some 100 statements, and unwinding
// takes the time of a statement for every 30 to 60 bytes of stack.
constexpr long long kStepsPerRaise = 200;
constexpr std::uintptr_t kUnwoundBytesPerStep = 32;
}  // namespace

void Interpreter::ChargeRaise(const Node& n, const Raised& r) {
  const std::uintptr_t here = StackHere();
  // The distance is taken either way round, so it holds whichever way the machine stack grows.
  // Example: a raise 640 bytes of stack away from the handler costs 200 + 640 / 32 = 220 steps.
  const std::uintptr_t unwound = r.stackAt > here ? r.stackAt - here : here - r.stackAt;
  steps_ += kStepsPerRaise + static_cast<long long>(unwound / kUnwoundBytesPerStep);
  if (steps_ > limits_.maxSteps) throw ScriptError(kStepLimitText, n.line, n.column);
}

void Interpreter::Step(const Node& n) {
  // Each statement costs one step, and each statement also checks the machine stack's depth.
  if (++steps_ > limits_.maxSteps) throw ScriptError(kStepLimitText, n.line, n.column);
  CheckStack(n);
}

void Interpreter::StackExhausted(const Node& n) const {
  throw ScriptError(kDepthLimitText, n.line, n.column);
}

Interpreter::Flow Interpreter::Exec(const Node& n) {
  Step(n);
  // The step is charged before the statement runs; AtNode places any fault it throws at this
  // statement.
  return AtNode(n, [&] { return ExecInner(n); });
}

Interpreter::Flow Interpreter::ExecList(const Node& list) {
  for (const auto& k : list.kids) {
    const Flow f = Exec(*k);
    // The first flow other than Normal ends the list and is passed up, so Break, Continue and Exit
    // reach the enclosing loop or routine.
    if (f != Flow::Normal) return f;
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecInner(const Node& n) {
  switch (n.kind) {
    case NK::Empty: return Flow::Normal;
    case NK::Compound: return ExecList(n);
    case NK::Assign: Assign(*n.kids[0], Eval(*n.kids[1])); return Flow::Normal;
    case NK::ExprStmt: {
      const Node& e = *n.kids[0];
      // Only a name, a call or a member access can stand as a statement; a name must resolve to a
      // routine, or to nothing so that Eval reports it as undeclared.
      if (e.kind != NK::Name && e.kind != NK::Call && e.kind != NK::Member)
        throw SemanticError("Statement expected");
      if (e.kind == NK::Name) {
        const Lookup l = Resolve(e.name, false);
        if (l.kind != Lookup::Script && l.kind != Lookup::Native && l.kind != Lookup::None)
          throw SemanticError("Statement expected but '" + e.text + "' found");
      }
      Eval(e);
      return Flow::Normal;
    }
    case NK::If: {
      if (Condition(*n.kids[0])) return Exec(*n.kids[1]);
      if (n.kids.size() > 2) return Exec(*n.kids[2]);
      return Flow::Normal;
    }
    case NK::While:
      for (;;) {
        // Each turn costs a step of its own, so even an empty body cannot loop for free; Continue
        // just goes on to the next test.
        Step(n);
        if (!Condition(*n.kids[0])) return Flow::Normal;
        const Flow f = Exec(*n.kids[1]);
        if (f == Flow::Break) return Flow::Normal;
        if (f == Flow::Exit) return f;
      }
    case NK::Repeat:
      // The body is a statement list run at least once; the loop ends when the condition becomes
      // true.
      for (;;) {
        Step(n);
        const Flow f = ExecList(*n.kids[0]);
        if (f == Flow::Break) return Flow::Normal;
        if (f == Flow::Exit) return f;
        if (Condition(*n.kids[1])) return Flow::Normal;
      }
    case NK::For: return ExecFor(n);
    case NK::Case: return ExecCase(n);
    case NK::Break: return Flow::Break;
    case NK::Continue: return Flow::Continue;
    case NK::Exit: {
      if (!n.kids.empty()) {
        // A value after Exit is stored through Keep into the function's result variable, so its
        // bytes are counted.
        if (!cur_->routine || !cur_->routine->isFunction)
          throw SemanticError("Exit with a value is allowed only in a function");
        Variable* res = cur_->names.at("result");
        Keep(*res, ConvertForAssign(res->type, Eval(*n.kids[0])));
      }
      return Flow::Exit;
    }
    case NK::TryExcept: return ExecTryExcept(n);
    case NK::TryFinally: return ExecTryFinally(n);
    case NK::Raise: ExecRaise(n); return Flow::Normal;
    default: throw SemanticError("Statement expected");
  }
}

Interpreter::Flow Interpreter::ExecFor(const Node& n) {
  // The control variable must resolve as an assignable, non-constant variable.
  const Lookup l = Resolve(n.name, true);
  if (l.kind != Lookup::Var || l.var->isConst)
    throw SemanticError("For loop control variable must be a simple local variable: '" +
                        n.text + "'");
  Variable* var = l.var;
  // Both bounds are evaluated once, before the first turn, and must be ordinals of the same kind.
  const Value a = Eval(*n.kids[0]);
  const Value b = Eval(*n.kids[1]);
  if (!a.IsOrdinal() || !b.IsOrdinal() || a.kind != b.kind)
    throw SemanticError("Ordinal type required");
  const VKind kind = a.kind;
  const bool down = n.flag;
  // Turns the counter back into a value of the bounds' kind: Char, Boolean or Integer.
  auto make = [kind](std::int64_t x) {
    if (kind == VKind::Char) return Value::Char(static_cast<unsigned char>(x));
    if (kind == VKind::Bool) return Value::Bool(x != 0);
    return Value::Int(x);
  };
  // An empty range returns without ever assigning the control variable, e.g. 3 to 1, or 1 downto
  // 3.
  if (down ? a.i < b.i : a.i > b.i) return Flow::Normal;
  for (std::int64_t i = a.i;; down ? --i : ++i) {
    Keep(*var, ConvertForAssign(var->type, make(i)));
    const Flow f = Exec(*n.kids[2]);
    if (f == Flow::Break) break;
    if (f == Flow::Exit) return f;
    // The loop stops after the turn where i equals the end bound instead of testing past it, so a
    // bound at the largest or smallest int64 never overflows; 1 to 3 runs with 1, 2 and 3.
    if (i == b.i) break;
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecCase(const Node& n) {
  // The selector is evaluated once; labels are evaluated in order, only until the first label that
  // matches.
  const Value sel = Eval(*n.kids[0]);
  for (std::size_t k = 1; k < n.kids.size(); ++k) {
    const Node& br = *n.kids[k];
    // A kid that is not a branch is the else part, run when no earlier label matched; with no
    // match and no else nothing runs.
    if (br.kind != NK::CaseBranch) return ExecList(br);  // the else part
    for (std::size_t j = 0; j + 1 < br.kids.size(); ++j) {
      const Node& label = *br.kids[j];
      bool hit;
      if (label.kind == NK::Range) {
        hit = Compare(sel, Eval(*label.kids[0]), false) >= 0 &&
              Compare(sel, Eval(*label.kids[1]), false) <= 0;
      } else {
        hit = Compare(sel, Eval(label), false) == 0;
      }
      // A branch's last kid is its statement; every kid before it is a label or a range.
      if (hit) return Exec(*br.kids.back());
    }
  }
  return Flow::Normal;
}

Interpreter::Flow Interpreter::ExecTryExcept(const Node& n) {
  const int depthBefore = depth_;
  Frame* const frameBefore = cur_;
  try {
    return Exec(*n.kids[0]);
  } catch (const Raised& r) {
    // A raise from inside a call skips the code that would put back the frame and the call depth,
    // so both are restored here before any handler runs.
    cur_ = frameBefore;
    depth_ = depthBefore;
    ChargeRaise(n, r);
    const HostClass* cls = r.obj.obj ? r.obj.obj->ExceptionClass() : nullptr;
    for (std::size_t k = 1; k < n.kids.size(); ++k) {
      const Node& h = *n.kids[k];
      // Handlers are tried in order; a part without a class catches everything that reaches it.
      if (h.kind != NK::Handler) {  // else part, or a handler without `on`
        // The exception is pushed so that a bare raise inside the handler can re-raise it; Pop
        // removes it however the handler ends.
        handling_.push_back(r);
        struct Pop {
          std::vector<Raised>& v;
          ~Pop() { v.pop_back(); }
        } pop{handling_};
        return ExecList(h);
      }
      const Lookup target = Resolve(h.text, false);
      // A handler's class must name a declared class, or the run stops, even when the exception
      // would never reach that handler.
      if (target.kind != Lookup::Const || target.constant->kind != VKind::Cls)
        throw ScriptError("Undeclared identifier: '" + h.lit.s + "'", h.line, h.column);
      // A raised value that is not an exception object matches no typed handler.
      if (!cls || !cls->InheritsFrom(h.text)) continue;
      handling_.push_back(r);
      struct Unbind {
        Interpreter& self;
        Frame* frame;
        std::string name;
        Variable* old;
        bool bound;
        ~Unbind() {
          self.handling_.pop_back();
          if (!bound) return;
          if (old) frame->names[name] = old;
          else frame->names.erase(name);
        }
      } unbind{*this, cur_, h.name, nullptr, false};
      // The handler's name is bound to a read-only local holding the exception, for the handler's
      // run only; Unbind restores any binding it hid. Its bytes stay 0, so it is not counted in
      // held_.
      Variable holder{r.obj, TypeKind::Any, true};
      if (!h.name.empty()) {
        auto it = cur_->names.find(h.name);
        unbind.old = it == cur_->names.end() ? nullptr : it->second;
        cur_->names[h.name] = &holder;
        unbind.bound = true;
      }
      return Exec(*h.kids[0]);
    }
    // No handler matched: the same exception goes on to the next enclosing handler.
    throw;
  }
}

Interpreter::Flow Interpreter::ExecTryFinally(const Node& n) {
  Flow f;
  const int depthBefore = depth_;
  Frame* const frameBefore = cur_;
  try {
    f = Exec(*n.kids[0]);
  } catch (Raised& r) {
    cur_ = frameBefore;
    depth_ = depthBefore;
    ChargeRaise(n, r);
    // The finally part runs on the raise path as well; if it raises itself, that exception
    // replaces the first.
    Exec(*n.kids[1]);
    // The next handler is charged only for the stack unwound from here.
    r.stackAt = StackHere();  // passed on from here
    throw;
  }
  const Flow g = Exec(*n.kids[1]);
  // A Break, Continue or Exit from the finally part wins over the flow of the body.
  return g != Flow::Normal ? g : f;
}

void Interpreter::ExecRaise(const Node& n) {
  // A bare raise re-raises a copy of the innermost exception being handled, marked as thrown from
  // here.
  if (n.kids.empty()) {
    if (handling_.empty())
      throw SemanticError("Re-raising an exception is allowed only in an exception handler");
    Raised again = handling_.back();
    again.stackAt = StackHere();
    throw again;
  }
  Value v = Eval(*n.kids[0]);
  if (v.kind != VKind::Obj || !v.obj->ExceptionClass())
    throw SemanticError("Exception object expected");
  // The Raised records the current stack position when made, from which ChargeRaise later measures
  // the unwinding.
  throw Raised{std::move(v), n.line, n.column};
}

}  // namespace pas
