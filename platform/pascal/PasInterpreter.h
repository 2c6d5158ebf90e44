#pragma once
// Runs one syntax tree once, from a clean state: the globals are set up afresh, the
// host's registrations are looked up by name. Used by Engine; one instance per run.

#include <cstdint>
#include <deque>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/pascal/PasAst.h"
#include "platform/pascal/PasBindings.h"
#include "platform/pascal/PasError.h"
#include "platform/pascal/PasExceptions.h"
#include "platform/pascal/PasHost.h"

namespace pas {

// An address on the machine stack where it is called: the frame of the function it is
// inlined into (a number to measure depth by, never a pointer to use).
[[gnu::always_inline]] inline std::uintptr_t StackHere() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

class Interpreter : public RunContext {
 public:
  Interpreter(const Program& program, const Bindings& bindings, const Limits& limits,
              std::vector<std::string>& output);
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // Throws ScriptError for every failure, an uncaught script exception included.
  void Run();
  long long StepsUsed() const { return steps_; }
  std::size_t OutputBytesUsed() const { return outputBytes_; }

  void ChargeOutput(std::size_t bytes) override;
  std::vector<std::string>& OutputLines() override { return output_; }
  const Limits& RunLimits() const override { return limits_; }
  void ChargeWork(std::size_t bytes) override;

 private:
  struct Variable {
    Value v;
    TypeKind type = TypeKind::Any;
    bool isConst = false;
    std::size_t bytes = 0;  // of v, counted in held_
  };
  struct Frame {
    const Routine* routine = nullptr;  // null for the program's globals
    Frame* parent = nullptr;           // the frame the routine was declared in
    std::unordered_map<std::string, Variable*> names;
    std::deque<Variable> store;
    Variable* Add(const std::string& name, TypeKind type, Value v, bool isConst = false);
  };
  struct Lookup {
    enum Kind { None, Var, Script, Native, HostVar, Const } kind = None;
    Variable* var = nullptr;
    const Routine* routine = nullptr;
    Frame* declFrame = nullptr;
    const NativeRoutine* native = nullptr;
    const HostVariable* hostVar = nullptr;
    const Value* constant = nullptr;
  };
  // An exception raised in the script and not yet handled.
  struct Raised {
    Value obj;
    int line = 0;
    int column = 0;
    // Where on the machine stack it was thrown (or last passed on): catching it costs
    // steps for the stack unwound between there and the handler.
    std::uintptr_t stackAt = StackHere();
  };
  enum class Flow { Normal, Break, Continue, Exit };
  // Bytes of values held for a while outside variables (gathered arguments, a waiting
  // operand), counted in held_ until this goes.
  class HeldBytes {
   public:
    explicit HeldBytes(Interpreter& run) : run_(run) {}
    HeldBytes(const HeldBytes&) = delete;
    HeldBytes& operator=(const HeldBytes&) = delete;
    ~HeldBytes() { run_.held_ -= n_; }
    void Add(const Value& v);

   private:
    Interpreter& run_;
    std::size_t n_ = 0;
  };

  // The text a value holds.
  static std::size_t SizeOf(const Value& v);
  // Stores v in var, counting what it holds; stops the run past the memory limit.
  void Keep(Variable& var, Value v);
  // A new variable of frame f holding v.
  Variable* AddHeld(Frame& f, const std::string& name, TypeKind type, Value v,
                    bool isConst = false);
  // Gives back what the variables of f hold (f ends).
  void Release(Frame& f);

  // Runs body for node n and places what it throws at n: a run-time fault becomes a script
  // exception, a semantic fault or a lack of memory a script error; script errors and other
  // throws pass as they are.
  // (Always inlined: every statement and expression passes through it, and a frame of its
  // own would count against the run's stack limit.)
  template <class Body>
  [[gnu::always_inline]] auto AtNode(const Node& n, Body&& body) -> decltype(body()) {
    try {
      return body();
    } catch (const ScriptError&) {
      throw;
    } catch (const RuntimeError& e) {
      throw Raised{MakeException(e.ClassName(), e.what()), n.line, n.column};
    } catch (const SemanticError& e) {
      throw ScriptError(e.what(), n.line, n.column);
    } catch (const std::bad_alloc&) {
      throw ScriptError("Out of memory", n.line, n.column);
    } catch (const std::exception& e) {
      throw Raised{MakeException("Exception", e.what()), n.line, n.column};
    }
  }

  // statements (PasInterpreter.cpp)
  Flow Exec(const Node& n);
  Flow ExecInner(const Node& n);
  Flow ExecList(const Node& list);
  Flow ExecFor(const Node& n);
  Flow ExecCase(const Node& n);
  Flow ExecTryExcept(const Node& n);
  Flow ExecTryFinally(const Node& n);
  void ExecRaise(const Node& n);
  void SetUpScope(Frame& f, const Scope& scope);
  void Step(const Node& n);
  // A value made at n costs a step for each kBytesPerStep bytes of text it holds.
  void ChargeValue(const Node& n, const Value& v);
  // Stops the run when it has used more of the machine stack than its limit allows.
  void CheckStack(const Node& n) const {
    const std::uintptr_t at = StackHere();
    const std::uintptr_t used = stackBase_ > at ? stackBase_ - at : at - stackBase_;
    if (used > limits_.maxStack) StackExhausted(n);
  }
  [[noreturn]] void StackExhausted(const Node& n) const;
  // A raised exception reached a handler at n (an except or a finally part): raising and
  // unwinding cost far more than a statement, more the deeper the raise, so a loop that
  // raises and catches stops within the budget's time as a loop of statements does.
  void ChargeRaise(const Node& n, const Raised& r);
  bool Condition(const Node& e);  // a Boolean expression; other types stop the run

  // names and calls (PasCalls.cpp)
  Lookup Resolve(const std::string& name, bool forAssign);
  Value EvalName(const Node& n);
  Value EvalCall(const Node& n);
  Value EvalMember(const Node& n);
  Value MemberOf(const Value& owner, const Node& member);
  Value EvalIndex(const Node& n);
  Value CallScript(const Routine& r, Frame* declFrame, const Node* call, std::size_t firstArg);
  Value CallNative(const NativeRoutine& r, const std::string& name, const Node* call,
                   std::size_t firstArg);
  Value TypeCast(TypeKind t, const Node& call);
  void Assign(const Node& target, const Value& v);
  bool IsAssignable(const Node& target);
  std::vector<Value> EvalArgs(const Node& call, std::size_t first, HeldBytes& held);
  HostObject& ObjectOf(const Value& v);

  // expressions (PasExpressions.cpp)
  Value Eval(const Node& n);
  Value EvalInner(const Node& n);
  Value EvalBinary(const Node& n);
  Value EvalUnary(const Node& n);
  bool EvalIn(const Node& n);
  int Compare(const Value& a, const Value& b, bool equalityOnly);
  Value Concat(const Value& a, const Value& b);

  const Program& program_;
  const Bindings& bindings_;
  Limits limits_;
  std::vector<std::string>& output_;
  Frame global_;
  Frame* cur_ = &global_;
  std::vector<Raised> handling_;  // exceptions whose handlers are running
  long long steps_ = 0;
  int depth_ = 0;
  std::uintptr_t stackBase_ = 0;  // where the run's machine stack started
  std::size_t outputBytes_ = 0;
  std::size_t held_ = 0;  // bytes of text held at once (see Limits::maxMemory)
};

}  // namespace pas
