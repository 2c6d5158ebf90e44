#pragma once
// Syntax tree of a Pascal script. A parsed Program is immutable and may be run any number
// of times, by several engines.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pascal/PasValue.h"

namespace pas {

enum class NK : std::uint8_t {
  // expressions
  Literal,   // lit
  Name,      // name (lower), text (as written)
  Call,      // kids[0] callee (Name or Member), kids[1..] arguments
  Member,    // kids[0] object, name = member
  Index,     // kids[0] base, kids[1..] indexes
  Unary,     // op, kids[0]
  Binary,    // op, kids[0], kids[1]
  SetCons,   // kids: elements (expressions or Range)
  Range,     // kids[0] .. kids[1]
  // statements
  Empty,
  Assign,     // kids[0] target, kids[1] value
  ExprStmt,   // kids[0] call or name
  Compound,   // kids: statements
  If,         // kids[0] condition, kids[1] then, optional kids[2] else
  Case,       // kids[0] selector, CaseBranch..., optional Compound (else; flag set)
  CaseBranch, // kids[0..n-2] labels (expression or Range), kids.back() statement
  For,        // name = variable, kids[0] start, kids[1] end, kids[2] body; flag = downto
  While,      // kids[0] condition, kids[1] body
  Repeat,     // kids[0] Compound body, kids[1] condition
  Break,
  Continue,
  Exit,       // optional kids[0] result value
  TryExcept,  // kids[0] Compound body, Handler..., optional Compound (else / bare handler)
  Handler,    // name = variable (may be empty), text = class name (lower), kids[0] statement
  TryFinally, // kids[0] Compound body, kids[1] Compound finally part
  Raise,      // optional kids[0] exception object
};

enum class Op : std::uint8_t {
  None, Add, Sub, Mul, Divide, IntDiv, Mod, And, Or, Xor, Shl, Shr,
  Eq, Ne, Lt, Le, Gt, Ge, In, Not, Neg, Pos
};

struct Node {
  NK kind = NK::Empty;
  Op op = Op::None;
  bool flag = false;
  int line = 0;
  int column = 0;
  std::string name;
  std::string text;
  Value lit;
  std::vector<std::unique_ptr<Node>> kids;
};
using NodePtr = std::unique_ptr<Node>;

enum class ParamMode : std::uint8_t { Value, Var, Const };

struct Param {
  std::string name;  // lower
  ParamMode mode = ParamMode::Value;
  TypeKind type = TypeKind::Any;
};

struct ConstDecl {
  std::string name;  // lower
  TypeKind type = TypeKind::Any;
  bool typed = false;  // a typed constant is an initialised variable
  NodePtr value;
  int line = 0, column = 0;
};

struct VarDecl {
  std::string name;  // lower
  TypeKind type = TypeKind::Any;
  NodePtr init;      // may be null
  int line = 0, column = 0;
};

struct Routine;

// Declarations of one scope: the program or a routine. Constants and variables are kept
// in declaration order and set up in that order.
struct Scope {
  std::vector<ConstDecl> consts;
  std::vector<VarDecl> vars;
  std::map<std::string, std::shared_ptr<Routine>> routines;  // by lower-case name
};

struct Routine {
  std::string name;   // as written
  std::string lower;
  bool isFunction = false;
  TypeKind result = TypeKind::Any;
  std::vector<Param> params;
  Scope scope;
  NodePtr body;       // Compound; null for a forward declaration not yet completed
  int line = 0, column = 0;
};

struct Program {
  Scope scope;
  NodePtr main;  // Compound
};

}  // namespace pas
