// Character, substring, comma-field and interpolation helpers of TextHelpers.h.
#include "core/text/TextHelpers.h"

#include <algorithm>
#include <cctype>

#include "core/text/ReplaceFromEnd.h"

namespace {

// Turns a 0-based find result into a 1-based position: index 0 gives 1 and npos gives 0, the
// not-found value of every position routine here.
int Pos1(size_t p) { return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1; }

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The UTF-8 forms of the Unicode blanks above code 32.
constexpr std::string_view kUnicodeBlanks[] = {
    "\xC2\xA0",     "\xC2\x85",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80", "\xEF\xBB\xBF"};

}  // namespace

std::size_t LeadingBlankBytes(std::string_view S) {
  if (S.empty()) return 0;
  const auto first = static_cast<unsigned char>(S[0]);
  // Any byte of code 32 or below is a one-byte blank, so control characters trim like spaces. The
  // count returned lets the caller remove a whole multi-byte blank at once.
  if (first <= ' ') return 1;
  // Every Unicode blank above code 32 starts with a byte past ASCII.
  if (first < 0x80) return 0;
  for (std::string_view b : kUnicodeBlanks)
    if (S.substr(0, b.size()) == b) return b.size();
  return 0;
}

std::size_t TrailingBlankBytes(std::string_view S) {
  if (S.empty()) return 0;
  const auto last = static_cast<unsigned char>(S.back());
  if (last <= ' ') return 1;
  // Every Unicode blank above code 32 ends with a byte past ASCII.
  if (last < 0x80) return 0;
  for (std::string_view b : kUnicodeBlanks)
    if (S.size() >= b.size() && S.substr(S.size() - b.size()) == b) return b.size();
  return 0;
}

namespace {

// Each call of a blank test removes only one blank, so the loops run until none is left. The
// result views S, and every caller copies it into a std::string.
std::string_view TrimBlankEnds(std::string_view s) {
  while (const std::size_t n = LeadingBlankBytes(s)) s.remove_prefix(n);
  while (const std::size_t n = TrailingBlankBytes(s)) s.remove_suffix(n);
  return s;
}

// A UTF-8 continuation byte has the bit form 10xxxxxx.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string TrimBlanks(std::string_view S) { return std::string(TrimBlankEnds(S)); }

std::string UpperCaseAscii(std::string_view S) {
  std::string t(S);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return t;
}

std::string LowerCaseAscii(std::string_view S) {
  std::string t(S);
  for (char& c : t)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return t;
}

int Utf8Length(std::string_view S) {
  int n = 0;
  for (char c : S)
    if (!IsContinuation(c)) ++n;
  return n;
}

std::string Utf8Left(std::string_view S, int N) {
  if (N <= 0) return std::string();
  int count = 0;
  for (size_t i = 0; i < S.size(); ++i) {
    if (IsContinuation(S[i])) continue;
    // The cut falls at the (N+1)-th lead byte, so the N-th character keeps its continuation bytes.
    // For "aé b" and N = 2, lead bytes sit at 0, 1 and 3, and the cut at 3 gives "aé".
    if (count++ == N) return std::string(S.substr(0, i));
  }
  return std::string(S);
}

char FirstChar(std::string_view S) { return S.empty() ? '\0' : S.front(); }
char LastChar(std::string_view S) { return S.empty() ? '\0' : S.back(); }

bool CharInStr(char C, std::string_view S) { return S.find(C) != std::string_view::npos; }
bool CharInStr(std::string_view C, std::string_view S) {
  // An empty C is refused here and in CharPos and LastPos, because a search for "" succeeds at
  // once.
  return !C.empty() && S.find(C) != std::string_view::npos;
}
int CharPos(char C, std::string_view S) { return Pos1(S.find(C)); }
int CharPos(std::string_view C, std::string_view S) { return C.empty() ? 0 : Pos1(S.find(C)); }
int LastPos(char C, std::string_view S) { return Pos1(S.rfind(C)); }
int LastPos(std::string_view C, std::string_view S) { return C.empty() ? 0 : Pos1(S.rfind(C)); }

int CharPosFrom(char C, std::string_view S, int Start) {
  if (Start < 1) Start = 1;
  // Start is 1-based: Start 3 on "a,b,c" searches from index 2, finds the comma at index 3 and
  // gives 4. A Start past the end gives 0.
  if (Start > static_cast<int>(S.size())) return 0;
  return Pos1(S.find(C, static_cast<size_t>(Start - 1)));
}

int CharCount(char C, std::string_view S) { return static_cast<int>(std::count(S.begin(), S.end(), C)); }

int CharCount(std::string_view C, std::string_view S) {
  if (C.empty()) return 0;
  int n = 0;
  // Each search resumes after the match, so matches never overlap: "aa" counts once in "aaa".
  for (size_t p = S.find(C); p != std::string_view::npos; p = S.find(C, p + C.size())) ++n;
  return n;
}

int NthCharPos(char C, int N, std::string_view S) {
  if (N <= 0) return 0;
  for (size_t i = 0; i < S.size(); ++i)
    if (S[i] == C && --N == 0) return static_cast<int>(i) + 1;
  return 0;
}

bool StartsWithBang(std::string_view S) { return !S.empty() && S.front() == '!'; }

std::string AlphaNumOnly(std::string_view S) {
  std::string out;
  for (char c : S)
    if (IsAsciiAlnum(c)) out.push_back(c);
  return out;
}

std::string CapitaliseWords(std::string_view S) {
  std::string out(S);
  bool pending = true;
  // Only a blank sets the pending capital and only a letter clears it, so "3rd x" becomes "3Rd X"
  // and "o'NEIL" becomes "O'neil".
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c == ' ') {
      pending = true;
    } else if (c >= 'a' && c <= 'z') {
      if (pending) c = static_cast<char>(c - 'a' + 'A');
      pending = false;
    }
    // Any other character leaves the capital pending.
  }
  return out;
}

