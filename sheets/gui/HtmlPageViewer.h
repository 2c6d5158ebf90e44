#pragma once
// The window of a text page written in HTML: the page's lines shown by Qt's rich-text
// browser (no scripts, no plug-ins). A double click asks the main window to edit the page;
// a link click goes through the safe opener. Its "Page" menu and popup expand the window to
// the item area and copy the text; closing it in the normal state keeps its place in the page.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/sheettypes/SheetTypes.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QTextBrowser;
class QUrl;
class THtmlPageDocument;

class THtmlPageViewer : public QWidget {
  Q_OBJECT
 public:
  explicit THtmlPageViewer(QWidget* parent = nullptr);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  void SetPageLines(const std::vector<std::string>& lines);
  // Shows an HTML file from disk (a page shipped with the program): its pictures and style
  // sheet come from its folder, and a link to another page of that folder opens in this
  // window; other links go through the safe opener.
  void ShowFile(const std::string& path);
  // The file shown by ShowFile ("" for a page of the project).
  const std::string& FileShown() const { return file_; }
  const std::vector<std::string>& PageLines() const { return lines_; }
  QTextBrowser* Browser() const { return browser_; }
  // The open window with the tag, or nullptr.
  static THtmlPageViewer* FindWithTag(int tag);
  QMdiSubWindow* ShowInArea(QMdiArea* area);

  // The text page shown (an item of the project), what it is, its help topic.
  void* AssocObj() const { return assocObj_; }
  void SetAssocObj(void* obj) { assocObj_ = obj; }
  TViewerContent Content() const { return content_; }
  void SetContent(TViewerContent content) { content_ = content; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }

  // Appends a popup line; a tag above 0 makes a click post wmViewerMenuCommand with the tag
  // and the window's tag; "-" is a separator.
  void AddPopupLine(const std::string& caption, int tagNo, int imageIndex);
  QMenu* PopupMenu() const { return popup_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  QMenu* PageMenu() const { return pageMenu_; }

  // A maximised window returns to normal; the window moves to 0,0 and takes the size of the
  // item area.
  void Expand();
  // Selects all, copies it to the clipboard, clears the selection (the Page menu's Copy).
  void CopyAll();
  // Writes the page's HTML to a file the user names ("Save as HTML file").
  void SaveAsHtml();
  // The window that is moved and sized: the MDI subwindow, or this one on its own.
  QWidget* Frame();

  // Opens a link target as the user's system does; tests replace it.
  static std::function<void(const QUrl&)>& UrlOpener();
  // Answers the save dialog ("" cancels); tests replace it.
  static std::function<std::string(QWidget* parent)>& HtmlSaveAsker();
  // Web and mail links open, a local file after the user agrees, nothing else.
  static void OpenLink(const QUrl& url);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Before the window closes: back to normal from maximised; in the normal state the page
  // keeps the window's place and size.
  void KeepPlace();
  // A link clicked on the page: a page beside the shown file opens here, anything else
  // through OpenLink.
  void FollowLink(const QUrl& url);

  QTextBrowser* browser_;
  THtmlPageDocument* document_ = nullptr;
  QMenuBar* menuBar_;
  QMenu* pageMenu_;
  QMenu* popup_;
  std::vector<std::string> lines_;
  std::string file_;
  void* assocObj_ = nullptr;
  TViewerContent content_ = vcUnknown;
  int helpContext_ = 0;
  int tag_ = 0;
  QPointer<QMdiSubWindow> sub_;
};
