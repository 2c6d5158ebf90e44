#pragma once
// The counters of the open project that its items' numbers come from, read and set whole
// so that a project put aside while another is read comes back with its own: the last
// window number (ItemNoCounter and SetItemNoCounter of core/items/ItemFactory.h do the item
// number), the unique-id counter (UniqueIdCounter of core/model/BaseItem.h reads it) and the
// serial that tells the clipboard's project (OpenProjectSerial of core/items/ItemClipboard.h).
int WinNoCounter();
void SetWinNoCounter(int value);
void SetUniqueIdCounter(int value);
void SetProjectSerial(int serial);
