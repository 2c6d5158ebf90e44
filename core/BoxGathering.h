#pragma once
// While a project is read and worked out (an opening, a refresh of every item), a received
// project could put up a box per line it holds: one per refused load, per bad item, per
// script box. The boxes that only tell something (one OK button) are then gathered rather
// than shown, and when the work ends each kind is shown once: alone as it was asked for,
// or, when it came more than once, the first with the count and the list of the others.
// A kind is the place in the program that puts the box up. Questions are asked at once.
#include <functional>
#include "core/CodePlace.h"
#include <string>

// Starts gathering (nothing when it is already on).
void BeginBoxGathering();
// Ends gathering and shows what was gathered, at most one box of each kind.
void EndBoxGathering();
bool GatheringBoxes();

// Gathering for the life of the object (a refresh): ended by the scope that began it.
class TBoxGatheringScope {
 public:
  TBoxGatheringScope();
  ~TBoxGatheringScope();
  TBoxGatheringScope(const TBoxGatheringScope&) = delete;
  TBoxGatheringScope& operator=(const TBoxGatheringScope&) = delete;

 private:
  bool began_;
};

// Used by the user-message functions: true when the box was gathered (not to be shown).
// kind: the caller's place; shown: the box's texts; line: what the summary lists of it.
struct TaskBoxRequest;
struct MessageDialogRequest;
bool GatherTaskBox(const TaskBoxRequest& request, const TCodePlace& where);
bool GatherMessageDialog(const MessageDialogRequest& request, const TCodePlace& where);

// Told of each box as it is gathered, with the message it would have shown (a task box's
// content, a dialog's message): a log of what a reading said keeps every one of them, where
// the summary lists only some, cut and joined to their details. Empty: nobody is told.
void SetGatheredBoxListener(std::function<void(const std::string& message)> listener);

// Whether an expression correction may still be offered: during gathering, once.
bool MayOfferCorrection();

// The script box gate: whether a script may put up one more box. Outside gathering every
// maxBoxes boxes of one run ask (runShown: the run's boxes before this one); during
// gathering the boxes of every script run are counted together, and a No stops every script
// box for the rest of the work. askGoOn(shown) puts the question; true lets the scripts go on.
bool ScriptMayShowBox(int runShown, int maxBoxes, const std::function<bool(int shown)>& askGoOn);
