#include "shell/ProjectStateMessages.h"

#include "core/items/ItemListHooks.h"
#include "core/queue/ProjectReading.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/ShellHost.h"

void InstallProjectStateMessages(txp::MessageDispatcher& main, IShellHost& host) {
  main.SetHandler(wmProjectChanged, [&host](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    // Items made and worked out while a project is read change nothing the file holds.
    if (ProjectBeingRead()) return 0;
    host.SetPrjNotSaved(true);
    return 0;
  });
  // Work put back after a Cancel gives the project the mark it had before.
  ItemListHooks().ProjectNotSaved = [&host] { return host.PrjNotSaved(); };
  ItemListHooks().SetProjectNotSaved = [&host](bool notSaved) { host.SetPrjNotSaved(notSaved); };
  main.SetHandler(wmProjectSaved, [&host](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    host.SetPrjNotSaved(false);
    return 0;
  });
}
