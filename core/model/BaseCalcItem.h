#pragma once
// An item that carries a member design: the modes in which it fails or is flagged, with
// their sheet messages, and the design operations the main window calls.
#include <string>
#include <vector>

#include "core/model/BaseItem.h"
#include "core/model/LiveShares.h"

// The sheet name of a failure mode ("bending", "combined bending and shear", ...).
const char* FailModeName(TFailMode fm);

// The names of the modes in enumeration order joined by ", ", the last ", " made " and".
std::string FailModeList(TFailModes modes);

class TBaseCalcItem : public TBaseItem {
 public:
  using TBaseItem::TBaseItem;

  // ---- Virtual operations ----
  virtual TStlGrade GetGrade() const;
  virtual float OWkgm();
  virtual float React(int ReactNo, TWhichLoads LdTypes, TFactored Factored);
  virtual float ReactLLSpanOnly(int ReactNo, TWhichLoads LdTypes, TFactored Factored);
  // The largest reaction the live-load patterns can give at a support: what bearings and
  // brought-forward references take. By default the larger of React and, in a dead + live
  // project, ReactLLSpanOnly; a beam with cantilevers works it out load by load.
  virtual float MaxReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored);
  // The smallest reaction over the arrangements of the live loads (React where nothing is
  // arranged).
  virtual float MinReact(int ReactNo, TWhichLoads LdTypes, TFactored Factored);
  // The live part of reaction ReactNo (a column or post: its axial load) as the live pieces it
  // is made of, each with its share (see LiveShares.h); empty by default and in a project of
  // total loads.
  virtual TLiveShares LiveReactionShares(int ReactNo);
  virtual float NetWidth();
  virtual float OAWidth();
  virtual void StlCheck();
  virtual void StlDesign();
  virtual void TimDisp(TDispOps TDO);
  virtual void TimDesign();
  // The member is not designed, its sheet naming the error.
  void CalculationFailed(const std::string& what) override;

  // ---- Failure and flag modes ----
  // Clears the modes and the reason the member could not be designed.
  void ClearFailModes();
  void AddFailMode(TFailMode fm);
  void AddFlagMode(TFailMode fm);
  // The member could not be designed at all (its beam is not analysed, or a calculation
  // raised an error): it fails, and FailMsg gives the reason instead of the modes.
  void SetNotDesigned(const std::string& why);
  const std::string& NotDesigned() const { return fNotDesigned; }
  bool MemberFails() const { return !FailModes.Empty() || !fNotDesigned.empty(); }
  bool MemberOK() const { return !MemberFails(); }
  bool MemberFlagged() const { return !FlagModes.Empty(); }
  // "Member fails in bending, shear and deflection"; "Member not designed: " and the reason
  // when it could not be designed; empty when it does not fail.
  std::string FailMsg() const;
  // Marks the member not designed for the reason given and makes its sheet say so alone:
  // no figure of an earlier design stays on it.
  void ShowNotDesigned(const std::string& why);
  // ShowNotDesigned for a calculation that raised an error with the message what.
  void ShowCalculationError(const std::string& what);
  // Inputs the design worked otherwise than typed (the item keeps what was typed): each note
  // a line of both sheets, and all of them once in one box under title. Nothing when there
  // is none.
  void SayWorkedOtherwise(const std::vector<std::string>& notes, const std::string& title);

  // "Deflection exceeds 99% of allowable value", "Bending and shear exceed 90% of allowable
  // values"; empty when nothing is flagged.
  std::string FlagMsg(int FlagPC) const;

  // The hint of a design sheet window: head (what and where the member is), then on a line
  // of its own the fail message, or the flag message at FlagPC when it does not fail, then
  // "|" and the long hint. Lines are broken by carriage returns.
  std::string DesignHint(const std::string& head, int FlagPC, const std::string& longHint) const;

  // Shows lines in the item's own sheet window (tag WinNo, closing as CloseOp), with the
  // flag message at FlagPC and a blank line first when a check is flagged; ShowDetails
  // says whether the lines are the detailed ones (the window's menu offers the other form).
  // The window takes the colour number and the hint ("short|long").
  void ShowDesignSheet(TLines lines, int FlagPC, bool BTF, TWinOps CloseOp, bool ShowDetails, int ColorNo,
                       const std::string& Hint);

  TFailModes FailModes;
  TFailModes FlagModes;

 private:
  std::string fNotDesigned;
};
