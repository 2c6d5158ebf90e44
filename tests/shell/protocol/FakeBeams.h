/*
 * Stands in for a beam item with fixed figures and the steel and timber designs it owns, so that
 * each item-data answer can be checked against an exact number. FakeBeam's constructor picks the
 * designs from the item kind: a steel design for StlBeam, a timber design for TimBeam, and both
 * for ABeam. Calls of interest leave a trace for the test to read: display and print calls are
 * appended to Events, and BMat and SFat store their last arguments. ThrowOnPrint makes the next
 * PrintDiag throw.
 */
#pragma once
// A beam with fixed figures and its steel and timber designs, for the item-data answers:
// every figure is a plain number set by the test, so each answer can be checked exactly.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/model/AbstractBeam.h"
#include "core/model/AbstractStlBeam.h"
#include "core/model/RectSection.h"
#include "core/script/ScriptSeam.h"

class FakeSteelDesign : public TAbstractStlBeam {
 public:
  using TAbstractStlBeam::TAbstractStlBeam;
  int Refreshes = 0;
  bool Calc(bool) override { return true; }
  void AutoSelect() override {}
  std::string BearingSummaryLine(int) override { return {}; }
  bool Check() override { return true; }
  std::string StlGradeName() override { return "S275"; }
  // The count is one more than Data->Multi, so a Multi of 1 reports 2 sections.
  int NoOfSecs() override { return Data->Multi + 1; }
  void SetTable3() override {}
  void SetTable4() override {}
  std::string ShortSectName() override { return "203x133x25 UB"; }
  std::string ExtSectName() override { return "203 x 133 x 25 UB"; }
  // Counts the refreshes so a test can see how often the design was worked out again.
  void Refresh() override { ++Refreshes; }
  void Disp(bool) override {}
};

class FakeTimberDesign : public TBaseTimBeam {
 public:
  using TBaseTimBeam::TBaseTimBeam;
  float PComp() override { return 2.4f; }
  std::string PCompLine() override { return "Bearing stress 2.4 N/mm2"; }
  float NetWidth() override { return 47.0f; }
  float OAWidth() override { return 94.0f; }
  std::string Name() override { return "47 x 200"; }
  void Disp(bool) override {}
  void Refresh() override {}
};

class FakeBeam : public TBaseBeam {
 public:
  FakeBeam(TItemTypes kind, int id, int wn, TWinOps op) : TBaseBeam(kind, id, wn, op) {
    fSpan = 4.5f;
    fR1CantLen = 0.0f;
    fR2CantLen = 1.25f;
    // An ABeam gets both designs. Each design has the beam's id and kind Nul, with window numbers
    // offset from the beam's (wn + 1 for steel, wn + 3 for timber).
    if (kind == StlBeam || kind == ABeam) fStl = std::make_unique<FakeSteelDesign>(Nul, id, wn + 1, op);
    if (kind == TimBeam || kind == ABeam) fTim = std::make_unique<FakeTimberDesign>(Nul, id, wn + 3, op);
  }
  // What BMat and SFat were asked last.
  float AskedAt = -1.0f;
  TWhichLoads AskedLoads;
  TLiveOn AskedLiveOn = loMax;
  TFactored AskedFactored = eqNoFactor;
  // Entries are the call name plus its number, such as "PrintDiag 2" or "StlDisp 0", in call
  // order.
  std::vector<std::string> Events;
  std::string StlFail = "Member fails in bending";
  IScriptSeam* Scripter = nullptr;
  bool ThrowOnPrint = false;

  TAbstractStlBeam* Stl() override { return fStl.get(); }
  TBaseTimBeam* Tim() override { return fTim.get(); }
  std::string StlFailMessage() override { return StlFail; }
  int PLCount() override { return 2; }
  // Only 1 gives 1.5; every other number, including out-of-range ones, gives 3.0.
  float PLPos(int n) override { return n == 1 ? 1.5f : 3.0f; }
  // The result is linear in the position: 2.5 m gives 25 kNm, and SFat below gives 20 - 2.5 = 17.5
  // kN.
  float BMat(float p, TWhichLoads loads, TLiveOn on, TFactored f) override {
    Ask(p, loads, on, f);
    return 10.0f * p;  // kNm
  }
  float SFat(float p, TWhichLoads loads, TLiveOn on, TFactored f) override {
    Ask(p, loads, on, f);
    return 20.0f - p;  // kN
  }
  void HashVars(TLines& t) override { t.push_back("#span=4.5"); }
  void SetScripterVars(IScriptSeam* s) override { Scripter = s; }
  void PrintDiag(int n) override {
    // The throw comes before the push, so a failed print leaves no event behind.
    if (ThrowOnPrint) throw std::runtime_error("printer gone");
    Events.push_back("PrintDiag " + std::to_string(n));
  }
  // The single byte is the picture number that was asked for, so a test can tell which picture a
  // message requested. The image goes back as a unique_ptr.
  std::unique_ptr<TJPEGImage> JPEG(int imageNo, TBMPRect size) override {
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->Width = size.Width;
    jpeg->Height = size.Height;
    jpeg->Bytes = {static_cast<unsigned char>(imageNo)};
    return jpeg;
  }
  void ShowStlAnalysis() override { Events.push_back("ShowStlAnalysis"); }
  void ShowTimAnalysis() override { Events.push_back("ShowTimAnalysis"); }
  void StlDisp(TDispOps d) override { Events.push_back("StlDisp " + std::to_string(d)); }
  void TimDisp(TDispOps d) override { Events.push_back("TimDisp " + std::to_string(d)); }
  void Disp(bool) override {}
  void Refresh() override {}

  // These overrides answer empty, false or zero and record nothing.
  bool CheckHash(int) override { return false; }
  TLines AnalysisLines(const ABlock&) override { return {}; }
  float LoadBetween(float, float) override { return 0.0f; }
  void LoadsChanged() override {}
  void RedoAll() override {}
  TTypedValue Span4L(const std::string&) override { return {}; }
  TTypedValue Cant4L(int, const std::string&) override { return {}; }
  TLines StlAnalysis() override { return {}; }
  TLines TimAnalysis() override { return {}; }
  void ShowLoadDiagram() override {}
  void ShowBMSFDiagram() override {}

 private:
  // Shared by BMat and SFat, so the fields hold whichever of the two ran last.
  void Ask(float p, TWhichLoads loads, TLiveOn on, TFactored f) {
    AskedAt = p;
    AskedLoads = loads;
    AskedLiveOn = on;
    AskedFactored = f;
  }
};