std::string TrimChar(char C, std::string_view S) {
  if (!CharInStr(C, S)) return std::string(S);
  return TrimCharRight(C, TrimCharLeft(C, S));
}

std::string TrimCharLeft(char C, std::string_view S) {
  size_t b = 0;
  while (b < S.size() && S[b] == C) ++b;
  return std::string(S.substr(b));
}

std::string TrimCharRight(char C, std::string_view S) {
  size_t e = S.size();
  while (e > 0 && S[e - 1] == C) --e;
  return std::string(S.substr(0, e));
}

std::string TrimLeftBlanks(std::string_view S) { return TrimCharLeft(' ', S); }

std::string DeleteChar(char C, std::string_view S) {
  std::string out;
  out.reserve(S.size());
  for (char c : S)
    if (c != C) out.push_back(c);
  return out;
}

std::string DeleteChar(std::string_view C, std::string_view S) { return ReplaceAll(C, "", S); }

std::string ReplaceChar(char Old, char New, std::string_view S) {
  std::string out(S);
  if (Old != New) std::replace(out.begin(), out.end(), Old, New);
  return out;
}

std::string ReplaceChar(std::string_view Old, std::string_view New, std::string_view S) {
  return ReplaceAll(Old, New, S);
}

// The scan runs right to left over the text as already changed, so a removal can bring a new match
// together. ReplaceAll("ab", "", "aabb") removes the inner "ab", then the outer one, and gives "".
std::string ReplaceAll(std::string_view Find, std::string_view Repl, std::string_view S) {
  if (Find.empty() || Find == Repl) return std::string(S);
  // ReplaceFromEnd tests the first byte of Find as the lead before it builds a window; the lambda
  // then compares the whole window.
  return ReplaceFromEnd(S, Find[0], Find.size(), [Find](std::string_view window) { return window == Find; }, Repl);
}

std::string PadRight(std::string_view S, int Width, char C) {
  std::string out(S);
  int n = Utf8Length(S);
  // Width is compared with the character count, but C is appended as bytes, one for each missing
  // character.
  if (n < Width) out.append(static_cast<size_t>(Width - n), C);
  return out;
}

