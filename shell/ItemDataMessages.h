#pragma once
// The main window's answers to the messages by which editors, diagram windows, bearings
// and text pages read and change one item's design data: beams (span, cantilevers, loads,
// notes, flags, moments and shears, pictures, printing), the sheets of the item on display,
// steel designs and sections, timber designs and strength classes, columns, posts and
// pages. An item number no item has, or an item of another kind, gets the no-item answer.
namespace txp {
class MessageDispatcher;
}

void InstallBeamDataMessages(txp::MessageDispatcher& main);
void InstallSheetShowMessages(txp::MessageDispatcher& main);
void InstallSteelDataMessages(txp::MessageDispatcher& main);
void InstallTimberDataMessages(txp::MessageDispatcher& main);
void InstallPageDataMessages(txp::MessageDispatcher& main);
