/*
 * Holds back the boxes that only inform while a project is read, and shows each kind once when the
 * work ends. All state lives in one static TGathering. TaskBoxShow and MsgDialog offer each
 * request to GatherTaskBox or GatherMessageDialog. When gathering is on and the box has only OK
 * (Help aside), KindAt finds or adds the kind for that calling place, and Note counts it.
 * EndBoxGathering moves the kinds out, resets the state, and shows every kind in the order it
 * first came, with Summary appended when it came more than once. The same state also grants a
 * single correction offer and counts script boxes across runs.
 */
#include "core/BoxGathering.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/UserMessages.h"
#include "core/script/ProjectScriptBudget.h"

namespace {

// The lines a summary lists of one kind: the rest are counted.
constexpr std::size_t kListed = 30;
// The characters a listed line keeps.
constexpr std::size_t kLineChars = 300;

// One calling place and box type. box or message holds the first request as it will be shown, and
// count holds every gathered one.
struct TKind {
  std::string file;
  unsigned line = 0;
  bool dialog = false;
  TaskBoxRequest box;
  MessageDialogRequest message;
  std::size_t count = 0;
  std::vector<std::string> lines;  // of the second and later boxes
};

// The whole gathering state. It is reset to its defaults both when gathering begins and when it
// ends.
struct TGathering {
  bool on = false;
  std::vector<TKind> kinds;
  bool correctionOffered = false;
  int scriptBoxes = 0;
  bool scriptBoxesRefused = false;
};

// Kept outside TGathering, so the resets on begin and end leave the installed listener in place.
std::function<void(const std::string&)>& GatheredBoxListener() {
  static std::function<void(const std::string&)> listener;
  return listener;
}

TGathering& Gathering() {
  static TGathering g;
  return g;
}

// Tabs and line breaks become spaces. A text over kLineChars bytes is cut back past any UTF-8
// continuation bytes (10xxxxxx), so a multi-byte character at the cut is dropped whole rather than
// split, and "..." is added.
std::string OneLine(std::string s) {
  for (char& c : s)
    if (c == '\r' || c == '\n' || c == '\t') c = ' ';
  if (s.size() > kLineChars) {
    std::size_t end = kLineChars;
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
    s.resize(end);
    s += "...";
  }
  return s;
}

// Matches on line and dialog flag first, then on the file name compared as text. The returned
// reference lasts only until the next push_back, which may move the vector.
TKind& KindAt(const TCodePlace& where, bool dialog) {
  for (TKind& k : Gathering().kinds)
    if (k.line == where.line() && k.dialog == dialog && k.file == where.file_name()) return k;
  TKind k;
  k.file = where.file_name();
  k.line = where.line();
  k.dialog = dialog;
  Gathering().kinds.push_back(std::move(k));
  return Gathering().kinds.back();
}

// The listener hears every box, the first included. Only the second and later boxes are listed,
// since the first is shown itself.
void Note(TKind& k, const std::string& line, const std::string& message) {
  if (GatheredBoxListener()) GatheredBoxListener()(message);
  ++k.count;
  if (k.count > 1 && k.lines.size() < kListed) k.lines.push_back(OneLine(line));
}

// Only boxes that tell: a box with anything to answer is asked at once.
bool Tells(TCommonButtons buttons) { return (buttons & ~static_cast<unsigned>(cbHelp)) == cbOK; }

// Called only when count > 1. For example, count 35 gives more = 34 with 30 lines listed, then
// "(and 4 more)".
std::string Summary(const TKind& k) {
  const std::size_t more = k.count - 1;
  std::string s = "\n\n" + std::to_string(more) + (more == 1 ? " more message" : " more messages") +
                  " of this kind while the project was read or worked out:";
  for (const std::string& l : k.lines) s += "\n" + l;
  if (more > k.lines.size()) s += "\n(and " + std::to_string(more - k.lines.size()) + " more)";
  return s;
}

}  // namespace

void BeginBoxGathering() {
  TGathering& g = Gathering();
  // A nested begin changes nothing, so the kinds already gathered are kept.
  if (g.on) return;
  g = {};
  g.on = true;
  // The scripts of this work share one budget of their own.
  ResetProjectScriptBudget();
}

bool GatheringBoxes() { return Gathering().on; }


void EndBoxGathering() {
  TGathering& g = Gathering();
  if (!g.on) return;
  // The state is cleared before anything is shown, so gathering is off while these boxes are up.
  std::vector<TKind> kinds = std::move(g.kinds);
  g = {};
  ResetProjectScriptBudget();
  for (TKind& k : kinds) {
    if (k.dialog) {
      if (k.count > 1) k.message.message += Summary(k);
      UserMessages().MessageDialog(k.message);
    } else {
      if (k.count > 1) k.box.content += Summary(k);
      UserMessages().TaskBox(k.box);
    }
  }
}

// began_ is true only when no gathering was on, so a nested scope never ends its outer one's
// gathering.
TBoxGatheringScope::TBoxGatheringScope() : began_(!GatheringBoxes()) { BeginBoxGathering(); }

TBoxGatheringScope::~TBoxGatheringScope() {
  if (began_) EndBoxGathering();
}

bool GatherTaskBox(const TaskBoxRequest& request, const TCodePlace& where) {
  if (!Gathering().on || !Tells(request.buttons)) return false;
  TKind& k = KindAt(where, false);
  if (k.count == 0) k.box = request;
  // The summary line joins content and footer with a space, while the listener gets the content
  // alone.
  Note(k, request.content + (request.footer.empty() ? "" : " " + request.footer), request.content);
  return true;
}

bool GatherMessageDialog(const MessageDialogRequest& request, const TCodePlace& where) {
  if (!Gathering().on || !Tells(request.buttons)) return false;
  TKind& k = KindAt(where, true);
  if (k.count == 0) k.message = request;
  Note(k, request.message, request.message);
  return true;
}

void SetGatheredBoxListener(std::function<void(const std::string& message)> listener) {
  GatheredBoxListener() = std::move(listener);
}

bool MayOfferCorrection() {
  TGathering& g = Gathering();
  // Outside gathering every call may offer; inside it, only the first.
  if (!g.on) return true;
  if (g.correctionOffered) return false;
  g.correctionOffered = true;
  return true;
}

namespace {
// Every maxBoxes boxes the user is asked whether the scripts may go on: true on a No.
bool StoppedAt(int shown, int maxBoxes, const std::function<bool(int shown)>& askGoOn) {
  // A shown count of 0 never asks. With maxBoxes 5 the question comes at 5, 10 and so on. A
  // maxBoxes of 0 or less never asks.
  return maxBoxes > 0 && shown > 0 && shown % maxBoxes == 0 && !askGoOn(shown);
}
}  // namespace

bool ScriptMayShowBox(int runShown, int maxBoxes, const std::function<bool(int shown)>& askGoOn) {
  TGathering& g = Gathering();
  if (!g.on) return !StoppedAt(runShown, maxBoxes, askGoOn);
  if (g.scriptBoxesRefused) return false;
  // Post-increment: the count is the number of boxes before this one, summed over every script
  // run. Once refused, every box stays refused until the work ends.
  const int shown = g.scriptBoxes++;
  if (StoppedAt(shown, maxBoxes, askGoOn)) {
    g.scriptBoxesRefused = true;
    return false;
  }
  return true;
}
