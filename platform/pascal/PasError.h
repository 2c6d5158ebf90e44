#pragma once
// Errors of the Pascal script interpreter.
//
// ScriptError is what a host sees: a message that ends in " at position <line>,<column>"
// (both counted from 1), so that an editor can move its caret to the place named.
// RuntimeError and SemanticError are thrown by helpers and native routines without a
// place; the interpreter adds the place of the node being run.

#include <stdexcept>
#include <string>

namespace pas {

class ScriptError : public std::runtime_error {
 public:
  ScriptError(const std::string& message, int line, int column);
  const std::string& Message() const { return message_; }
  int Line() const { return line_; }
  int Column() const { return column_; }

 private:
  std::string message_;
  int line_;
  int column_;
};

// A failure at run time that the script may catch with try ... except, e.g. a division
// by zero or a failed conversion. ClassName names the exception class it becomes.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message, std::string className = "Exception")
      : std::runtime_error(message), className_(std::move(className)) {}
  const std::string& ClassName() const { return className_; }

 private:
  std::string className_;
};

// A fault in the script itself (unknown name, wrong types, wrong number of arguments).
// It stops the run; try ... except does not catch it.
class SemanticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The texts of the limits every run has.
inline constexpr const char* kStepLimitText = "script step limit exceeded";
inline constexpr const char* kDepthLimitText = "script recursion limit exceeded";
inline constexpr const char* kOutputLimitText = "script output limit exceeded";
inline constexpr const char* kStringLimitText = "script string length limit exceeded";
inline constexpr const char* kMemoryLimitText = "script memory limit exceeded";
inline constexpr const char* kBoxLimitText = "script stopped after showing too many boxes";

}  // namespace pas
