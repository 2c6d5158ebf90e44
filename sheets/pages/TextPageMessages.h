#pragma once
// The main window's answers about text pages: whether a page joins its lines into
// paragraphs (wmGetLinkLines, wmSetLinkLines) and saving a page's text to its file
// (wmSaveTextPage), each for the item number in wParam.
#include <cstdint>

// wmSaveTextPage's lParam when the editor gave up an edit the page's file did not take: the
// page reads its file again, so that its window shows what will be printed and kept.
inline constexpr std::intptr_t kTextPageReadFileAgain = 1;

namespace txp {
class MessageDispatcher;
}

void InstallTextPageMessages(txp::MessageDispatcher& main);
