// The main window's messages that need the window system: growing the frame, expanding
// the active child, restoring it, finding and showing a window by its number, copying a
// sheet window's text and rebuilding the project-manager panel.
#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <cstdlib>

#include "core/UserMessages.h"
#include "core/items/ItemList.h"
#include "core/model/AbstractBeam.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageDispatcher.h"
#include "shell/MainWindowMessages.h"
#include "shell/WindowMessages.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/MdiMainWindowOps.h"
#include "shell/gui/MdiViewHost.h"
#include "shell/gui/ViewerOfWindow.h"
#include "shell/gui/SplashScreen.h"
#include "sheets/gui/Viewer.h"
#include "timber/TimberBeam.h"

namespace {

using txp::TMsgParam;
using txp::TMsgResult;

bool IsSheetOrHtml(QMdiSubWindow* sub) {
  return ViewerOf(sub) != nullptr || sub->property("txKind").toString() == QStringLiteral("Html");
}

void CopyViewerText() {
  IMainWindowOps& ops = MainWindowOps();
  if (ops.ActiveChildKind() != TChildKind::Sheet) return;
  std::string text;
  if (TBaseItem* obj = ops.ActiveSheetObject()) {
    // A flitch beam's sheet copies the lines of the beam it belongs to before its own.
    auto* flitch = dynamic_cast<TFlitchBeam*>(obj);
    text = ObjectCopyText(*obj, flitch != nullptr ? static_cast<const TBaseItem*>(flitch->Loads) : nullptr);
  } else {
    text = ops.ActiveSheetSourceText();
  }
  ops.SetClipboardText(text);
  FlashNotice("Text copied to clipboard", "", 0);
}

}  // namespace

void InstallFrameMessages(TMainWin& main) {
  auto* ops = new MdiMainWindowOps(main);
  txp::MessageDispatcher& channel = *MainWindow();
  QMdiArea* mdi = main.MdiArea();
  channel.SetHandler(wmGrowMainHeight, [&main](TMsgParam w, TMsgParam) {
    if (w > -10000 && w < 10000) main.resize(main.width(), main.height() + static_cast<int>(w));
    return TMsgResult{0};
  });
  channel.SetHandler(wmExpandMode, [ops, mdi](TMsgParam w, TMsgParam) {
    QMdiSubWindow* sub = mdi->activeSubWindow();
    TViewer* v = ViewerOf(sub);
    if (w == 1) {
      if (sub != nullptr && (v != nullptr || ops->ActiveChildKind() == TChildKind::OlePage)) {
        const TRect r = ops->ItemAreaRect();
        sub->showNormal();
        sub->setGeometry(r.Left, r.Top, r.Width(), r.Height());
      }
    } else if (v != nullptr) {
      if (TBaseItem* item = ops->ItemOnDisplay()) {
        const TRect r = item->WinRect();
        if (r.Width() > 0 && r.Height() > 0) sub->setGeometry(r.Left, r.Top, r.Width(), r.Height());
      }
    }
    ops->SetExpandMode(w == 1);
    return TMsgResult{0};
  });
  channel.SetHandler(wmRestoreActiveChild, [mdi](TMsgParam, TMsgParam) {
    if (QMdiSubWindow* sub = mdi->activeSubWindow(); sub != nullptr && sub->isMaximized()) sub->showNormal();
    return TMsgResult{0};
  });
  channel.SetHandler(wmShowWindowWithTag, [mdi](TMsgParam, TMsgParam l) -> TMsgResult {
    const auto children = mdi->subWindowList();
    for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) {
      QMdiSubWindow* sub = children[i];
      if (std::abs(static_cast<long>(MdiViewHost::TagOf(sub))) != std::abs(static_cast<long>(l))) continue;
      if (!IsSheetOrHtml(sub)) return 0;
      sub->show();
      mdi->setActiveSubWindow(sub);
      sub->setFocus();
      return MdiViewHost::HandleOf(sub);
    }
    return 0;
  });
  channel.SetHandler(wmCloseWindowsWithTag, [ops](TMsgParam, TMsgParam l) -> TMsgResult {
    ops->CloseWindowsWithTag(static_cast<int>(l));
    return -1;
  });
  channel.SetHandler(wmCopyViewerText, [](TMsgParam, TMsgParam) {
    CopyViewerText();
    return TMsgResult{0};
  });
  channel.SetHandler(wmCloseSplash, [](TMsgParam, TMsgParam) {
    // The splash frees itself as it closes.
    if (SplashScreen* splash = TheSplash()) splash->close();
    return TMsgResult{0};
  });
  channel.SetHandler(wmRebuildPrjMgrSplitter, [&main](TMsgParam, TMsgParam) {
    // The project-manager panel is a dock with its own splitter: it is shown again beside
    // the item area with the status bar at the bottom.
    main.statusBar()->setVisible(true);
    if (QDockWidget* dock = main.PrjMgrDock()) {
      main.addDockWidget(Qt::LeftDockWidgetArea, dock);
      dock->setVisible(true);
    }
    return TMsgResult{0};
  });
}
