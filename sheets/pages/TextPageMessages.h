#pragma once
// The main window's answers about text pages: whether a page joins its lines into
// paragraphs (wmGetLinkLines, wmSetLinkLines) and saving a page's text to its file
// (wmSaveTextPage), each for the item number in wParam.
namespace txp {
class MessageDispatcher;
}

void InstallTextPageMessages(txp::MessageDispatcher& main);
