#pragma once
// The window of an object page: the object's preview (a picture drawn in the page's size
// mode, any other file as an icon with its name), and the "Object" menu: insert a file
// (embedded or linked), open it in the desktop's application, take an edited copy back,
// save a copy, clear, save changes, description, size mode and print options, and the next
// and previous item's window.
//
// Opening an embedded file hands a temporary copy to the desktop's default application; the
// page takes the copy back only when the user says so. The window keeps the page's item
// number and is tagged with its window number, never holding the page: a page or project
// closed meanwhile is found missing, and a page renumbered (moved up or down) is found again
// by the tag its item gives the window.
#include <QDateTime>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QTemporaryDir;
class TObjectPage;

class TObjectPageWindow : public QWidget {
  Q_OBJECT
 public:
  explicit TObjectPageWindow(int itemId, QWidget* parent = nullptr);
  ~TObjectPageWindow() override;

  int ItemId() const { return itemId_; }
  // The page shown: the item whose window number tags the window, else the item numbered
  // ItemId (nullptr when it is gone or is no object page).
  TObjectPage* Page() const;
  // The window's tag (the page's window number; 0 before it is shown).
  int Tag() const;

  // "Insert from file..." and "Insert link to file...": the page's object replaced (after
  // a question when it holds one).
  bool InsertFile(const QString& path, bool linked);
  // "Insert from file...": the file asked for, then embedded; false when the user cancelled
  // or nothing was inserted. "Add OLE Object Page" runs it on the new page.
  bool InsertFromFile();
  // "Open": an embedded file as a temporary copy, a linked file itself, handed to the
  // desktop's application. False (after saying why) when there is nothing to open.
  bool OpenObject();
  // Whether the copy handed out was changed since; "Take back edited copy" takes it.
  bool CopyChanged() const;
  bool TakeBackCopy();
  // "Save copy as...": the embedded or linked file written to path.
  bool SaveCopyAs(const QString& path);
  void ClearObject();
  // "Save Changes": the embedded object written to the project's data file now.
  bool SaveChanges();
  void Refresh();

  // The picture of the object as the window shows it now, when it is one (null otherwise):
  // the part within the preview, decoded at the pixels it covers there (never more than its
  // own), and where that goes (PictureAt).
  const QImage& Picture() const;
  QRectF PictureAt() const { return pictureAt_; }
  QMenu* ObjectMenu() const { return menu_; }

  // How files are handed to the desktop (tests put their own); true when it took the file.
  using TOpener = std::function<bool(const QString& path)>;
  static void SetOpener(TOpener opener);
  // How the file to insert or the name of a copy is asked for (tests put their own): the
  // dialog's caption, the name proposed, whether it saves; "" when the user cancels.
  using TFileAsker = std::function<QString(QWidget* parent, const QString& caption, const QString& proposed, bool save)>;
  static void SetFileAsker(TFileAsker asker);

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A copy changed and not taken back is offered once more before the window goes, and a
  // changed embedded object is stored in the project's data file.
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void BuildMenu();
  void UpdateMenu();
  void ChangeDescription();
  void AskTakeBack();
  QRect PreviewRect() const;

  friend TObjectPageWindow* ShowObjectPageWindow(QMdiArea* area, int itemId, bool edit);
  mutable int itemId_;
  QMenuBar* bar_;
  QMenu* menu_;
  QAction* open_;
  QAction* takeBack_;
  QAction* saveCopy_;
  QAction* clear_;
  QAction* saveChanges_;
  QAction* sizeModes_[4];
  QAction* heading_;
  QAction* wholeWidth_;
  QAction* margins_;
  std::unique_ptr<QTemporaryDir> tempDir_;
  QString copyPath_;
  QDateTime copyTime_;
  qint64 copySize_ = -1;
  bool asking_ = false;
  // Closed because its page goes (the project is cleared after the user's save decision):
  // nothing is asked or stored.
  bool forced_ = false;
  friend void ForceCloseObjectPageWindow(QMdiArea* area, int itemId);
  QRect placedAt_;  // the page's window rectangle last taken
  mutable QImage picture_;
  // The page and the object the picture is of (nullptr: none, or tried again at the next paint).
  mutable const TObjectPage* pictureOf_ = nullptr;
  mutable unsigned pictureVersion_ = 0;
  mutable QRectF pictureAt_;
  mutable QSize pictureSize_;   // of the object's picture, from its header
  mutable QRect pictureShown_;  // the part of it picture_ holds, and at what size
  mutable QSize pictureDecoded_;
  mutable std::string leftOut_;  // why the picture is not shown ("" when it is, or is none)
};

// Closes the window of page itemId in area, if one is open, without questions and without
// storing its object: its page is about to go.
void ForceCloseObjectPageWindow(QMdiArea* area, int itemId);

// The window of page itemId in area (found by the page's window number, else by item
// number): made when missing, tagged with the page's window number, placed at the page's
// window rectangle when that is new to it, brought to the front; with edit its object is
// opened at once.
TObjectPageWindow* ShowObjectPageWindow(QMdiArea* area, int itemId, bool edit);
