#pragma once
// The toolbar-caption fitting on a Qt toolbar: the main window names the buttons that have
// short and long captions, and runs Fit after it was moved or resized and at the idle
// pass while RefitToolbarCaptions is set.
//
//   TToolbarFitting fitting(toolbar, statusBar());
//   fitting.SetButton(TFitButton::PrintProject, acPrintProject);
//   ...
//   fitting.Fit();
#include <QPointer>
#include <map>

#include "shell/ToolbarCaptionFit.h"

class QAction;
class QStatusBar;
class QToolBar;

class TToolbarFitting : public IToolbarFitHost {
 public:
  explicit TToolbarFitting(QToolBar* bar, QStatusBar* status = nullptr);
  void SetButton(TFitButton button, QAction* action);
  // Fits the captions (FitToolbarCaptions).
  void Fit();

  // The toolbar's client width less the width its buttons and separators take.
  int Spare() override;
  void SetCaption(TFitButton button, const std::string& caption) override;
  int TextWidth(const std::string& text) override;
  int FontSize() const override;
  void SetFontSize(int points) override;
  void FitStatusHint() override;

 private:
  QPointer<QToolBar> bar_;
  QPointer<QStatusBar> status_;
  std::map<TFitButton, QPointer<QAction>> buttons_;
};
