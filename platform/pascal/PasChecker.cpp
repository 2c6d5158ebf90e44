/*
 * Walks a parsed program before it runs and throws ScriptError at the first name that no enclosing
 * scope, host binding, system constant or type name accounts for. A stack of name sets mirrors the
 * nesting. Run pushes the program scope, each routine with a body gets its own set while its body
 * is walked, and an exception handler pushes a set holding its variable. Each set is filled before
 * anything in it is walked, so a name declared later in the same scope still counts as known.
 */
#include "platform/pascal/PasChecker.h"

#include <unordered_set>
#include <vector>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasSystem.h"

namespace pas {

namespace {

// Keeps references to the program and bindings, so both must outlive the checker; scopes_ is the
// stack of name sets, innermost at the back.
class Checker {
 public:
  Checker(const Program& p, const Bindings& b) : program_(p), bindings_(b) {}

  void Run() {
    // The program scope must be entered before CheckScope so its names are known in initializers
    // and in every nested routine; the final pop leaves the stack empty.
    Enter(program_.scope, nullptr);
    CheckScope(program_.scope);
    Walk(*program_.main);
    scopes_.pop_back();
  }

 private:
  using Names = std::unordered_set<std::string>;

  // Parameters and, for a function, the implicit "result" come first, then constants, variables
  // and routine names.
  void Enter(const Scope& s, const Routine* r) {
    Names names;
    if (r) {
      for (const Param& p : r->params) names.insert(p.name);
      if (r->isFunction) names.insert("result");
    }
    for (const ConstDecl& c : s.consts) names.insert(c.name);
    for (const VarDecl& v : s.vars) names.insert(v.name);
    for (const auto& [name, routine] : s.routines) names.insert(name);
    scopes_.push_back(std::move(names));
  }

  // Initial values, then the routines of the scope, each in its own scope.
  void CheckScope(const Scope& s) {
    for (const ConstDecl& c : s.consts) Walk(*c.value);
    for (const VarDecl& v : s.vars)
      if (v.init) Walk(*v.init);
    for (const auto& [name, r] : s.routines) {
      // A routine without a body is skipped whole: its initializers and nested routines are not
      // checked.
      if (!r->body) continue;
      // The outer sets stay on the stack, so a routine sees its own names and those of every
      // enclosing scope.
      Enter(r->scope, r.get());
      CheckScope(r->scope);
      Walk(*r->body);
      scopes_.pop_back();
    }
  }

  bool Known(const std::string& name) const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it)
      if (it->count(name)) return true;
    // Only a name absent from every set and from all five outside sources counts as undeclared.
    return bindings_.variables.count(name) || bindings_.constants.count(name) ||
           bindings_.routines.count(name) || SystemConstants().count(name) ||
           IsTypeName(name);
  }

  // Only name is looked up; written appears only in the message.
  void Require(const std::string& name, const std::string& written, const Node& at) const {
    if (!Known(name))
      throw ScriptError("Undeclared identifier: '" + written + "'", at.line, at.column);
  }

  void Walk(const Node& n) {
    switch (n.kind) {
      case NK::Name: Require(n.name, n.text, n); return;
      // Only the object expression is checked; the member's own name is not looked up here.
      case NK::Member: Walk(*n.kids[0]); return;
      // The loop variable must be known; break lets the loop's kids be walked as well.
      case NK::For: Require(n.name, n.text, n); break;
      case NK::Handler: {
        // n.text is the class name being looked up; n.name is the handler's variable, visible only
        // while kids[0] is walked.
        Require(n.text, n.lit.s, n);
        scopes_.push_back(Names{n.name});
        Walk(*n.kids[0]);
        scopes_.pop_back();
        return;
      }
      default: break;
    }
    for (const auto& k : n.kids) Walk(*k);
  }

  const Program& program_;
  const Bindings& bindings_;
  std::vector<Names> scopes_;
};

}  // namespace

// Each call builds a fresh Checker, so no scope state carries over between calls.
void CheckNames(const Program& program, const Bindings& bindings) {
  Checker(program, bindings).Run();
}

}  // namespace pas
