#pragma once
// The main window's handling of the messages by which items, editors, dialogs and the item
// list say that the project changed (or was saved): the unsaved mark follows them, so that
// opening another project or closing the program asks before a change is lost.
namespace txp {
class MessageDispatcher;
}
class IShellHost;

// Installs wmProjectChanged (the project is marked unsaved) and wmProjectSaved (the mark is
// cleared) on the channel; both answer 0.
void InstallProjectStateMessages(txp::MessageDispatcher& main, IShellHost& host);
