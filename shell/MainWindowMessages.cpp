/*
 * Fills the main channel with its handlers by calling each installer in turn. It then links item
 * renumbering to the editor registry and answers wmConvertTextPage itself through the installed
 * main-window operations. RunViewerMenuCode maps a sheet window's menu code to a viewer command
 * and handles it in one of three ways: it sends a message on the same channel, calls a main-window
 * operation directly, or adds a line to the queue.
 */
#include "shell/MainWindowMessages.h"

#include "core/items/ItemListHooks.h"
#include "core/queue/LineQueue.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/EditorRegistry.h"
#include "platform/channel/MessageIds.h"
#include "shell/ItemDataAnswers.h"
#include "shell/ItemDataMessages.h"
#include "shell/ItemDisplayMessages.h"
#include "shell/ItemFromLines.h"
#include "shell/ItemListMessages.h"
#include "shell/MainWindowOps.h"
#include "shell/MoveItems.h"
#include "shell/WindowMessages.h"
#include "shell/WindowOrder.h"

void InstallMainWindowMessages(txp::MessageDispatcher& main, std::function<void()> processPastedLines) {
  InstallItemDataAnswers(main);
  InstallItemDisplayMessages(main);
  // processPastedLines is moved into the item-list installer and is not used after this.
  InstallItemListMessages(main, std::move(processPastedLines));
  InstallMoveItemMessages(main);
  InstallWindowOrderMessages(main);
  InstallWindowMessages(main);
  InstallBeamDataMessages(main);
  InstallSheetShowMessages(main);
  InstallSteelDataMessages(main);
  InstallTimberDataMessages(main);
  InstallPageDataMessages(main);
  // An open editor follows its item when the items are renumbered under it.
  ItemListHooks().ItemsRenumbered = [](const TRenumbering& moved) { EditorRegistry().FollowRenumbering(moved); };
  // Cancelled work over the items puts them back made from their lines.
  InstallItemFromLines();
  // The handler answers 0 whatever ConvertTextPage does; with nothing installed the do-nothing
  // operations make the message a no-op.
  main.SetHandler(wmConvertTextPage, [](txp::TMsgParam, txp::TMsgParam) {
    MainWindowOps().ConvertTextPage();
    return txp::TMsgResult{0};
  });
}

void RunViewerMenuCode(txp::MessageDispatcher& main, std::intptr_t code, std::intptr_t lParam) {
  IMainWindowOps& ops = MainWindowOps();
  switch (ViewerCommandOf(code)) {
    case TViewerCommand::ConvertTextPage:
      // wParam is 0 and the window number goes on unchanged as lParam.
      main.Send(wmConvertTextPage, 0, lParam);
      break;
    case TViewerCommand::CopyViewerText:
      main.Send(wmCopyViewerText, 0, lParam);
      break;
    case TViewerCommand::Edit:
      main.Send(wmEditActiveItem, 0, lParam);
      break;
    case TViewerCommand::LinkTextPage:
      // The link, reload and save-as commands call the operations directly instead of going
      // through a message.
      ops.LinkTextPage();
      break;
    case TViewerCommand::ReloadTextPage:
      ops.ReloadTextPage();
      break;
    case TViewerCommand::SaveTextPageAs:
      ops.SaveTextPageAs();
      break;
    case TViewerCommand::ShowPrjManager:
      main.Send(wmShowPrjManager, 0, lParam);
      break;
    case TViewerCommand::TileAll:
      // Tile All is queued as the line "$t", so it runs when the queue's lines are taken, not
      // during this call.
      QueueAdd("$t");
      break;
    case TViewerCommand::ShowStlAnalysis:
    case TViewerCommand::ShowSteelSummary:
    case TViewerCommand::ShowTimAnalysis:
    case TViewerCommand::ShowTimberDetails:
    case TViewerCommand::ShowTimberSummary:
    case TViewerCommand::SteelCheck:
      // The menu code itself is sent as the message id, so for these six commands the code must
      // equal the message that answers them.
      main.Send(static_cast<TMessageId>(code), 0, lParam);
      break;
    // The other codes are the sheet commands of the window system.
    default:
      break;
  }
}
