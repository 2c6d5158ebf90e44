/*
 * Installs the main dispatcher's handlers for requests about the project's items, with wParam
 * naming the item by number. Each handler finds the item through ItemNumbered or the steel and
 * timber design lookups. It answers with a number in the result (floats through PackSingle), a
 * pointer through txp::ToParam, or a text through PutMainText. Data the shell cannot reach goes
 * through DesignDataHooks; an empty hook, a wrong kind or an unknown number gives 0, -1 or an
 * empty text. The Install functions only register handlers.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "platform/channel/MessageParams.h"
#include "shell/DesignDataHooks.h"
#include "shell/ItemDataMessages.h"
#include "shell/ItemDisplayMessages.h"
#include "shell/ItemLookup.h"
#include "shell/MainWindowOps.h"

namespace {

using txp::TMsgParam;
using txp::TMsgResult;

// Only columns and posts pass; any other kind, or no item, gives nullptr, which the JPEG handler
// answers with 0.
TBaseItem* ColumnOrPost(TMsgParam w) {
  TBaseItem* item = ItemNumbered(w);
  return item != nullptr && (item->What() == Stanch || item->What() == TPost) ? item : nullptr;
}

// A family number from the low byte of wParam (1-based); 0 for none.
int FamilyNo(TMsgParam w) { return static_cast<int>(w & 0xFF); }

void ReplyFamilyName(TMsgParam w, bool selected, bool longName) {
  const auto& hook = DesignDataHooks().FamilyName;
  // wParam 0x105 gives family 5, since only the low byte counts.
  const int n = FamilyNo(w);
  // An empty text is still put when n is 0 or the hook is empty, so the asker never reads an older
  // reply.
  PutMainText(n > 0 && hook ? hook(n, selected, longName) : std::string());
}

void FillCheckList(TMsgParam w, TMsgParam l, TStlOrder order) {
  auto* list = txp::FromParam<std::vector<std::string>>(l);
  const auto& hook = DesignDataHooks().FillCheckList;
  // The hook fills the caller's list from lParam in place; wParam is the family code and must be 1
  // to 255 to fit a char, otherwise the list is left as it was.
  if (list != nullptr && hook && w > 0 && w < 256) hook(static_cast<char>(w), order, *list);
}

// A new list of section-table lines owned by the caller.
TMsgResult SteelTable(TMsgParam w, TStlOrder order) {
  const auto& hook = DesignDataHooks().SteelTableLines;
  // The list is made before the checks, so the caller always gets one to free: it is empty when
  // the hook is missing or the number is out of 1..255.
  auto* lines = new std::vector<std::string>();
  if (hook && w > 0 && w < 256) *lines = hook(static_cast<int>(w), order);
  return txp::ToParam(lines);
}

void RedoBearings(TBaseItem& design) {
  // Without the hook the bearings stay as they are, and the handlers still return them.
  if (DesignDataHooks().RedoBearings) DesignDataHooks().RedoBearings(design);
}

// A section given to a steel beam's design or a column is applied as an editor's Apply is:
// the item and the items that use it are worked out, and every window showing them drawn
// again, by the one apply step (ItemApplied), the steel view to the front.
void SetSection(txp::MessageDispatcher& main, TMsgParam w, TMsgParam l) {
  TBaseItem* item = ItemNumbered(w);
  if (item == nullptr) return;
  auto* section = txp::FromParam<TStlSection>(l);
  const TDesignDataHooks& hooks = DesignDataHooks();
  // A steel design is looked for first, so a beam with one is handled here; an item that is
  // neither gets nothing applied and no redraw.
  if (TAbstractStlBeam* stl = SteelDesignOf(w)) {
    stl->ThisStl = section;
    // An ASB section is not kept in S275: the grade is raised to S355 and the user is told. A null
    // section skips this check.
    if (section != nullptr && hooks.SectionIsASB && hooks.SectionIsASB(*section) && stl->Data->Grade == S275) {
      WarningBox("Steel grade changed", "The steel grade has been changed to S355 (ASB sections are not made in S275 steel)");
      stl->Data->Grade = S355;
    }
    // The sort is set to soCheck and the design marked edited before ItemApplied works it out.
    stl->Data->SSort = soCheck;
    stl->SetEdited(true);
  } else if (item->What() == Stanch && hooks.SetColumnSection) {
    hooks.SetColumnSection(*item, section);
  } else {
    return;
  }
  constexpr std::intptr_t kSteelView = 1;
  ItemApplied(main, w, kSteelView);
}

}  // namespace

void InstallSheetShowMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmShowStlAnalysis, [](TMsgParam, TMsgParam) {
    IMainWindowOps& ops = MainWindowOps();
    auto* beam = dynamic_cast<TAbstractBeam*>(ops.ItemOnDisplay());
    if (beam != nullptr && IsBeamKind(beam->What())) {
      // A maximised active child is restored for the analysis and maximised again after it;
      // ActiveFormChanged is called whether or not a beam was shown.
      const bool wasMaximised = ops.RestoreActiveChildFromMaximised();
      beam->ShowStlAnalysis();
      if (wasMaximised) ops.MaximiseActiveChild();
    }
    ops.ActiveFormChanged();
    return TMsgResult{0};
  });
  main.SetHandler(wmShowSteelSummary, [](TMsgParam, TMsgParam) {
    TBaseItem* item = MainWindowOps().ItemOnDisplay();
    if (item != nullptr && (IsBeamKind(item->What()) || item->What() == Stanch)) item->StlDisp(doOpp);
    return TMsgResult{0};
  });
  main.SetHandler(wmShowTimAnalysis, [](TMsgParam, TMsgParam) {
    auto* beam = dynamic_cast<TAbstractBeam*>(MainWindowOps().ItemOnDisplay());
    if (beam != nullptr && IsBeamKind(beam->What())) beam->ShowTimAnalysis();
    return TMsgResult{0};
  });
  for (auto [msg, form] : {std::pair{wmShowTimberDetails, doDetails}, std::pair{wmShowTimberSummary, doSummary}})
    main.SetHandler(msg, [form = form](TMsgParam, TMsgParam) {
      auto* item = dynamic_cast<TBaseCalcItem*>(MainWindowOps().ItemOnDisplay());
      if (item != nullptr && (IsBeamKind(item->What()) || item->What() == TPost)) item->TimDisp(form);
      return TMsgResult{0};
    });
}

void InstallSteelDataMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmFillCheckListTable, [](TMsgParam w, TMsgParam l) {
    FillCheckList(w, l, soTable);
    return TMsgResult{0};
  });
  main.SetHandler(wmFillCheckListDepth, [](TMsgParam w, TMsgParam l) {
    FillCheckList(w, l, soDepth);
    return TMsgResult{0};
  });
  main.SetHandler(wmFillCheckListWeight, [](TMsgParam w, TMsgParam l) {
    FillCheckList(w, l, soWeight);
    return TMsgResult{0};
  });
  main.SetHandler(wmSteelTableDepth, [](TMsgParam w, TMsgParam) { return SteelTable(w, soDepth); });
  main.SetHandler(wmSteelTableTable, [](TMsgParam w, TMsgParam) { return SteelTable(w, soTable); });
  main.SetHandler(wmSteelTableWeight, [](TMsgParam w, TMsgParam) { return SteelTable(w, soWeight); });
  // Each pair is {selected, longName} for ReplyFamilyName: the first two name families of the data
  // file, the last two the families chosen for use.
  const std::pair<TMessageId, std::pair<bool, bool>> names[] = {{wmAskFamilyLongName, {false, true}},
                                                                {wmAskFamilyShortName, {false, false}},
                                                                {wmAskSelFamilyLongName, {true, true}},
                                                                {wmAskSelFamilyShortName, {true, false}}};
  for (const auto& [msg, how] : names)
    main.SetHandler(msg, [how = how](TMsgParam w, TMsgParam) {
      ReplyFamilyName(w, how.first, how.second);
      return TMsgResult{0};
    });

  main.SetHandler(wmGetStlObject, [](TMsgParam w, TMsgParam) { return txp::ToParam(SteelDesignOf(w)); });
  main.SetHandler(wmGetStlBearings, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TAbstractStlBeam* stl = SteelDesignOf(w);
    if (stl == nullptr) return 0;
    // The bearings are recalculated before the pointer is returned, so the caller reads them as
    // the current data give them.
    RedoBearings(*stl);
    return txp::ToParam(stl->Bearings);
  });
  main.SetHandler(wmGetCb, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseBeam* beam = BeamNumbered(w);
    // Cb is given only for kinds with a steel design; anything else gives 0.
    return beam != nullptr && HasSteelDesign(beam->What()) ? PackSingle(beam->Cb) : 0;
  });
  main.SetHandler(wmGetStlData, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TAbstractStlBeam* stl = SteelDesignOf(w);
    return stl != nullptr ? txp::ToParam(stl->Data.get()) : 0;
  });
  main.SetHandler(wmGetSteelGrade, [](TMsgParam w, TMsgParam) -> TMsgResult {
    // A beam's steel design is tried before a column; neither, or a column without the hook, gives
    // 0.
    if (TAbstractStlBeam* stl = SteelDesignOf(w)) return stl->Data->Grade;
    TBaseItem* column = ItemOfKind(w, Stanch);
    return column != nullptr && DesignDataHooks().ColumnGrade ? DesignDataHooks().ColumnGrade(*column) : 0;
  });
  main.SetHandler(wmGetSection, [](TMsgParam w, TMsgParam) -> TMsgResult {
    if (TAbstractStlBeam* stl = SteelDesignOf(w)) return txp::ToParam(stl->ThisStl);
    TBaseItem* column = ItemOfKind(w, Stanch);
    return column != nullptr && DesignDataHooks().ColumnSection ? txp::ToParam(DesignDataHooks().ColumnSection(*column))
                                                                : 0;
  });
  main.SetHandler(wmGetSectionCount, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TAbstractStlBeam* stl = SteelDesignOf(w);
    // The count is Multi + 1, so Multi 0 gives 1; an item without a steel design gives 0.
    return stl != nullptr ? stl->Data->Multi + 1 : 0;
  });
  main.SetHandler(wmAskSectionName, [](TMsgParam w, TMsgParam) -> TMsgResult {
    // Results: 0 for a beam, with a text put only when it has a steel design; 0 for a column, with
    // its section's name or an empty text; -1 for any other item or number.
    if (BeamNumbered(w) != nullptr) {
      if (TAbstractStlBeam* stl = SteelDesignOf(w)) PutMainText(stl->ShortSectName());
      return 0;
    }
    if (TBaseItem* column = ItemOfKind(w, Stanch)) {
      const TDesignDataHooks& hooks = DesignDataHooks();
      TStlSection* section = hooks.ColumnSection ? hooks.ColumnSection(*column) : nullptr;
      PutMainText(section != nullptr && hooks.SectionName ? hooks.SectionName(*section) : std::string());
      return 0;
    }
    return -1;
  });
  main.SetHandler(wmGetSectionWidth, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TAbstractStlBeam* stl = SteelDesignOf(w);
    // The width needs a design, a chosen section and the hook; if any is missing the answer is 0.
    if (stl == nullptr || stl->ThisStl == nullptr || !DesignDataHooks().SectionWidth) return 0;
    return PackSingle(DesignDataHooks().SectionWidth(*stl->ThisStl));
  });
  // main is captured by reference for ItemApplied, so it must outlive this handler.
  main.SetHandler(wmSetSection, [&main](TMsgParam w, TMsgParam l) {
    SetSection(main, w, l);
    return TMsgResult{0};
  });
  main.SetHandler(wmSetSectionCount, [](TMsgParam w, TMsgParam l) {
    // A count the design data cannot hold is refused.
    if (TAbstractStlBeam* stl = SteelDesignOf(w); stl != nullptr && l >= 0 && l <= 0xFFFF)
      stl->Data->Multi = static_cast<int>(l);
    return TMsgResult{0};
  });
  main.SetHandler(wmGetColumnData, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* column = ItemOfKind(w, Stanch);
    return column != nullptr && DesignDataHooks().ItemData ? txp::ToParam(DesignDataHooks().ItemData(*column)) : 0;
  });
  main.SetHandler(wmGetColumnStressRatio, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* column = ItemOfKind(w, Stanch);
    // -1, not 0, marks a missing column or hook here.
    if (column == nullptr || !DesignDataHooks().ColumnStressRatio) return -1;
    return PackSingle(DesignDataHooks().ColumnStressRatio(*column));
  });
}

void InstallTimberDataMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmListTimberGrades, [](TMsgParam, TMsgParam l) {
    // lParam is the caller's list; a null one is ignored.
    if (auto* list = txp::FromParam<std::vector<std::string>>(l)) ListTimberSpecies(*list);
    return TMsgResult{0};
  });
  main.SetHandler(wmGetTimberE, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    const auto& hook = DesignDataHooks().TimberE;
    // Both parameters must fit an int before they reach the hook; out of range, or with no hook,
    // the answer is 0.
    if (!hook || w < INT32_MIN || w > INT32_MAX || l < INT32_MIN || l > INT32_MAX) return 0;
    return hook(static_cast<int>(w), static_cast<int>(l));
  });
  main.SetHandler(wmGetTimBearings, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    if (tim == nullptr) return 0;
    RedoBearings(*tim);
    return txp::ToParam(tim->Bearings);
  });
  main.SetHandler(wmGetTimData, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    return tim != nullptr ? txp::ToParam(tim->Data.get()) : 0;
  });
  main.SetHandler(wmGetTimPComp, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    return tim != nullptr ? PackSingle(tim->PComp()) : 0;
  });
  main.SetHandler(wmAskTimPCompLine, [](TMsgParam w, TMsgParam) {
    TBaseTimBeam* tim = TimberDesignOf(w);
    PutMainText(tim != nullptr ? tim->PCompLine() : std::string());
    return TMsgResult{0};
  });
  main.SetHandler(wmAskTimSectionName, [](TMsgParam w, TMsgParam) {
    if (TBaseTimBeam* tim = TimberDesignOf(w)) PutMainText(tim->Name());
    return TMsgResult{0};
  });
  main.SetHandler(wmGetTimSpecies, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    return tim != nullptr ? txp::ToParam(tim->Gr) : 0;
  });
  main.SetHandler(wmGetTimNetWidth, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    return tim != nullptr ? PackSingle(tim->NetWidth()) : 0;
  });
  main.SetHandler(wmGetTimOAWidth, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseTimBeam* tim = TimberDesignOf(w);
    return tim != nullptr ? PackSingle(tim->OAWidth()) : 0;
  });
  main.SetHandler(wmGetPostData, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* post = ItemOfKind(w, TPost);
    return post != nullptr && DesignDataHooks().ItemData ? txp::ToParam(DesignDataHooks().ItemData(*post)) : 0;
  });
}

void InstallPageDataMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmGetColumnJPEG, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseItem* item = ColumnOrPost(w);
    if (item == nullptr) return 0;
    // lParam packs the picture's width and height; release hands the picture's ownership to the
    // caller through the result.
    return txp::ToParam(item->JPEG(1, TBMPRect{static_cast<std::uint16_t>(txp::SizeWidth(l)),
                                               static_cast<std::uint16_t>(txp::SizeHeight(l))})
                            .release());
  });
  main.SetHandler(wmGetOLEJPEG, [](TMsgParam w, TMsgParam l) -> TMsgResult {
    TBaseItem* item = ItemOfKind(w, OLE);
    if (item == nullptr) return 0;
    return txp::ToParam(item->JPEG(1, TBMPRect{static_cast<std::uint16_t>(txp::SizeWidth(l)),
                                               static_cast<std::uint16_t>(txp::SizeHeight(l))})
                            .release());
  });
  main.SetHandler(wmGetTextPageLines, [](TMsgParam w, TMsgParam) -> TMsgResult {
    TBaseItem* item = ItemNumbered(w);
    if (item == nullptr || (item->What() != UTP && item->What() != PTP)) return 0;
    // Only the two text-page kinds answer; the lines go out as a non-const pointer through the
    // result.
    return txp::ToParam(const_cast<TLines*>(item->ViewText()));
  });
  main.SetHandler(wmSaveTextPage, [](TMsgParam, TMsgParam) {
    // Text pages save their own files once they are built; the project is marked unsaved
    // in every case.
    MainWindowOps().SetPrjNotSaved(true);
    return TMsgResult{0};
  });
}
