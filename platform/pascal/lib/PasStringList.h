#pragma once
// TStringList of the classes library: a list of strings counted from 0, made by
// `TStringList.Create` and released by `Free`. Members: Add, Insert, Delete, Clear, Count,
// Strings[i] (also the default property, `List[i]`), Text, IndexOf (without regard to
// case), Sort (without regard to case), Assign and AddStrings (from another list).
// LoadFromFile, SaveToFile and the stream forms stop the script: scripts have no file
// access. A list may keep its own lines or stand for a list of the host (the Output and
// Summary lists a script fills).

#include <memory>
#include <string>
#include <vector>

#include "platform/pascal/PasHost.h"

namespace pas {

class StringListObject : public HostObject {
 public:
  // A list with lines of its own.
  StringListObject() : lines_(&own_) {}
  // A list standing for the host's lines, which must outlive it.
  explicit StringListObject(std::vector<std::string>* hostLines)
      : lines_(hostLines ? hostLines : &own_) {}

  std::vector<std::string>& Lines() { return *lines_; }
  const std::vector<std::string>& Lines() const { return *lines_; }

  std::string ClassName() const override { return "TStringList"; }
  MemberKind FindMember(const std::string& lowerName) const override;
  std::string DefaultProperty() const override { return "strings"; }
  Value GetProperty(RunContext& ctx, const std::string& lowerName,
                    const std::vector<Value>& index) override;
  void SetProperty(RunContext& ctx, const std::string& lowerName,
                   const std::vector<Value>& index, const Value& v) override;
  Value CallMethod(RunContext& ctx, const std::string& lowerName,
                   std::vector<Value>& args) override;

 private:
  std::size_t Index(const std::vector<Value>& index, std::size_t limit) const;

  std::vector<std::string> own_;
  std::vector<std::string>* lines_;
};

class StringListClass : public HostClass {
 public:
  StringListClass() : HostClass("TStringList") {}
  Value Construct(RunContext& ctx, const std::string& lowerCtor,
                  std::vector<Value>& args) const override;
};

// The text of lines as Text gives it: every line followed by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);
// Text split as assigning Text splits it: at CR LF, LF or CR; a final line break adds no
// empty line.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace pas
