#pragma once
// The window of a text page written in HTML: the page's lines shown by Qt's rich-text
// browser (no scripts, no plug-ins). A double click asks the main window to edit the page;
// a link click goes through the safe opener.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QTextBrowser;
class QUrl;

class THtmlPageViewer : public QWidget {
  Q_OBJECT
 public:
  explicit THtmlPageViewer(QWidget* parent = nullptr);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  void SetPageLines(const std::vector<std::string>& lines);
  QTextBrowser* Browser() const { return browser_; }
  // The open window with the tag, or nullptr.
  static THtmlPageViewer* FindWithTag(int tag);
  QMdiSubWindow* ShowInArea(QMdiArea* area);

  // Opens a link target as the user's system does; tests replace it.
  static std::function<void(const QUrl&)>& UrlOpener();
  // Web and mail links open, a local file after the user agrees, nothing else.
  static void OpenLink(const QUrl& url);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTextBrowser* browser_;
  int tag_ = 0;
};
