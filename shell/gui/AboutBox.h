#pragma once
// The about box: the licence agreement and disclaimer, with "&Accept" and "&Quit" at the
// first start, or a single "Close" button. ShowAboutBox (StartupDialogs.h) shows it modally.
#include <QDialog>

class QPushButton;
class QTextBrowser;

class TAboutBox : public QDialog {
  Q_OBJECT
 public:
  // mainForm gives the box its width and height limits (may be nullptr).
  TAboutBox(QWidget* mainForm, bool closeOnly);

  QTextBrowser* Viewer() const { return viewer_; }
  QPushButton* AcceptButton() const { return accept_; }
  QPushButton* QuitButton() const { return quit_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FitHeight(QWidget* mainForm);

  QTextBrowser* viewer_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* quit_ = nullptr;
  QSize fitted_;
};
