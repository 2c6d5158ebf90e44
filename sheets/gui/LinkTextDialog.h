#pragma once
// The dialog that links a text page to one of the beams before it, so that the page's
// placeholders take that beam's values and, when asked, the beam's loads are printed before
// the text.
#include <QDialog>

class QCheckBox;
class QListWidget;
class QPushButton;

class TLinkTextDialog : public QDialog {
  Q_OBJECT

 public:
  // stopAt: the text page's item number; linkId: the beam linked so far (0 for none).
  TLinkTextDialog(int stopAt, int linkId, bool showLoads, QWidget* parent = nullptr);

  // Lists the beams placed before the page (asked of the main window) and selects the
  // linked one when it is still there.
  void FillBeams();
  // The link the dialog's result gives: linked is true for "Link". Link with no beam
  // selected, and "Unlink", give no link and no load lines.
  void Result(bool linked, int& link, bool& showLoads) const;

  QListWidget* List() const { return ListBox1; }
  QCheckBox* ShowLoads() const { return cbShowLoads; }
  QPushButton* LinkButton() const { return btLink; }
  QPushButton* UnlinkButton() const { return btUnlink; }

 private:
  int StopAt;
  int LinkId;
  QListWidget* ListBox1;
  QCheckBox* cbShowLoads;
  QPushButton* btHelp;
  QPushButton* btLink;
  QPushButton* btUnlink;
};

// Runs the dialog on text page pageId; link and showLoads hold the page's link before and
// the chosen one after ("Unlink" gives no link; Escape leaves them as they were).
void LinkTextToBeam(int pageId, int& link, bool& showLoads, QWidget* owner = nullptr);