std::string PadLeft(std::string_view S, int Width, char C) {
  std::string out(S);
  int n = Utf8Length(S);
  if (n < Width) out.insert(0, static_cast<size_t>(Width - n), C);
  return out;
}

std::string SafeFileName(std::string_view S) {
  if (S.empty()) return "";
  std::string upper(S);
  // The device check runs on the whole upper-cased text. COM or LPT counts only with exactly one
  // digit 0-9 after it.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return "";
  if (upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
      upper[3] >= '0' && upper[3] <= '9')
    return "";
  std::string out;
  for (char c : S)
    if (std::string_view(":\\/<>\"|?*").find(c) == std::string_view::npos) out.push_back(c);
  // Trimming comes after the removal, so a text made only of those characters and blanks gives "".
  return std::string(TrimBlankEnds(out));
}

// Each comma separates two fields, empty ones included: "a," and "," both have 2.
int FieldCount(std::string_view S) { return S.empty() ? 0 : CharCount(',', S) + 1; }

std::string CommaField(std::string_view S, int N) {
  if (N < 1 || S.empty()) return "";
  size_t start = 0;
  // The loop steps over N - 1 commas, and the last field runs to the end of S.
  for (int i = 1; i < N; ++i) {
    size_t p = S.find(',', start);
    if (p == std::string_view::npos) return "";
    start = p + 1;
  }
  size_t end = S.find(',', start);
  std::string_view field = S.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  return std::string(TrimBlankEnds(field));
}

std::vector<std::string> CommaFields(std::string_view S) {
  std::vector<std::string> fields;
  if (S.empty()) return fields;
  // Empty fields are kept, so "a,,b" gives three fields, the middle one "".
  for (std::size_t start = 0;;) {
    const std::size_t end = S.find(',', start);
    if (end == std::string_view::npos) {
      fields.emplace_back(TrimBlankEnds(S.substr(start)));
      return fields;
    }
    fields.emplace_back(TrimBlankEnds(S.substr(start, end - start)));
    start = end + 1;
  }
}

std::string AfterLastComma(std::string_view S) {
  size_t p = S.rfind(',');
  // Unlike CommaField, the text after the comma is not trimmed.
  return std::string(p == std::string_view::npos ? S : S.substr(p + 1));
}

void PopField(std::string& S, char Sep, std::string& Field) {
  size_t p = S.find(Sep);
  if (p == std::string::npos) {
    Field = S;
    S.clear();
  } else {
    Field = S.substr(0, p);
    S.erase(0, p + 1);
  }
}

std::int32_t PopIntField(std::string& S) {
  std::string field;
  PopField(S, ',', field);
  // A field that is not an integer reads as 0, with no error.
  return StrToIntOrZero(field);
}

double Interpolate(double X1, double Y1, double X2, double Y2, double X) {
  // When X1 = X2, both halves of this test see X2 on each side of X1, so any X other than NaN
  // returns Y1 before the division. With X1 = 0, Y1 = 10, X2 = 4, Y2 = 30 and X = 1, the line
  // gives 10 + 1/4 × 20 = 15.
  if ((X2 >= X1 && X <= X1) || (X2 <= X1 && X >= X1)) return Y1;
  if ((X2 >= X1 && X >= X2) || (X2 <= X1 && X <= X2)) return Y2;
  return Y1 + (X - X1) / (X2 - X1) * (Y2 - Y1);
}

float InterpolateSingle(float X1, float Y1, float X2, float Y2, float X) {
  if ((X2 >= X1 && X <= X1) || (X2 <= X1 && X >= X1)) return Y1;
  if ((X2 >= X1 && X >= X2) || (X2 <= X1 && X <= X2)) return Y2;
  return Y1 + (X - X1) / (X2 - X1) * (Y2 - Y1);
}

bool ClampInt(int& V, int Min, int Max) {
  int old = V;
  if (V < Min) V = Min;
  // Max is applied after Min, so when Min > Max, V ends at Max: V = 5, Min = 10, Max = 3 gives 3
  // and true.
  if (V > Max) V = Max;
  return V != old;
}
