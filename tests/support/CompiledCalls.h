#pragma once
// Reading what the compiler made of the program: the code of every object it is built from,
// disassembled with its relocations (objdump -dr), gives each routine a function calls or takes
// the address of, with the function that does it; the relocations of the data sections give the
// routines whose addresses are kept in tables. The checks over the compiled program hold their
// rules on this, not on how the sources are spelt.
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace txtest {

// A call, or an address taken, of a routine a check looks for.
struct CompiledCall {
  std::string object;    // the object file
  std::string function;  // the function making the call ("(data in <section>)" for a table of addresses)
  std::string routine;   // what it calls, demangled
  std::string kind;      // the check's name for the kind of routine
};

// Each line a command writes, handed to take as it comes.
inline void EachLine(const std::string& command, const std::function<void(const std::string&)>& take) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  if (!pipe) return;
  std::string line;
  char buffer[1 << 16];
  while (std::fgets(buffer, sizeof buffer, pipe.get()) != nullptr) {
    line += buffer;
    if (line.back() != '\n') continue;
    line.pop_back();
    take(line);
    line.clear();
  }
  if (!line.empty()) take(line);
}

// Whether objdump (binutils) is there to read the objects.
inline bool HaveObjdump() {
  bool found = false;
  EachLine("command -v objdump", [&found](const std::string& line) { found = found || !line.empty(); });
  return found;
}

// The routine a relocation names, its addend gone: "QFile::open(...)-0x4" -> "QFile::open(...)".
inline std::string WithoutAddend(std::string text) {
  const auto sign = text.find_last_of("+-");
  if (sign != std::string::npos && text.compare(sign + 1, 2, "0x") == 0 &&
      text.find_first_not_of("0123456789abcdef", sign + 3) == std::string::npos)
    text.erase(sign);
  return text;
}

// The object a line of objdump's output opens ("path/x.cpp.o:     file format elf64-x86-64").
inline bool ObjectLine(const std::string& line, std::string& object) {
  const auto at = line.find(":     file format ");
  if (at == std::string::npos) return false;
  object = line.substr(0, at);
  return true;
}

// "   4: R_X86_64_PLT32  fopen-0x4" (in code) or "0000000000000010 R_X86_64_64  fopen" (a
// table of relocations): the routine named, or "" for another line.
inline std::string RelocationTarget(const std::string& line) {
  const auto r = line.find("R_");
  if (r == std::string::npos || (r > 0 && line[r - 1] != ' ' && line[r - 1] != '\t')) return {};
  const auto gap = line.find_first_of(" \t", r);
  if (gap == std::string::npos) return {};
  const auto name = line.find_first_not_of(" \t", gap);
  if (name == std::string::npos) return {};
  return WithoutAddend(line.substr(name));
}

// The calls to the routines kindOf names a kind for (nullptr: not looked for), in the code and
// data of the objects listed one a line in the file list; objects gets every object read.
inline void ScanCompiledCalls(const std::string& list, const std::function<const char*(const std::string&)>& kindOf,
                              std::vector<CompiledCall>& calls, std::set<std::string>& objects) {
  // Code: each relocation under the function whose code holds it ("0000000000000000 <f(int)>:").
  {
    std::string object, function;
    EachLine("xargs -a '" + list + "' objdump -dr -C --no-show-raw-insn 2>/dev/null", [&](const std::string& line) {
      if (ObjectLine(line, object)) {
        objects.insert(object);
        function.clear();
      } else if (line.size() > 3 && line.back() == ':' && line[line.size() - 2] == '>' &&
                 line.find(" <") != std::string::npos && std::isxdigit(static_cast<unsigned char>(line[0]))) {
        const auto open = line.find(" <");
        function = line.substr(open + 2, line.size() - open - 4);
      } else if (const std::string routine = RelocationTarget(line); !routine.empty()) {
        if (const char* kind = kindOf(routine)) calls.push_back({object, function, routine, kind});
      }
    });
  }
  // Data: an address of such a routine kept in a table (one taken in code shows above).
  {
    std::string object, section;
    const std::string records = "RELOCATION RECORDS FOR [";
    EachLine("xargs -a '" + list + "' objdump -r -C 2>/dev/null", [&](const std::string& line) {
      if (ObjectLine(line, object)) {
        section.clear();
      } else if (line.rfind(records, 0) == 0) {
        section = line.substr(records.size(), line.find(']') - records.size());
      } else if (!section.empty() && section.rfind(".text", 0) != 0 && section.rfind(".debug", 0) != 0 &&
                 section != ".eh_frame") {
        if (const std::string routine = RelocationTarget(line); !routine.empty())
          if (const char* kind = kindOf(routine)) calls.push_back({object, "(data in " + section + ")", routine, kind});
      }
    });
  }
}

// A routine's name without its parameters or addend: "QFile::open(QFlags<...>)" -> "QFile::open".
inline std::string RoutineName(const std::string& routine) {
  int depth = 0;
  for (std::size_t i = 0; i < routine.size(); ++i) {
    if (routine[i] == '<') ++depth;
    if (routine[i] == '>') --depth;
    if (depth == 0 && (routine[i] == '(' || routine[i] == '@')) return routine.substr(0, i);
  }
  return routine;
}

// Whether the routine is one of the "|"-separated names (whole names, up to the parameters).
inline bool OneOf(const std::string& routine, const std::string& names) {
  const std::string name = RoutineName(routine);
  std::size_t from = 0;
  for (;;) {
    const std::size_t bar = names.find('|', from);
    if (names.compare(from, bar == std::string::npos ? std::string::npos : bar - from, name) == 0) return true;
    if (bar == std::string::npos) return false;
    from = bar + 1;
  }
}

// The kinds a check looks for: its name for each, and the pattern the demangled names match.
using RoutineKinds = std::vector<std::pair<const char*, std::regex>>;

// The kind of routine a routine is among kinds, or nullptr (each name looked up once a table).
inline const char* KindAmong(const std::string& routine, const RoutineKinds& kinds) {
  static std::map<std::pair<const RoutineKinds*, std::string>, const char*> known;
  const auto key = std::make_pair(&kinds, routine);
  const auto found = known.find(key);
  if (found != known.end()) return found->second;
  const char* kind = nullptr;
  for (const auto& [name, pattern] : kinds)
    if (kind == nullptr && std::regex_search(routine, pattern)) kind = name;
  known.emplace(key, kind);
  return kind;
}

// A function allowed to call some of the routines a check looks for: the start of its
// demangled name (the whole name, up to its parameters or ABI tag), the routines ("|" between
// two), and why.
struct AllowedCall {
  const char* function;
  const char* routines;
  const char* why;
  bool mayBeInlined = false;  // the compiler may fold the function into its callers
};

// The entry of the list that allows the function to call the routine, or nullptr.
template <std::size_t N>
const AllowedCall* AllowedFor(const AllowedCall (&list)[N], const std::string& function, const std::string& routine) {
  for (const AllowedCall& a : list) {
    const std::string name = a.function;
    if (function.rfind(name, 0) == 0 && function.size() > name.size() &&
        (function[name.size()] == '(' || function[name.size()] == '[') && OneOf(routine, a.routines))
      return &a;
  }
  return nullptr;
}

}  // namespace txtest
