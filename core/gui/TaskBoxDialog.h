#pragma once
// The task box: title, icon, a bold heading, the message, a detail line, the "More"
// expander and a row of buttons that end the box with their modal result. A "Help" button
// (when the box has a help context) opens the help topic and leaves the box open.
// Message dialogs use the same window with their own title and icon.
#include <QDialog>
#include <QString>
#include <functional>
#include <map>

#include "core/UserMessages.h"

class QLabel;
class QPushButton;
class QToolButton;

enum class TBoxIcon { None, Warning, Question, Information, Error };

struct TaskBoxContent {
  QString title = TaskBoxTitle;
  QString instruction;
  QString content;
  QString footer;
  QString expanded;
  int helpContext = 0;
  TBoxIcon icon = TBoxIcon::Warning;
  TCommonButtons buttons = cbOK;
  bool trustedLinks = false;
};

TaskBoxContent ContentOf(const TaskBoxRequest& request);

class TaskBoxDialog : public QDialog {
  Q_OBJECT
 public:
  // Custom buttons are numbered from 100; Help is the first.
  static constexpr int HelpButtonId = 100;

  using LinkOpener = std::function<void(const QString& href)>;
  TaskBoxDialog(const TaskBoxContent& content, QWidget* parent, LinkOpener openLink = {});

  // The button that answers result (mrOk, mrYes ...), or nullptr.
  QPushButton* buttonFor(int result) const;
  QPushButton* helpButton() const { return help_; }
  QToolButton* moreButton() const { return more_; }
  QLabel* expandedLabel() const { return expandedLabel_; }
  QLabel* contentLabel() const { return contentLabel_; }

  // Where the box goes when shown: centred on a window, or with its bottom-right corner on
  // that window's bottom-right corner.
  enum class Placement { Centred, BottomRight };
  void placeOn(QWidget* window, Placement placement);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A box that grows as it settles (its texts laid out) stays in its place.
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* AddText(const QString& text, bool bold, bool small);
  void onLink(const QString& href);
  void Place();

  TaskBoxContent spec_;
  LinkOpener openLink_;
  std::map<int, QPushButton*> buttons_;
  QPushButton* help_ = nullptr;
  QToolButton* more_ = nullptr;
  QLabel* expandedLabel_ = nullptr;
  QLabel* contentLabel_ = nullptr;
  class QVBoxLayout* texts_ = nullptr;
  QWidget* placeOn_ = nullptr;
  Placement placement_ = Placement::Centred;
};
