/*
 * Orders the main window's MDI children for the Next and Previous window messages and reports the
 * active child's tag. NextWindowPosition works on a plain list of tags, and the installed handlers
 * feed it the live tags from MainWindowOps.
 */
#include "shell/WindowOrder.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "platform/channel/MessageDispatcher.h"
#include "shell/MainWindowOps.h"

int NextWindowPosition(const std::vector<int>& tags, int current, bool forward) {
  const int count = static_cast<int>(tags.size());
  if (count == 0) return -1;
  std::vector<int> order(tags.size());
  std::iota(order.begin(), order.end(), 0);
  // Children sharing a window number keep their MDI-child order.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return std::abs(static_cast<long>(tags[static_cast<std::size_t>(a)])) <
           std::abs(static_cast<long>(tags[static_cast<std::size_t>(b)]));
  });
  // The child stepped from is the first one in sorted order whose number matches. Example: tags
  // {3, -1, 2} and current 1 give the order {1, 2, 0} and pos 0, and forward returns order[1], the
  // child tagged 2.
  int pos = -1;
  for (int i = 0; i < count; ++i)
    if (std::abs(static_cast<long>(tags[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])])) ==
        std::abs(static_cast<long>(current))) {
      pos = i;
      break;
    }
  const int to = forward ? (pos + 1) % count : (pos + count - 1) % count;
  return order[static_cast<std::size_t>(to)];
}

void InstallWindowOrderMessages(txp::MessageDispatcher& main) {
  // A wParam of 1 steps forward and any other value steps back; lParam carries the current tag,
  // and with no children nothing is activated.
  main.SetHandler(wmNextWindow, [](txp::TMsgParam w, txp::TMsgParam l) {
    IMainWindowOps& ops = MainWindowOps();
    const int to = NextWindowPosition(ops.ChildTags(), static_cast<int>(l), w == 1);
    if (to >= 0) ops.ActivateChild(to);
    return txp::TMsgResult{0};
  });
  main.SetHandler(wmActiveWindowTag, [](txp::TMsgParam, txp::TMsgParam) -> txp::TMsgResult {
    return MainWindowOps().ActiveChildTag();
  });
}
