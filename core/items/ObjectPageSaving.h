#pragma once
// How a project save stores the objects of its object pages (TItemList::SaveTo).
#include <string>

// The project file TItemList::SaveTo is writing, while it runs ("" otherwise): the object
// pages store their objects in the data file beside it, which is not the one beside the
// file the project was read from when the project is saved under a new name.
const std::string& ProjectFileBeingSaved();
// Every OLE page item stores its object; false when one could not be stored (the page has
// told the user why).
bool StoreOLEItems();
