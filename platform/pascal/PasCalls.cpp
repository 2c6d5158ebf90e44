// Names, calls, members, indexing and assignment.
#include <unordered_map>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasInterpreter.h"
#include "platform/pascal/PasSystem.h"

namespace pas {

// Searches the current frame and then each parent: in each frame first its names, then the
// routines of its scope (the program's scope for the frame without a routine). After the frames
// come host variables, host constants, host routines and system constants, in that order, so a
// script name hides a host one. Kind None means not found.
Interpreter::Lookup Interpreter::Resolve(const std::string& name, bool forAssign) {
  Lookup l;
  for (Frame* f = cur_; f; f = f->parent) {
    // When assigning, a function's own name inside its frame means its result variable, so Sum :=
    // x sets what Sum returns; without forAssign the same name goes on to the routine and calls
    // it.
    if (forAssign && f->routine && f->routine->isFunction && f->routine->lower == name) {
      l.kind = Lookup::Var;
      l.var = f->names.at("result");
      return l;
    }
    auto it = f->names.find(name);
    if (it != f->names.end()) {
      l.kind = Lookup::Var;
      l.var = it->second;
      return l;
    }
    const Scope& scope = f->routine ? f->routine->scope : program_.scope;
    auto r = scope.routines.find(name);
    if (r != scope.routines.end()) {
      l.kind = Lookup::Script;
      l.routine = r->second.get();
      // declFrame is the frame whose scope declares the routine; it becomes the parent of the
      // call's frame, so the body sees that frame's names.
      l.declFrame = f;
      return l;
    }
  }
  if (auto v = bindings_.variables.find(name); v != bindings_.variables.end()) {
    l.kind = Lookup::HostVar;
    l.hostVar = &v->second;
  } else if (auto c = bindings_.constants.find(name); c != bindings_.constants.end()) {
    l.kind = Lookup::Const;
    l.constant = &c->second;
  } else if (auto n = bindings_.routines.find(name); n != bindings_.routines.end()) {
    l.kind = Lookup::Native;
    l.native = &n->second;
  } else if (auto s = SystemConstants().find(name); s != SystemConstants().end()) {
    l.kind = Lookup::Const;
    l.constant = &s->second;
  }
  return l;
}

Value Interpreter::EvalName(const Node& n) {
  const Lookup l = Resolve(n.name, false);
  switch (l.kind) {
    case Lookup::Var: return l.var->v;
    case Lookup::Const: return *l.constant;
    case Lookup::HostVar: return l.hostVar->get ? l.hostVar->get() : Value{};
    // A bare routine name is a call with no arguments; a host variable without get reads as an
    // empty Value.
    case Lookup::Script: return CallScript(*l.routine, l.declFrame, nullptr, 0);
    case Lookup::Native: return CallNative(*l.native, n.text, nullptr, 0);
    case Lookup::None: break;
  }
  throw SemanticError("Undeclared identifier: '" + n.text + "'");
}

// Arguments of a host routine, method or property: what they hold counts in held until
// the caller has done with them.
std::vector<Value> Interpreter::EvalArgs(const Node& call, std::size_t first, HeldBytes& held) {
  std::vector<Value> args;
  args.reserve(call.kids.size() - first);
  for (std::size_t k = first; k < call.kids.size(); ++k) {
    const Node& a = *call.kids[k];
    // Each value is added to held as soon as it is made, so the count covers all arguments
    // together until held ends.
    if (a.kind != NK::SetCons) {
      args.push_back(Eval(a));
      held.Add(args.back());
      continue;
    }
    // An array constructor for a host routine's open-array parameter.
    std::vector<Value> items;
    // A set constructor passed here becomes one array Value: [1, 2, x] is an array of three items,
    // and ranges are refused.
    for (const auto& e : a.kids) {
      if (e->kind == NK::Range) throw SemanticError("Ranges are not allowed in an array of values");
      items.push_back(Eval(*e));
      held.Add(items.back());
    }
    args.push_back(Value::Array(std::move(items)));
  }
  // The routine, method or constructor takes its text arguments in and works through them
  // (a scan, a conversion, a copy): that work is charged on top of making them.
  std::size_t bytes = 0;
  for (const Value& v : args) bytes += SizeOf(v);
  ChargeWork(bytes);
  return args;
}

HostObject& Interpreter::ObjectOf(const Value& v) {
  // A nil object raises a catchable EAccessViolation runtime error; any other non-object kind is a
  // semantic error.
  if (v.kind == VKind::Obj) return *v.obj;
  if (v.kind == VKind::Empty)
    throw RuntimeError("Access violation: the object is nil", "EAccessViolation");
  throw SemanticError("Object expected but " + KindName(v.kind) + " found");
}

Value Interpreter::EvalCall(const Node& n) {
  const Node& callee = *n.kids[0];
  if (callee.kind == NK::Name) {
    const Lookup l = Resolve(callee.name, false);
    // A script routine found first wins over a native one; a type name is a cast only when nothing
    // else has that name; a variable or constant called like a routine is an error.
    if (l.kind == Lookup::Script) return CallScript(*l.routine, l.declFrame, &n, 1);
    if (l.kind == Lookup::Native) return CallNative(*l.native, callee.text, &n, 1);
    if (l.kind == Lookup::None && IsTypeName(callee.name))
      return TypeCast(TypeFromName(callee.name), n);
    if (l.kind == Lookup::None)
      throw SemanticError("Undeclared identifier: '" + callee.text + "'");
    throw SemanticError("'" + callee.text + "' is not a routine");
  }
  if (callee.kind == NK::Member) {
    // The object or class is evaluated before any argument.
    const Value base = Eval(*callee.kids[0]);
    HeldBytes held(*this);
    std::vector<Value> args = EvalArgs(n, 1, held);
    // On a class the member name names a constructor, passed in lower case with the evaluated
    // arguments.
    if (base.kind == VKind::Cls) return base.cls->Construct(*this, callee.name, args);
    HostObject& obj = ObjectOf(base);
    switch (obj.FindMember(callee.name)) {
      case MemberKind::Method: return obj.CallMethod(*this, callee.name, args);
      case MemberKind::Property:
      case MemberKind::IndexedProperty: return obj.GetProperty(*this, callee.name, args);
      case MemberKind::None: break;
    }
    // Free with no arguments is accepted on an object that has no such member and does nothing.
    if (callee.name == "free" && args.empty()) return Value{};
    throw SemanticError("Undeclared identifier: '" + callee.text + "'");
  }
  throw SemanticError("Routine expected");
}

Value Interpreter::EvalMember(const Node& n) { return MemberOf(Eval(*n.kids[0]), n); }

// The value of `owner.Name` without brackets: a property, a method called without
// arguments, or a constructor of a class.
Value Interpreter::MemberOf(const Value& owner, const Node& n) {
  std::vector<Value> none;
  if (owner.kind == VKind::Cls) {
    // On a class, classname gives its name, and any other name is taken as a constructor called
    // without arguments.
    if (n.name == "classname") return Value::Str(owner.cls->Name());
    return owner.cls->Construct(*this, n.name, none);
  }
  HostObject& obj = ObjectOf(owner);
  switch (obj.FindMember(n.name)) {
    case MemberKind::Property: return obj.GetProperty(*this, n.name, none);
    case MemberKind::Method: return obj.CallMethod(*this, n.name, none);
    case MemberKind::IndexedProperty:
      // An indexed property read without brackets is refused; EvalIndex handles the bracketed
      // form.
      throw SemanticError("Not enough actual parameters: '" + n.text + "' needs an index");
    case MemberKind::None: break;
  }
  if (n.name == "free") return Value{};
  if (n.name == "classname") return Value::Str(obj.ClassName());
  throw SemanticError("Undeclared identifier: '" + n.text + "'");
}

Value Interpreter::EvalIndex(const Node& n) {
  const Node& baseNode = *n.kids[0];
  Value base;
  if (baseNode.kind == NK::Member) {
    const Value owner = Eval(*baseNode.kids[0]);
    // obj.Items[i] is one indexed-property read with the bracket values as arguments, not a read
    // of Items followed by indexing.
    if (owner.kind == VKind::Obj &&
        owner.obj->FindMember(baseNode.name) == MemberKind::IndexedProperty) {
      HeldBytes held(*this);
      return owner.obj->GetProperty(*this, baseNode.name, EvalArgs(n, 1, held));
    }
    // Otherwise the member is read first and its result is indexed.
    base = MemberOf(owner, baseNode);
  } else {
    base = Eval(baseNode);
  }
  if (base.IsText()) {
    // Strings take one 1-based index: 'abc'[2] is 'b', while 0 or 4 raise ERangeError.
    if (n.kids.size() != 2) throw SemanticError("Too many indexes");
    const std::string s = ToText(base);
    const std::int64_t i = ToInt(Eval(*n.kids[1]));
    if (i < 1 || i > static_cast<std::int64_t>(s.size()))
      throw RuntimeError("String index out of range: " + std::to_string(i), "ERangeError");
    return Value::Char(static_cast<unsigned char>(s[static_cast<std::size_t>(i - 1)]));
  }
  HostObject& obj = ObjectOf(base);
  // An index on an object goes to its default property, with the indexes as arguments.
  const std::string prop = obj.DefaultProperty();
  if (prop.empty()) throw SemanticError("Class does not have a default property");
  HeldBytes held(*this);
  return obj.GetProperty(*this, prop, EvalArgs(n, 1, held));
}

Value Interpreter::TypeCast(TypeKind t, const Node& call) {
  // A cast takes exactly one argument: kids holds the type name and that argument.
  if (call.kids.size() != 2) throw SemanticError("Invalid typecast");
  const Value v = Eval(*call.kids[1]);
  // Integer('A') or Integer(True) gives the ordinal converted to the integer type; Char(n) keeps
  // the low 8 bits, and Boolean(n) is n <> 0.
  if (IsIntegerType(t) && (v.kind == VKind::Char || v.kind == VKind::Bool))
    return ConvertForAssign(t, Value::Int(v.i));
  if (t == TypeKind::Char && v.kind == VKind::Int)
    return Value::Char(static_cast<unsigned char>(v.i));
  if (t == TypeKind::Boolean && v.kind == VKind::Int) return Value::Bool(v.i != 0);
  // Other casts are ordinary assignment conversions, with their error replaced by Invalid
  // typecast.
  try {
    return ConvertForAssign(t, v);
  } catch (const SemanticError&) {
    throw SemanticError("Invalid typecast");
  }
}

Value Interpreter::CallScript(const Routine& r, Frame* declFrame, const Node* call,
                              std::size_t firstArg) {
  // A forward declaration never completed has no body and cannot be called.
  if (!r.body) throw SemanticError("Unsatisfied forward declaration: '" + r.name + "'");
  const std::size_t given = call ? call->kids.size() - firstArg : 0;
  if (given < r.params.size()) throw SemanticError("Not enough actual parameters");
  if (given > r.params.size()) throw SemanticError("Too many actual parameters");
  // The depth limit is checked before the frame is built and reported at the call node or, for a
  // bare name, at the routine.
  if (depth_ >= limits_.maxDepth) {
    const int line = call ? call->line : r.line;
    const int col = call ? call->column : r.column;
    throw ScriptError(kDepthLimitText, line, col);
  }

  Frame f;
  f.routine = &r;
  f.parent = declFrame;
  // Releases the frame on every exit, exceptions included.
  struct ReleaseFrame {
    Interpreter& self;
    Frame& f;
    ~ReleaseFrame() { self.Release(f); }
  } releaseFrame{*this, f};
  struct WriteBack {
    const Node* target;
    Variable* temp;
  };
  std::vector<WriteBack> writeBacks;
  for (std::size_t i = 0; i < r.params.size(); ++i) {
    const Param& p = r.params[i];
    // Arguments are evaluated here, while cur_ is still the caller's frame, so their names resolve
    // in the caller's context.
    const Node& arg = *call->kids[firstArg + i];
    if (p.mode == ParamMode::Var) {
      // A plain variable passed to a var parameter is bound by reference: the new frame's name
      // points at the same Variable, so changes show at once; declared types must match unless
      // either side is untyped.
      if (arg.kind == NK::Name) {
        const Lookup l = Resolve(arg.name, false);
        if (l.kind == Lookup::Var && !l.var->isConst) {
          if (p.type != TypeKind::Any && l.var->type != TypeKind::Any && p.type != l.var->type)
            throw SemanticError("Types of actual and formal var parameters must be identical");
          f.names[p.name] = l.var;
          continue;
        }
      }
      // Other assignable targets, such as obj.Prop, s[i] or a host variable, get a local copy
      // written back after the body returns; an exception skips the write-back.
      if (!IsAssignable(arg)) throw SemanticError("Variable required");
      Variable* temp = AddHeld(f, p.name, p.type, ConvertForAssign(p.type, Eval(arg)));
      writeBacks.push_back({&arg, temp});
    } else {
      // Value and const parameters are converted to the parameter type; const ones are marked
      // read-only.
      AddHeld(f, p.name, p.type, ConvertForAssign(p.type, Eval(arg)), p.mode == ParamMode::Const);
    }
  }
  // Result starts as the default value of the result type.
  if (r.isFunction) f.Add("result", r.result, DefaultValue(r.result));

  {
    Frame* saved = cur_;
    ++depth_;
    // Restores the caller's frame and the depth even when the body throws.
    struct Restore {
      Interpreter& self;
      Frame* saved;
      ~Restore() {
        self.cur_ = saved;
        --self.depth_;
      }
    } restore{*this, saved};
    // Local constants and variables are set up before cur_ switches to the new frame.
    SetUpScope(f, r.scope);
    cur_ = &f;
    Exec(*r.body);
  }
  for (const WriteBack& w : writeBacks) Assign(*w.target, w.temp->v);
  // The function's value is whatever result holds when the body ends.
  return r.isFunction ? f.names.at("result")->v : Value{};
}

Value Interpreter::CallNative(const NativeRoutine& r, const std::string& name, const Node* call,
                              std::size_t firstArg) {
  const std::size_t given = call ? call->kids.size() - firstArg : 0;
  // A negative maxArgs allows any number of arguments.
  if (static_cast<int>(given) < r.minArgs) throw SemanticError("Not enough actual parameters");
  if (r.maxArgs >= 0 && static_cast<int>(given) > r.maxArgs)
    throw SemanticError("Too many actual parameters");
  // Var-parameter targets are checked before any argument is evaluated.
  for (std::size_t i = 0; i < given; ++i)
    if (r.IsVarParam(i) && !IsAssignable(*call->kids[firstArg + i]))
      throw SemanticError("Variable required");
  HeldBytes held(*this);
  std::vector<Value> args = call ? EvalArgs(*call, firstArg, held) : std::vector<Value>{};
  // A registered name without a function is reported only after its arguments were evaluated.
  if (!r.fn) throw SemanticError("Routine '" + name + "' is not available");
  Value result = r.fn(*this, args);
  // The routine may change args in place; each var-parameter slot is assigned back to its target,
  // in argument order.
  for (std::size_t i = 0; i < given; ++i)
    if (r.IsVarParam(i)) Assign(*call->kids[firstArg + i], args[i]);
  return result;
}

// Names are resolved as for assignment, so a function's own name counts inside it; members and
// indexes are accepted here and checked by Assign.
bool Interpreter::IsAssignable(const Node& target) {
  switch (target.kind) {
    case NK::Name: {
      const Lookup l = Resolve(target.name, true);
      return (l.kind == Lookup::Var && !l.var->isConst) ||
             (l.kind == Lookup::HostVar && l.hostVar->set);
    }
    case NK::Member:
    case NK::Index: return true;
    default: return false;
  }
}

void Interpreter::Assign(const Node& target, const Value& v) {
  switch (target.kind) {
    case NK::Name: {
      const Lookup l = Resolve(target.name, true);
      if (l.kind == Lookup::Var && !l.var->isConst) {
        // The value is converted to the variable's type before the string length limit is checked,
        // with the error placed at the target.
        Value nv = ConvertForAssign(l.var->type, v);
        if (nv.kind == VKind::Str && nv.s.size() > limits_.maxString)
          throw ScriptError(kStringLimitText, target.line, target.column);
        Keep(*l.var, std::move(nv));
        return;
      }
      if (l.kind == Lookup::HostVar && l.hostVar->set) {
        l.hostVar->set(ConvertForAssign(l.hostVar->type, v));
        return;
      }
      if (l.kind == Lookup::None)
        throw SemanticError("Undeclared identifier: '" + target.text + "'");
      // Reached for constants, routines, and host variables without set.
      throw SemanticError("Left side cannot be assigned to");
    }
    case NK::Member: {
      const Value base = Eval(*target.kids[0]);
      HostObject& obj = ObjectOf(base);
      // Only a plain property of an object can be set without brackets.
      if (obj.FindMember(target.name) != MemberKind::Property)
        throw SemanticError("Left side cannot be assigned to");  // (indexed ones need [])
      obj.SetProperty(*this, target.name, {}, v);
      return;
    }
    case NK::Index: {
      const Node& baseNode = *target.kids[0];
      Value base;
      if (baseNode.kind == NK::Member) {
        const Value owner = Eval(*baseNode.kids[0]);
        if (owner.kind == VKind::Obj &&
            owner.obj->FindMember(baseNode.name) == MemberKind::IndexedProperty) {
          HeldBytes held(*this);
          owner.obj->SetProperty(*this, baseNode.name, EvalArgs(target, 1, held), v);
          return;
        }
        base = MemberOf(owner, baseNode);
      } else {
        base = Eval(baseNode);
      }
      // Changing one character rebuilds the string and assigns all of it back to the base: with s
      // = 'abc', s[2] := 'x' leaves 'axc', and for obj.Text[2] the new text goes through the
      // property's setter.
      if (base.IsText()) {
        if (target.kids.size() != 2) throw SemanticError("Too many indexes");
        std::string s = ToText(base);
        const std::int64_t i = ToInt(Eval(*target.kids[1]));
        // The value is converted to a char before the index is checked.
        const Value c = ConvertForAssign(TypeKind::Char, v);
        if (i < 1 || i > static_cast<std::int64_t>(s.size()))
          throw RuntimeError("String index out of range: " + std::to_string(i), "ERangeError");
        s[static_cast<std::size_t>(i - 1)] = static_cast<char>(c.i);
        Assign(baseNode, Value::Str(std::move(s)));
        return;
      }
      HostObject& obj = ObjectOf(base);
      // Assigning to an indexed object sets its default property, with the indexes as arguments.
      const std::string prop = obj.DefaultProperty();
      if (prop.empty()) throw SemanticError("Class does not have a default property");
      HeldBytes held(*this);
      obj.SetProperty(*this, prop, EvalArgs(target, 1, held), v);
      return;
    }
    default: throw SemanticError("Left side cannot be assigned to");
  }
}

}  // namespace pas
