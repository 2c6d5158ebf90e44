#pragma once
// The project-file catalogue window (window number 16): the catalogue page over the whole
// window below a tool panel with a find edit and the Find next, Find previous, Print, Save
// and Copy buttons; its links open a project file or build the catalogue again. Also the
// "Catalogue Disk Files" options dialog and the catalogue command.
#include <QDialog>
#include <QTextBrowser>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QMdiArea;
class QPushButton;

inline constexpr int kCatalogueWindowTag = 16;

// The page view: a click on a link reports the link's target as written in the page.
class TCatalogueBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  explicit TCatalogueBrowser(QWidget* parent = nullptr);

 signals:
  void LinkChosen(const QString& target);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

class TCatViewer : public QWidget {
  Q_OBJECT
 public:
  explicit TCatViewer(QWidget* parent = nullptr);

  // Shows the page (its lines of HTML) and keeps them as the page source.
  void SetPage(const std::vector<std::string>& lines);
  const std::vector<std::string>& PageLines() const { return lines_; }

  // Searches the find edit's text, not minding case; true when found.
  bool FindNext(bool backwards);
  // Writes the page source to fileName; tells the user the outcome; true when written.
  bool SaveTo(const std::string& fileName);
  // The save dialog, then SaveTo.
  void SaveAs();
  // The whole page to the clipboard (the selection is cleared afterwards).
  void CopyAll();
  // Queues the internal command that follows a link.
  static void FollowLink(const std::string& target);

  // The save dialog's question, replaceable for tests: folder, filter, proposed name; the
  // chosen name or ''.
  std::function<std::string(const std::string&, const std::string&, const std::string&)> AskSaveName;

  TCatalogueBrowser* Browser() const { return browser_; }
  QLineEdit* FindEdit() const { return edFind_; }

 private:
  void ShowMenu(const QPoint& at);

  std::vector<std::string> lines_;
  TCatalogueBrowser* browser_ = nullptr;
  QLineEdit* edFind_ = nullptr;
};

// The "Catalogue Disk Files" dialog.
class TCatalogueDlg : public QDialog {
  Q_OBJECT
 public:
  TCatalogueDlg(const std::string& mask, const std::string& search, QWidget* parent = nullptr);
  QLineEdit* MaskEdit() const { return edMask_; }
  QLineEdit* SearchEdit() const { return edSearch_; }

 private:
  QLineEdit* edMask_ = nullptr;
  QLineEdit* edSearch_ = nullptr;
};

// Runs the options dialog over the mask and search text; on OK writes both back. Returns
// the dialog's result (QDialog::Accepted or Rejected).
int AskCatalogueOptions(std::string& mask, std::string& search);

// The catalogue command: closes the old catalogue window, sets the mask when it is empty
// (folder + "*." + ext), opens the window in the MDI area showing "Please wait", builds the
// catalogue (asking for the options first when ask is set) and shows it.
TCatViewer* RunCatalogue(QMdiArea* area, std::string& mask, const std::string& folder, const std::string& ext,
                         bool ask);
