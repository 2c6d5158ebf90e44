#pragma once
// What a host gives a script: objects with properties and methods, classes whose
// constructors make such objects, and native routines. Names are matched without regard
// to case; the interpreter passes them in lower case.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/pascal/PasValue.h"

namespace pas {

class HostClass;

// Limits of one run.
struct Limits {
  long long maxSteps = 5'000'000;     // statements and loop turns
  int maxDepth = 200;                  // nested calls of script routines
  std::size_t maxOutput = 4u << 20;    // bytes a script may add to its output lists
  std::size_t maxString = 1u << 20;    // length of one string value
  std::size_t maxStack = 2u << 20;     // bytes of the machine stack a run may use: deep
                                       // expressions in deep recursion stop cleanly
  std::size_t maxMemory = 64u << 20;   // bytes of text a run holds at once: in variables
                                       // of all active calls, arguments being gathered
                                       // and operands waiting for the other side
  int maxBoxes = 10;                   // boxes (ShowMessage, MessageBox, InputQuery) a run
                                       // shows before the user is asked whether to stop
                                       // it, and as many again after each answer of No
};

// What a native routine or a host object sees of the run that calls it.
class RunContext {
 public:
  virtual ~RunContext() = default;
  // Counts bytes of output against the run's limit; stops the run when it is passed.
  virtual void ChargeOutput(std::size_t bytes) = 0;
  // The engine's own output list (WriteLn and friends).
  virtual std::vector<std::string>& OutputLines() = 0;
  virtual const Limits& RunLimits() const = 0;
  // Counts work over bytes of text (a scan, a sort, a copy) against the step budget, so
  // that a statement working on long texts costs more than one step; stops the run when
  // the budget is used up.
  virtual void ChargeWork(std::size_t bytes) { (void)bytes; }
  // Counts a box the script puts up; the number of boxes of this run so far.
  int CountBox() { return ++boxes_; }

 private:
  int boxes_ = 0;
};

// An IndexedProperty takes its index in brackets (`List.Strings[i]`); brackets after a
// plain Property index the property's value (`List.Text[1]`, a character).
enum class MemberKind { None, Property, IndexedProperty, Method };

// An object a script can use: `Obj.Prop`, `Obj.Prop[i]`, `Obj[i]` (the default property),
// `Obj.Method(args)`. Errors are reported by throwing RuntimeError (the script may catch
// them) or SemanticError (for a member that does not exist).
class HostObject {
 public:
  virtual ~HostObject() = default;
  virtual std::string ClassName() const = 0;
  virtual MemberKind FindMember(const std::string& lowerName) const = 0;
  // The lower-case name of the property that `Obj[i]` means; empty when there is none.
  virtual std::string DefaultProperty() const { return {}; }
  virtual Value GetProperty(RunContext& ctx, const std::string& lowerName,
                            const std::vector<Value>& index) = 0;
  virtual void SetProperty(RunContext& ctx, const std::string& lowerName,
                           const std::vector<Value>& index, const Value& v) = 0;
  virtual Value CallMethod(RunContext& ctx, const std::string& lowerName,
                           std::vector<Value>& args) = 0;
  // The class used by `on E: SomeClass do`; null for objects that are not exceptions.
  virtual const HostClass* ExceptionClass() const { return nullptr; }
};

// A class a script names: `TSomething.Create(args)`.
class HostClass {
 public:
  HostClass(std::string name, std::shared_ptr<const HostClass> parent = nullptr)
      : name_(std::move(name)), lower_(Lower(name_)), parent_(std::move(parent)) {}
  virtual ~HostClass() = default;
  const std::string& Name() const { return name_; }
  const std::string& LowerName() const { return lower_; }
  bool InheritsFrom(const std::string& lowerName) const {
    for (const HostClass* c = this; c; c = c->parent_.get())
      if (c->lower_ == lowerName) return true;
    return false;
  }
  // Runs the constructor `lowerCtor` (usually "create"); SemanticError for an unknown one.
  virtual Value Construct(RunContext& ctx, const std::string& lowerCtor,
                          std::vector<Value>& args) const = 0;

 private:
  std::string name_;
  std::string lower_;
  std::shared_ptr<const HostClass> parent_;
};

// A routine given by the host. Arguments at the positions marked in `varParams` are
// passed by reference: the routine may change args[i] and the caller's variable takes
// the new value. A procedure returns an empty Value.
struct NativeRoutine {
  int minArgs = 0;
  int maxArgs = 0;  // -1: any number
  bool isFunction = true;
  std::vector<bool> varParams;
  std::function<Value(RunContext&, std::vector<Value>&)> fn;

  bool IsVarParam(std::size_t i) const { return i < varParams.size() && varParams[i]; }
};

}  // namespace pas
