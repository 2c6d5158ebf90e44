/*
 * Gives scripts a host string list under the name TStringList: the class object makes a fresh
 * empty list for a parameterless Create, and the engine then finds members with FindMember and
 * reaches the lines vector through GetProperty, SetProperty or CallMethod. Indexed reads and
 * writes both go through Index.
 */
#pragma once
// A small string list object for the tests of the host binding: Add, Clear, Count,
// Strings[] (the default property), Text; and its class for `TStringList.Create`.

#include <memory>
#include <string>
#include <vector>

#include "platform/pascal/PasError.h"
#include "platform/pascal/PasHost.h"

namespace pastest {

class TestStringList : public pas::HostObject {
 public:
  std::vector<std::string> lines;

  std::string ClassName() const override { return "TStringList"; }
  // Compares with lowercase names only; any other spelling reports None.
  pas::MemberKind FindMember(const std::string& n) const override {
    if (n == "strings") return pas::MemberKind::IndexedProperty;
    if (n == "count" || n == "text") return pas::MemberKind::Property;
    if (n == "add" || n == "clear") return pas::MemberKind::Method;
    return pas::MemberKind::None;
  }
  std::string DefaultProperty() const override { return "strings"; }
  // Any name but count and text reads the strings property. Text puts "\r\n" after every line, so
  // lines a and b give a, CR LF, b, CR LF, and an empty list gives an empty string.
  pas::Value GetProperty(pas::RunContext&, const std::string& n,
                         const std::vector<pas::Value>& index) override {
    if (n == "count") return pas::Value::Int(static_cast<std::int64_t>(lines.size()));
    if (n == "text") {
      std::string t;
      for (const auto& l : lines) t += l + "\r\n";
      return pas::Value::Str(t);
    }
    return pas::Value::Str(lines.at(Index(index)));
  }
  void SetProperty(pas::RunContext&, const std::string& n, const std::vector<pas::Value>& index,
                   const pas::Value& v) override {
    if (n != "strings") throw pas::SemanticError("Left side cannot be assigned to");
    lines.at(Index(index)) = pas::ToText(v);
  }
  pas::Value CallMethod(pas::RunContext& ctx, const std::string& n,
                        std::vector<pas::Value>& args) override {
    if (n == "clear") {
      lines.clear();
      return {};
    }
    // Any method name but clear is taken as Add, which needs exactly one argument, charges the
    // text's length as output and returns the new line's index, 0 for the first line.
    if (args.size() != 1) throw pas::SemanticError("Not enough actual parameters");
    std::string s = pas::ToText(args[0]);
    ctx.ChargeOutput(s.size());
    lines.push_back(std::move(s));
    return pas::Value::Int(static_cast<std::int64_t>(lines.size()) - 1);
  }

 private:
  std::size_t Index(const std::vector<pas::Value>& index) const {
    if (index.size() != 1) throw pas::SemanticError("Not enough actual parameters");
    const std::int64_t i = pas::ToInt(index[0]);
    // The index must be below the count: with three lines, 3 raises 'List index out of bounds (3)'
    // as EStringListError.
    if (i < 0 || i >= static_cast<std::int64_t>(lines.size()))
      throw pas::RuntimeError("List index out of bounds (" + std::to_string(i) + ")",
                              "EStringListError");
    return static_cast<std::size_t>(i);
  }
};

class TestStringListClass : public pas::HostClass {
 public:
  TestStringListClass() : pas::HostClass("TStringList") {}
  pas::Value Construct(pas::RunContext&, const std::string& ctor,
                       std::vector<pas::Value>& args) const override {
    if (ctor != "create" || !args.empty()) throw pas::SemanticError("Undeclared identifier");
    return pas::Value::Object(std::make_shared<TestStringList>());
  }
};

}  // namespace pastest
