#pragma once
// The main window's shared operations over its MDI area, its project-manager panel and its
// frame, installed as MainWindowOps() while the main window lives; and the window and
// frame messages that need the window system (sizes, fonts, finding windows by tag,
// expanding, copying a sheet's text, the project-manager panel).
#include <QObject>
#include <QPointer>

#include "shell/MainWindowOps.h"

class QMdiArea;
class QMdiSubWindow;
class TMainWin;

// What an MDI child shows: a sheet window's or HTML page window's content, vcOLE for an
// object page, the diagram kinds for the diagram windows; vcUnknown for none or another.
TViewerContent WindowContent(QMdiSubWindow* sub);
// The kind of an MDI child (None for no window).
TChildKind WindowKind(QMdiSubWindow* sub);

class MdiMainWindowOps : public QObject, public IMainWindowOps {
 public:
  // Installs itself; a child of the main window, so it goes with it.
  explicit MdiMainWindowOps(TMainWin& main);
  ~MdiMainWindowOps() override;

  void ReleaseViewers() override;
  void CloseWindowsWithTag(int winNo) override;
  TViewHandle FindPrjManager() const override;
  void UpdatePrjManager() override;
  void PostToPrjManager(unsigned msg, std::intptr_t wParam = 0) override;
  TViewerContent ActiveContent() const override;
  void LinkTextPage() override;
  void ConvertTextPage() override;
  void SaveTextPageAs() override;
  void ReloadTextPage() override;
  void RefreshViewers() override;

  TBaseItem* ItemOnDisplay() const override;
  TRect ItemAreaRect() const override;
  bool ExpandMode() const override { return expand_; }
  void SetExpandMode(bool on) override { expand_ = on; }
  bool ChangingForm() const override;
  void SetPrjNotSaved(bool value) override;
  void ActiveFormChanged() override;

  TChildKind ActiveChildKind() const override;
  int ActiveChildTag() const override;
  std::string ActiveChildCaption() const override;
  TBaseItem* ActiveSheetObject() const override;
  void MarkActiveSheetUpdated() override;
  void RestoreActiveChildIfMinimised() override;
  void FocusActiveChild() override;
  bool RestoreActiveChildFromMaximised() override;
  void MaximiseActiveChild() override;
  std::string ActiveSheetSourceText() const override;
  std::vector<int> ChildTags() const override;
  void ActivateChild(int position) override;
  void SetClipboardText(const std::string& text) override;

 private:
  QMdiSubWindow* Active() const;
  bool Alive() const;
  TMainWin& main_;
  QPointer<QMdiArea> mdi_;
  bool expand_ = false;
};

// Installs the window and frame messages on the main window's channel.
void InstallFrameMessages(TMainWin& main);
