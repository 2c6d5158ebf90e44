/*
 * Builds the project's XML export document and writes it to a file. BuildProjectXml renumbers the
 * list, then adds the document comment, a FILE element naming the producer, date, time and author,
 * a PROJECT element holding the project's settings, and one ITEM_n element per item, into which
 * the item writes its own attributes. XMLSaveTo builds the document, saves it, reports a failure
 * or any characters written as "?", and then saves the OLE items when there are any.
 */
#include "core/project/XmlExport.h"

#include <exception>

#include "core/Progress.h"
#include "core/UserMessages.h"
#include "core/dates/DateTexts.h"
#include "core/items/ItemList.h"
#include "core/model/DesignData.h"
#include "core/project/ARXml.h"
#include "core/project/ProjectContext.h"
#include "core/text/TextHelpers.h"

namespace {

// Flags are written as "Y" or "N".
const char* YesNo(bool b) { return b ? "Y" : "N"; }

// Option 1 gives "Flag" and 2 gives "Ignore"; any other value, 0 or out of range, gives "Use".
const char* AdvanceText(int option) {
  switch (option) {
    case 1: return "Flag";
    case 2: return "Ignore";
    default: return "Use";
  }
}

}  // namespace

void BuildProjectXml(TItemList& list, TARXML& doc) {
  list.Renumber();
  TXmlNode root = doc.Root("POLVANE");
  doc.AddComment(XmlExportComment);
  const std::string initials = UserInitials();
  const std::string today = TodayStr();

  TXmlNode file = root.AddChild("FILE");
  file.AddAttribute("Producer", "Torvex " + VersionText + " structural member design");
  file.AddAttribute("ProgramCode", "TX456");
  file.AddAttribute("Originator", "TX" + VersionText);
  file.AddAttribute("FileDate", today);
  file.AddAttribute("FileTime", TimeAmPmCompact());
  file.AddAttribute("Author", initials);

  TXmlNode project = root.AddChild("PROJECT");
  project.AddAttribute("Count", list.Count());
  // The start text is set once: the first export of a project without one records today and the
  // initials, and later saves keep that value.
  if (ProjectStartedText.empty()) ProjectStartedText = today + " by " + initials;
  project.AddAttribute("Started", ProjectStartedText);
  project.AddAttribute("LastSaved", today + " by " + initials);
  // Captions and fields 1 to 4 are read from Field[0] to Field[3].
  for (int n = 1; n <= 4; ++n) {
    project.AddAttribute("FieldDesc" + std::to_string(n), PrjFieldCaption(n));
    project.AddAttribute("Field" + std::to_string(n), ProjectInfo.Field[static_cast<std::size_t>(n - 1)]);
  }
  project.AddAttribute("PrintCopies", PrintCopiesMask());
  project.AddAttribute("PrtPrjIncSumm", YesNo(ProjectInfo.PrtPrjIncSummary));
  project.AddAttribute("SummIncNotes", YesNo(ProjectInfo.SummaryNotes));
  project.AddAttribute("NewBeamAutoOW", YesNo(ProjectInfo.NewBeamAutoOW));
  project.AddAttribute("LogPgNums", "N");
  project.AddAttribute("AdvanceSteel", AdvanceText(AdvanceSectionOption()));

  const int count = list.Count();
  // an item a step: a large project's export lets the window paint as it goes
  TProgressSteps steps("Exporting the project's items", count, false);
  for (int i = 0; i < count; ++i) {
    steps.Next();
    TBaseItem* item = list.ItemAt(i);
    FlashNotice("Saving item " + std::to_string(i + 1) + "/" + std::to_string(count), "");
    // Element names come from the item's position: index 2 becomes ITEM_3.
    TXmlNode element = root.AddChild("ITEM_" + std::to_string(i + 1));
    element.AddAttribute("UniqueID", item->UniqueId());
    item->AddXMLSaveLines(element);
  }
}

bool TItemList::XMLSaveTo(const std::string& fn) {
  FlashNotice("Saving current project as a ", "Polvane file - Please wait");
  std::string error;
  std::size_t unmappable = 0;
  bool written = false;
  try {
    TARXML doc;
    BuildProjectXml(*this, doc);
    FlashNotice("Writing to disk: please wait", "");
    // SaveToFile reports through error and unmappable. An exception from building or saving leaves
    // written false and puts its message in error.
    written = doc.SaveToFile(fn, &error, &unmappable);
  } catch (const std::exception& e) {
    error = e.what();
  }
  if (!written) {
    WarningBox("File error", "An error occurred when trying to create the file shown below. Error: " + error,
               "File: " + fn);
    return false;
  }
  // A save with unmappable characters still succeeds; the warning only gives their count.
  if (unmappable > 0)
    WarningBox("File saved", std::to_string(unmappable) + " character" + PluralS(static_cast<int>(unmappable)) +
                                 " with no Windows-1252 form written as \"?\"",
               "File: " + fn);
  // OLE data is written only after the XML file has been written.
  if (OLEItemCount() > 0) {
    FlashNotice("Writing OLE data to disk: please wait", "");
    SaveOLEItems();
  }
  return true;
}
