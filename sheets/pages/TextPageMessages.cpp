#include "sheets/pages/TextPageMessages.h"

#include "core/items/ItemList.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "sheets/pages/TextPage.h"

namespace {

TTextPage* PageNumbered(txp::TMsgParam w) {
  if (w <= 0 || w > 0x7FFFFFFF) return nullptr;
  return dynamic_cast<TTextPage*>(ProjectItemWithId(static_cast<int>(w)));
}

}  // namespace

void InstallTextPageMessages(txp::MessageDispatcher& main) {
  main.SetHandler(wmGetLinkLines, [](txp::TMsgParam w, txp::TMsgParam) -> txp::TMsgResult {
    TTextPage* page = PageNumbered(w);
    if (page == nullptr) return -1;
    return page->LinkLines ? 1 : 0;
  });
  main.SetHandler(wmSetLinkLines, [](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    TTextPage* page = PageNumbered(w);
    if (page == nullptr) return -1;
    if (page->LinkLines != (l != 0)) {
      page->LinkLines = l != 0;
      page->SetEdited(true);
      SendToMain(wmProjectChanged);
    }
    return 0;
  });
  main.SetHandler(wmSaveTextPage, [](txp::TMsgParam w, txp::TMsgParam l) -> txp::TMsgResult {
    TTextPage* page = PageNumbered(w);
    if (l == kTextPageReadFileAgain) {
      // The edit was given up: a user text page takes what its file holds now (another
      // program's change the user would not write over among it).
      if (page == nullptr || page->What() != UTP || page->SourceFile.empty()) return 0;
      page->ReadTextFile(page->SourceFile);
      SendToMain(wmRedisplayItem, w, 0);
      return 0;
    }
    // A user text page writes its file; the project holds a project text page's lines.
    // 1 when the file could not be written (the user has been told why), so that the
    // editor keeps the edit pending rather than dropping it.
    const bool failed = page != nullptr && page->What() == UTP && !page->SourceFile.empty() && !page->SaveText();
    if (page != nullptr) page->SetEdited(true);
    SendToMain(wmProjectChanged);
    return failed ? 1 : 0;
  });
}
