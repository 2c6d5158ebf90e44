#pragma once
// The XML export of the project (".pvb"), read by the sibling product: the document
// comment, FILE and PROJECT elements and one ITEM_n element per item.
#include <string>

class TItemList;
class TARXML;

// The comment at the head of the document.
inline constexpr const char* XmlExportComment =
    "Torvex 7project exported as a Polvane-readable file. For support contact the supplier of Torvex 7";

// Builds the whole export document of the list (the list is renumbered first).
void BuildProjectXml(TItemList& list, TARXML& doc);
