#pragma once
// The item factory: every item kind is made by a creator function that its subsystem
// registers at start-up (the beam for the four beam kinds, the steel column, the timber
// post, the text pages, the OLE page). The core never names those classes.
#include <functional>
#include <memory>
#include <string>

#include "core/model/BaseItem.h"
#include "core/model/Enums.h"

// Makes one item of a kind: (kind, item number, window number, close option).
using TItemCreator = std::function<std::unique_ptr<TBaseItem>(TItemTypes, int, int, TWinOps)>;

// Registers (or replaces) the creator of a kind.
void RegisterItemKind(TItemTypes kind, TItemCreator creator);
void UnregisterItemKind(TItemTypes kind);
bool ItemKindRegistered(TItemTypes kind);
// Every registration dropped (for tests).
void ClearItemKinds();

// The close option a kind's item is created with (woUnknown for a kind with no item).
TWinOps WinCloseOpOfKind(TItemTypes kind);
// Whether a kind is one of those the factory makes items of.
bool IsItemKind(TItemTypes kind);
// A readable name of a kind for messages ("StlBeam", ...).
std::string ItemKindName(TItemTypes kind);

// The counters of the open project: the last item number (0 when empty) and the last
// window number (100 when empty, so the first item gets 110).
int NextItemNo();
int NextWinNo();
int ItemNoCounter();
void SetItemNoCounter(int value);
void ResetItemCounters();

// The factory: an item of kind Wht with the next item number (when numbered, else 0) and
// the next window number, or nullptr for a kind without an item (the item-number counter
// then steps back). A kind with no registered creator is reported. The main window is told
// that the project changed and the print-project list is refreshed.
std::unique_ptr<TBaseItem> NewItem(TItemTypes Wht, bool numbered = true);
// An item of kind with the item number id and window number winNo given (the counters are
// left alone, nobody is told), or nullptr for a kind with no registered creator.
std::unique_ptr<TBaseItem> MakeNumberedItem(TItemTypes kind, int id, int winNo);
