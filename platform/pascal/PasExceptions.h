#pragma once
// The exception classes scripts know: Exception and the standard kinds that run-time
// failures raise (EDivByZero, EZeroDivide, EConvertError, ...). `Exception.Create(Msg)`
// makes an exception object with the properties Message and ClassName.

#include <memory>
#include <string>
#include <vector>

#include "platform/pascal/PasHost.h"

namespace pas {

class ExceptionClassDef : public HostClass {
 public:
  using HostClass::HostClass;
  Value Construct(RunContext& ctx, const std::string& lowerCtor,
                  std::vector<Value>& args) const override;
};

class ExceptionObject : public HostObject {
 public:
  ExceptionObject(const HostClass* cls, std::string message)
      : cls_(cls), message_(std::move(message)) {}
  std::string ClassName() const override { return cls_->Name(); }
  MemberKind FindMember(const std::string& lowerName) const override;
  Value GetProperty(RunContext& ctx, const std::string& lowerName,
                    const std::vector<Value>& index) override;
  void SetProperty(RunContext& ctx, const std::string& lowerName,
                   const std::vector<Value>& index, const Value& v) override;
  Value CallMethod(RunContext& ctx, const std::string& lowerName,
                   std::vector<Value>& args) override;
  const HostClass* ExceptionClass() const override { return cls_; }
  const std::string& Message() const { return message_; }

 private:
  const HostClass* cls_;
  std::string message_;
};

// The standard exception classes, Exception first.
const std::vector<std::shared_ptr<const ExceptionClassDef>>& StandardExceptionClasses();

// A new exception object of the named standard class (Exception when it is unknown).
Value MakeException(const std::string& className, const std::string& message);

// The message of an exception object; empty for another value.
std::string ExceptionMessage(const Value& v);

}  // namespace pas
