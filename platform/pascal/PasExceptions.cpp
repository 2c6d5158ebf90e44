/*
 * Implements the script's exception classes and objects. A fixed tree of standard classes is built
 * once. The constructor takes at most one message argument, and each object exposes Message as a
 * read-write property and ClassName as a method. MakeException maps a class name onto one of the
 * standard classes for run-time failures. ExceptionMessage reads the text back out of a caught
 * value.
 */
#include "platform/pascal/PasExceptions.h"

#include "platform/pascal/PasError.h"

namespace pas {

Value ExceptionClassDef::Construct(RunContext&, const std::string& lowerCtor,
                                   std::vector<Value>& args) const {
  // Only the constructor "create" exists; the name arrives in lower case.
  if (lowerCtor != "create")
    throw SemanticError("Undeclared identifier: '" + lowerCtor + "'");
  if (args.size() > 1) throw SemanticError("Too many actual parameters");
  // With no argument the message is empty; any other value is turned into text by ToText.
  std::string msg = args.empty() ? std::string() : ToText(args[0]);
  // The object keeps a raw pointer to this class, which must outlive it; the standard classes live
  // in a function-local static vector.
  return Value::Object(std::make_shared<ExceptionObject>(this, std::move(msg)));
}

MemberKind ExceptionObject::FindMember(const std::string& n) const {
  if (n == "message") return MemberKind::Property;
  if (n == "classname") return MemberKind::Method;
  return MemberKind::None;
}

Value ExceptionObject::GetProperty(RunContext&, const std::string& n,
                                   const std::vector<Value>& index) {
  // A non-empty index is rejected as well, so only the plain Message property reads or writes.
  if (n != "message" || !index.empty()) throw SemanticError("Undeclared identifier: '" + n + "'");
  return Value::Str(message_);
}

void ExceptionObject::SetProperty(RunContext&, const std::string& n,
                                  const std::vector<Value>& index, const Value& v) {
  if (n != "message" || !index.empty()) throw SemanticError("Undeclared identifier: '" + n + "'");
  message_ = ToText(v);
}

Value ExceptionObject::CallMethod(RunContext&, const std::string& n, std::vector<Value>& args) {
  if (n != "classname" || !args.empty()) throw SemanticError("Undeclared identifier: '" + n + "'");
  // The name comes back in its declared case, e.g. "EZeroDivide".
  return Value::Str(cls_->Name());
}

const std::vector<std::shared_ptr<const ExceptionClassDef>>& StandardExceptionClasses() {
  // The lambda runs once, on the first call; initialization of a function-local static is
  // thread-safe in C++11 and later.
  static const std::vector<std::shared_ptr<const ExceptionClassDef>> kClasses = [] {
    std::vector<std::shared_ptr<const ExceptionClassDef>> v;
    // parent is the index of an entry already added, so a parent must precede its children; -1
    // means no parent. For example, EZeroDivide (3) has parent EMathError (2), whose parent is
    // Exception (0).
    auto add = [&v](const char* name, int parent) {
      v.push_back(std::make_shared<const ExceptionClassDef>(
          name, parent < 0 ? nullptr : v[static_cast<std::size_t>(parent)]));
    };
    add("Exception", -1);         // 0
    add("EAbort", 0);             // 1
    add("EMathError", 0);         // 2
    add("EZeroDivide", 2);        // 3
    add("EInvalidOp", 2);         // 4
    add("EOverflow", 2);          // 5
    add("EIntError", 0);          // 6
    add("EDivByZero", 6);         // 7
    add("ERangeError", 6);        // 8
    add("EIntOverflow", 6);       // 9
    add("EConvertError", 0);      // 10
    add("EAccessViolation", 0);   // 11
    add("EStringListError", 0);   // 12
    add("EInvalidArgument", 2);   // 13
    return v;
  }();
  return kClasses;
}

Value MakeException(const std::string& className, const std::string& message) {
  const auto& all = StandardExceptionClasses();
  const std::string lower = Lower(className);
  // Starts at Exception, the first entry, so an unknown name falls back to it; names are compared
  // in lower case.
  const HostClass* cls = all.front().get();
  for (const auto& c : all)
    if (c->LowerName() == lower) cls = c.get();
  return Value::Object(std::make_shared<ExceptionObject>(cls, message));
}

std::string ExceptionMessage(const Value& v) {
  // A non-object value and an object of another class both yield empty text.
  if (v.kind != VKind::Obj) return {};
  auto* e = dynamic_cast<ExceptionObject*>(v.obj.get());
  return e ? e->Message() : std::string();
}

}  // namespace pas
