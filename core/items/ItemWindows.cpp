/*
 * Records which of an item's tagged windows are open and reopens them from that record. The record
 * is a bit mask in which bit k stands for window tag WinNo + k. ShowItemWindows passes each set
 * bit to ShowItemWindow, which calls the item's own display method for that offset.
 */
#include "core/items/ItemWindows.h"

#include "core/ViewHost.h"
#include "core/model/AbstractBeam.h"
#include "core/model/BaseCalcItem.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/WindowTags.h"

unsigned OpenItemWindows(const TBaseItem& item) {
  unsigned open = 0;
  for (int offset = 0; offset < txp::TagsPerItem; ++offset)
    if (SendToMain(wmFindWindowWithTag, 0, item.WinNo + offset) != 0) open |= 1u << offset;
  return open;
}

void ShowItemWindow(TBaseItem& item, int offset) {
  using namespace txp;
  if (offset == wtLoadsSheet) {
    item.Disp(false);
    return;
  }
  // A beam's design sheets, analyses and diagrams are windows of their own.
  auto* calc = dynamic_cast<TBaseCalcItem*>(&item);
  // Sheets need a calculation item, and analyses and diagrams need a beam; for any other item
  // those offsets show nothing.
  auto* beam = dynamic_cast<TAbstractBeam*>(&item);
  switch (offset) {
    case wtSteelSheet:
      if (calc != nullptr) calc->StlDisp(doDefault);
      break;
    case wtTimberSheet:
      if (calc != nullptr) calc->TimDisp(doDefault);
      break;
    case wtSteelAnalysis:
      if (beam != nullptr) beam->ShowStlAnalysis();
      break;
    case wtTimberAnalysis:
      if (beam != nullptr) beam->ShowTimAnalysis();
      break;
    case wtLoadDiagram:
    case wtBMSFDiagram:
      if (beam != nullptr) ViewHost().ShowDiagram(item.Id(), item.WinNo + offset, offset == wtLoadDiagram);
      break;
    default:
      break;
  }
}

void ShowItemWindows(TBaseItem& item, unsigned offsets) {
  for (int offset = 0; offset < txp::TagsPerItem; ++offset)
    if ((offsets & (1u << offset)) != 0) ShowItemWindow(item, offset);
}
