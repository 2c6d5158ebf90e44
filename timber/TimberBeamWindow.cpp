// TFlitchBeam: the timber sheet window, shown through the view host.
#include <utility>

#include "core/ViewHost.h"
#include "core/model/AbstractBeam.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "sheets/SheetMarkup.h"
#include "timber/TimberBeam.h"

void TFlitchBeam::Disp(bool BTF) {
  if (Loads != nullptr && Loads->NotAnalysed())
    AutoSelect();  // says so, with no size tried
  else if (Loads == nullptr || Loads->Span() + Loads->R2CantLen() == 0)
    EditMessage();
  else if (Edited())
    AutoSelect();
  // The sheet: the detailed or the summary lines under the beam's own lines, and the flag
  // message first when a check is flagged.
  TLines lines = Data->ShowDetails ? PrintLines : DispLines;
  if (Loads != nullptr) lines.insert(lines.begin(), Loads->DispLines.begin(), Loads->DispLines.end());
  const std::string use = "Use " + Name();
  const std::string hint = NoteLineDisplay(std::string_view(
      Loads == nullptr ? DesignHint(use, Data->FlagIf, "")
                       : DesignHint(Loads->DesignHintHead() + "\r" + use, Data->FlagIf, Loads->PrjMgrLine())));
  ShowDesignSheet(std::move(lines), Data->FlagIf, BTF, woTimBm, Data->ShowDetails, 4, hint);
}
