/*
 * Registers on the main dispatcher the handlers that read and change a beam's data by message. w
 * carries the beam's number, resolved through BeamNumbered, and l carries a flag, a packed float,
 * a packed size or a pointer. When no beam has that number, getters answer 0 or -1 and setters
 * change nothing. Text goes through the main text mailbox: PutMainText fills it before a handler
 * answers, and TakeMainText empties it for text sent in. InstallBeamDataMessages must be called
 * before any of these messages are sent.
 */
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageParams.h"
#include "shell/ItemDataMessages.h"
#include "shell/ItemLookup.h"

namespace {

using txp::TMsgParam;
using txp::TMsgResult;

// Sets a beam flag; the beam is marked edited when it was already or the value changed.
void SetBeamFlag(TMsgParam w, TMsgParam l, bool TAbstractBeam::*flag) {
  // The flag is a pointer to a bool member of TAbstractBeam, applied to the beam found by number.
  TBaseBeam* beam = BeamNumbered(w);
  if (beam == nullptr) return;
  const bool value = l != 0;
  const bool changed = beam->*flag != value;
  beam->*flag = value;
  // SetEdited(true) is called when the value changed or the beam was already edited. Setting a
  // flag to the value it already has on an unedited beam leaves it unedited.
  if (changed || beam->Edited()) beam->SetEdited(true);
}

// Answers 1 only when the beam exists and the flag is set, so a missing beam reads as false.
TMsgResult BeamFlag(TMsgParam w, bool TAbstractBeam::*flag) {
  TBaseBeam* beam = BeamNumbered(w);
  return beam != nullptr && beam->*flag ? 1 : 0;
}

// The load set used by the moment and shear queries below: the duNA, duDead and duLive loads
// together.
TWhichLoads AllLoads() {
  TWhichLoads set;
  set.Include(duNA);
  set.Include(duDead);
  set.Include(duLive);
  return set;
}

// Width and height are unpacked from l and cut to 16 bits each.
TBMPRect SizeOf(TMsgParam l) {
  return TBMPRect{static_cast<std::uint16_t>(txp::SizeWidth(l)), static_cast<std::uint16_t>(txp::SizeHeight(l))};
}

// A picture handed over: the caller owns it from then on.
TMsgResult Picture(TBaseItem* item, int imageNo, TMsgParam size) {
  // No item gives 0.
  if (item == nullptr) return 0;
  std::unique_ptr<TJPEGImage> jpeg = item->JPEG(imageNo, SizeOf(size));
  // release() hands the image to the caller; nothing here deletes it afterwards.
  return txp::ToParam(jpeg.release());
}

// Prints a diagram; a failure is reported and the program goes on.
void PrintDiagram(TBaseItem* item, int diagNo, const char* failure) {
  if (item == nullptr) return;
  // Only std::exception is caught and shown; any other exception leaves the handler.
  try {
    item->PrintDiag(diagNo);
  } catch (const std::exception& e) {
    WarningBox("Error", failure, e.what());
  }
}

}  // namespace

void InstallBeamDataMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmGetAutoOW, [](TMsgParam w, TMsgParam) { return BeamFlag(w, &TAbstractBeam::AutoOW); });
  main.SetHandler(wmGetPrintBMSF, [](TMsgParam w, TMsgParam) { return BeamFlag(w, &TAbstractBeam::PrintBMSFDiagram); });
  main.SetHandler(wmGetPrintLoadDiag,
                  [](TMsgParam w, TMsgParam) { return BeamFlag(w, &TAbstractBeam::PrintLoadDiagram); });
  main.SetHandler(wmSetAutoOW, [](TMsgParam w, TMsgParam l) {
    SetBeamFlag(w, l, &TAbstractBeam::AutoOW);
    return TMsgResult{0};
  });
  main.SetHandler(wmSetPrintBMSF, [](TMsgParam w, TMsgParam l) {
    SetBeamFlag(w, l, &TAbstractBeam::PrintBMSFDiagram);
    return TMsgResult{0};
  });
  main.SetHandler(wmSetPrintLoadDiag, [](TMsgParam w, TMsgParam l) {
    SetBeamFlag(w, l, &TAbstractBeam::PrintLoadDiagram);
    return TMsgResult{0};
  });
  // The answer points into the beam, so it stays usable only while that beam exists.
  main.SetHandler(wmGetBeamLoads, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? txp::ToParam(&beam->Loads) : 0;
  });
  main.SetHandler(wmGetBeamNotes, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? txp::ToParam(&beam->Notes) : 0;
  });
  // A missing beam answers -1 here, unlike the span query below, which answers 0.
  main.SetHandler(wmGetR1CantLen, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? PackSingle(beam->R1CantLen()) : -1;
  });
  main.SetHandler(wmGetR2CantLen, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? PackSingle(beam->R2CantLen()) : -1;
  });
  main.SetHandler(wmGetSpan, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? PackSingle(beam->Span()) : 0;
  });
  // On success the packed span in l is echoed back as the result; a missing beam answers -1.
  main.SetHandler(wmSetSpan, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    if (beam == nullptr) return -1;
    beam->SetSpan(UnpackSingle(l));
    return l;
  });
  main.SetHandler(wmGetPointLoadCount, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? beam->PLCount() : 0;
  });
  main.SetHandler(wmGetPointLoadPos, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    // l is checked before the cast to int, so a negative or too large index answers 0 rather than
    // asking the beam.
    if (beam == nullptr || l < 0 || l > 0x7FFFFFFF) return 0;
    return PackSingle(beam->PLPos(static_cast<int>(l)));
  });
  main.SetHandler(wmGetBMAt, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    // The position comes packed in l; the moment is over all load kinds with loAll and eqFactored,
    // and the shear below is worked out the same way.
    return beam != nullptr ? PackSingle(beam->BMat(UnpackSingle(l), AllLoads(), loAll, eqFactored)) : 0;
  });
  main.SetHandler(wmGetSFAt, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    return beam != nullptr ? PackSingle(beam->SFat(UnpackSingle(l), AllLoads(), loAll, eqFactored)) : 0;
  });
  main.SetHandler(wmAskStlFailMessage, [](TMsgParam w, TMsgParam) {
    // With no beam nothing is put in the mailbox, yet the answer is still 0.
    if (TBaseBeam* beam = BeamNumbered(w)) PutMainText(beam->StlFailMessage());
    return TMsgResult{0};
  });
  main.SetHandler(wmAskBeamLocation, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    if (beam == nullptr) return -1;
    PutMainText(beam->Location);
    return 0;
  });
  main.SetHandler(wmTellBeamLocation, [](TMsgParam w, TMsgParam) -> TMsgResult {
    // The text is taken in every case, so that the mailbox never keeps a stale text.
    std::string text;
    TakeMainText(text);
    TBaseBeam* beam = BeamNumbered(w);
    if (beam == nullptr) return -1;
    beam->Location = text;
    return 0;
  });
  // HashVars fills the caller's list; both the beam and the list pointer must be non-null.
  main.SetHandler(wmGetBeamHashVars, [](TMsgParam w, TMsgParam l) {
    TBaseBeam* beam = BeamNumbered(w);
    auto* list = txp::FromParam<std::vector<std::string>>(l);
    if (beam != nullptr && list != nullptr) beam->HashVars(*list);
    return TMsgResult{0};
  });
  main.SetHandler(wmInsertBeamDispLines, [](TMsgParam w, TMsgParam l) {
    TBaseBeam* beam = BeamNumbered(w);
    auto* list = txp::FromParam<std::vector<std::string>>(l);
    // The beam's display lines go in front of whatever the list already holds.
    if (beam != nullptr && list != nullptr) list->insert(list->begin(), beam->DispLines.begin(), beam->DispLines.end());
    return TMsgResult{0};
  });
  main.SetHandler(wmSetScripterVars, [](TMsgParam w, TMsgParam l) {
    // A w of 0 skips the lookup, and an l of 0 is never passed on.
    TBaseBeam* beam = w != 0 ? BeamNumbered(w) : nullptr;
    if (beam != nullptr && l != 0) beam->SetScripterVars(txp::FromParam<IScriptSeam>(l));
    return TMsgResult{0};
  });
  // Image 2 is asked for here and image 1 for the load diagram; Picture itself adds no meaning to
  // the number.
  main.SetHandler(wmGetBMSFJPEG, [](TMsgParam w, TMsgParam l) { return Picture(BeamNumbered(w), 2, l); });
  main.SetHandler(wmGetLoadDiagJPEG, [](TMsgParam w, TMsgParam l) { return Picture(BeamNumbered(w), 1, l); });
  main.SetHandler(wmPrintBMDiagram, [](TMsgParam w, TMsgParam) {
    PrintDiagram(BeamNumbered(w), 2, "Error encountered when printing bending moment diagram");
    return TMsgResult{0};
  });
  main.SetHandler(wmPrintLoadDiagram, [](TMsgParam w, TMsgParam) {
    // A beam prints diagram 1. Failing that, an item with the same number prints diagram 0, but
    // only when it is a Stanch or a TPost.
    if (TBaseBeam* beam = BeamNumbered(w))
      PrintDiagram(beam, 1, "Error encountered when printing load diagram");
    else if (TBaseItem* item = ItemNumbered(w); item != nullptr && (item->What() == Stanch || item->What() == TPost))
      PrintDiagram(item, 0, "Error encountered when printing load diagram");
    return TMsgResult{0};
  });
  main.SetHandler(wmPrintOpeningDiagram, [](TMsgParam w, TMsgParam) {
    TBaseBeam* beam = BeamNumbered(w);
    // The opening diagram, number 3, is printed only for beams whose kind HasSteelDesign accepts.
    if (beam != nullptr && HasSteelDesign(beam->What()))
      PrintDiagram(beam, 3, "Error encountered when printing beam opening diagram");
    return TMsgResult{0};
  });
}
