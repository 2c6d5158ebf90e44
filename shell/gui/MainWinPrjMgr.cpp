// The main window's side of the project manager and the project details dialog: the
// manager lives in the docking panel's host, messages reach it posted, and the Project
// Details command runs the details dialog.
#include <QCoreApplication>
#include <QDockWidget>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "core/project/ProjectContext.h"
#include "platform/channel/MessageIds.h"
#include "shell/ProjectDetailsCommand.h"
#include "shell/gui/MainWin.h"
#include "shell/gui/ProjectDetailsDlg.h"
#include "shell/gui/ProjectManager.h"

TProjectManager* TMainWin::PrjManager() {
  if (prjManager_ != nullptr) return prjManager_;
  auto* layout = prjMgrHost_->layout();
  if (layout == nullptr) {
    layout = new QVBoxLayout(prjMgrHost_);
    layout->setContentsMargins(0, 0, 0, 0);
  }
  prjManager_ = new TProjectManager(prjMgrHost_);
  // The panel can still be dragged down to its strip: the buttons do not hold it wide.
  prjManager_->setMinimumSize(1, 1);
  prjMgrHost_->setMinimumSize(1, 1);
  layout->addWidget(prjManager_);
  // Messages posted to the manager reach it at the next pass of the event loop. A refill
  // already on its way serves every later request made before it arrives: it reads the
  // item list as it is then.
  QPointer<TProjectManager> manager = prjManager_;
  auto refillPending = std::make_shared<bool>(false);
  SetPrjManagerReceiver([this, manager, refillPending](unsigned msg, std::intptr_t wParam) {
    if (msg == wmPrjMgrUpdate) {
      if (*refillPending) return;
      *refillPending = true;
    }
    QMetaObject::invokeMethod(
        this,
        [manager, msg, wParam, refillPending] {
          if (msg == wmPrjMgrUpdate) *refillPending = false;
          if (manager != nullptr) manager->HandleMessage(msg, wParam);
        },
        Qt::QueuedConnection);
  });
  connect(prjManager_, &TProjectManager::CloseRequested, this, [this] {
    // The panel narrows to a strip from which it can be dragged out again.
    SetPrjManagerReceiver(nullptr);
    if (prjManager_ != nullptr) prjManager_->deleteLater();
    prjManager_ = nullptr;
    resizeDocks({pnPrjMgr_}, {5}, Qt::Horizontal);
  });
  return prjManager_;
}

void TMainWin::InstallPrjMgrHandlers() {
  channel_.SetHandler(wmEditPrjDetails, [this](txp::TMsgParam, txp::TMsgParam) {
    ProjectDetails();
    return txp::TMsgResult{0};
  });
  SetPrjDetailsEditor([this](TPRJInfo& info, std::string& fileName) {
    TPrjDetailsSetting setting;
    setting.Folder = ProjectFolder();
    setting.DefaultExt = DefaultPrjExt();
    for (int i = 1; i <= 4; ++i) setting.Captions[static_cast<std::size_t>(i - 1)] = PrjFieldCaption(i);
    std::function<int(TPrjDetailsDlg&)> run = options_.PrjDetailsAnswer;
    // A scripted run without an answer cancels the dialog: nobody is there to close it.
    if (!run && (options_.AutoClose || options_.SaveDialogAnswer)) run = [](TPrjDetailsDlg&) { return 0; };
    EditPrjDetails(info, fileName, setting, run);
    if (prjManager_ != nullptr) prjManager_->UpdatePrjInfoHint();
  });
}
