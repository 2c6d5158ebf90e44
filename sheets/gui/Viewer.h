#pragma once
// The sheet window: an MDI child that lays out and paints an item's sheet lines with its own
// scroll bars, keys and wheel, a menu whose lines post command numbers to the main window,
// a background colour number, expanded mode and shrink-to-fit.
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sheettypes/SheetTypes.h"
#include "sheets/SheetLayout.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QScrollBar;
class QTimer;
class QToolButton;
class TSheetSurface;

class TViewer : public QWidget {
  Q_OBJECT

 public:
  explicit TViewer(QWidget* parent = nullptr);
  ~TViewer() override;

  // Shows the window in area as an MDI child placed at DefaultViewerRect (a negative left
  // or top of it raised to 0 first); the subwindow.
  QMdiSubWindow* ShowInArea(QMdiArea* area);

  // ---- lines (each sets Updated) ----
  void AddLine(const std::string& line);
  void InsertLine(const std::string& line);
  void AddStrings(const std::vector<std::string>& lines);
  void Clear();
  // The lines become a copy of lines (one blank line for nullptr); invalidates.
  void SetLines(const std::vector<std::string>* lines);
  // When the file exists (Windows-1252 text), the lines become its contents.
  bool ReadFromFile(const std::string& fileName);
  const std::vector<std::string>& TextLines() const { return lines_; }
  std::vector<std::string> CopyOfViewerText() const { return lines_; }
  // The lines joined with CR LF; the plain text of each line followed by CR LF.
  std::string SourceTextString() const;
  std::string TextAsString() const;
  // Puts TextAsString on the clipboard.
  void CopyToClipboard() const;

  // ---- menus ----
  void SetMenuName(const std::string& name);
  // An item of the window's menu: caption ("-" a separator), shortcut text, hint, help
  // context, tag (above 0: a click posts it to the main window), image index.
  void AddMenuLine(const std::string& caption, const std::string& shortcut, const std::string& hint, int helpContext,
                   int tagNo, int imageIndex);
  void AddPopupLine(const std::string& caption, int tagNo, int imageIndex);
  void RebuildMenu();
  QMenuBar* MenuBar() const { return menuBar_; }
  QMenu* WindowMenu() const { return viewMenu_; }
  QMenu* PopupMenu() const { return popup_; }

  // ---- window ----
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }
  int HelpContext() const { return helpContext_; }
  void SetHelpContext(int context) { helpContext_ = context; }
  TViewerContent Content() const { return content_; }
  void SetContent(TViewerContent content) { content_ = content; }
  std::string ContentName() const;
  // The item that owns the window, or nullptr.
  void* AssocObj() const { return assocObj_; }
  void SetAssocObj(void* obj) { assocObj_ = obj; }
  int ColorNo() const { return colorNo_; }
  void SetColorNo(int value);
  // The window's hint, "short|long": the short text shows over the sheet (carriage returns
  // break its lines), the long one in the status bar. Without "|" both are the text.
  void SetHint(const std::string& hint);
  QString ShortHint() const;
  QString LongHint() const;
  TColor DefColor() const { return defColor_; }
  bool Expanded() const { return expanded_; }
  void SetExpanded(bool value);
  bool WatermarkVisible() const { return watermark_; }
  void SetWatermarkVisible(bool visible);
  bool CanCopySource = false;
  bool Updated = true;
  bool Activated = false;

  // Sends wmStoreWindowRect with the window.
  void RegSizePos();
  void ScrollTop();
  void ScrollEnd();
  void Shrink();
  const TArrayTabs& Tabs() const { return tabs_; }
  // Lays the lines out and sets the scroll bars; Updated is cleared until the lines, the
  // size or the fonts change again.
  // withProgress: a long sheet's layout counts its steps as long work (never inside a paint).
  void CalcLayout(bool withProgress = true);
  // Sets Updated and repaints: the next paint lays out first.
  void Invalidate();
  const TSheetLayout& Layout() const { return layout_; }
  QScrollBar* VerticalBar() const { return vbar_; }
  QScrollBar* HorizontalBar() const { return hbar_; }
  // The client area below the menu: the sheet and its scroll bars.
  QSize ClientSize() const;
  // The window that is moved and sized: the MDI subwindow, or this one on its own.
  QWidget* Frame();

  // Paints the sheet (the surface calls this).
  void PaintSheet(QPainter& painter, const QRect& area);

  // The live sheet windows; the last one tagged |tag|; closes every one tagged |tag|.
  static std::vector<TViewer*> All();
  static TViewer* FindWithTag(int tag);
  static void CloseWithTag(int tag);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class TSheetSurface;
  void LinesChanged();
  void SetBars();
  void ReportProblems(const TSheetProblems& problems);
  void Activate(bool active);
  void EndSizeMove();
  void SetFramePos(const QRect& r);
  void FixedMenuItems();
  void FixedPopupItems();
  void PostCommand(int tagNo);
  int VMax() const { return vmax_; }
  void SetV(int v);
  void SetH(int v);

  std::vector<std::string> lines_;
  std::vector<std::u32string> lines32_;
  TSheetLayout layout_;
  TArrayTabs tabs_{};
  TViewerContent content_ = vcUnknown;
  void* assocObj_ = nullptr;
  int tag_ = 0;
  int helpContext_ = 0;
  int colorNo_ = 0;
  TColor defColor_ = 0xF0FBFF;
  bool expanded_ = false;
  bool watermark_ = true;
  bool applyingGeometry_ = false;
  // The layout a paint asks for: at once, or for a long sheet once the paint is over.
  void LayOutForPaint();
  bool layingOut_ = false;
  // A long sheet's layout asked for by a paint, to run with progress once the paint is over.
  bool layoutQueued_ = false;
  QRect unexpRect_;
  Qt::WindowStates lastState_ = Qt::WindowNoState;
  int textWidth_ = 0;  // the width rows are wrapped to
  int vmax_ = 0;
  int hmax_ = 0;
  int vpage_ = 0;
  int hpage_ = 0;

  QMenuBar* menuBar_ = nullptr;
  QMenu* viewMenu_ = nullptr;
  QMenu* popup_ = nullptr;
  TSheetSurface* surface_ = nullptr;
  QScrollBar* vbar_ = nullptr;
  QScrollBar* hbar_ = nullptr;
  QWidget* bottomPanel_ = nullptr;
  QToolButton* corner_ = nullptr;
  QTimer* sizeMoveTimer_ = nullptr;
  QPointer<QMdiSubWindow> sub_;
  struct ProblemState;
  ProblemState* problems_ = nullptr;
};
