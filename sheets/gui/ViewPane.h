#pragma once
// The preview pane of dialogs: a scroll box holding a paint box that lays out and paints
// sheet markup in the pane's dialect (its own six fonts and margins, a smaller tag alphabet,
// a single rule). Every paint lays the lines out again; the texts are short.
#include <QFont>
#include <QScrollArea>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/colours/Colours.h"
#include "sheets/SheetLayout.h"

class TARViewPane;

class TViewPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TViewPaintBox(TARViewPane* pane);

  std::vector<std::string> TextLines;
  int LMargin = 10;
  int RMargin = 10;
  int MinHt = 0;
  int MinWid = 0;
  int LineSpacePC = 100;
  int BlankLinePC = 20;
  TColor DefColor = clWhite;
  bool RefreshNeeded = true;
  // Pane fonts 0..5: 0 is the box's own font (copied in at every layout).
  std::array<QFont, 6> VPFont;

  // Lays the lines out (CalcBlockSize); the layout.
  const TSheetLayout& CalcBlockSize();
  const TSheetLayout& Layout() const { return layout_; }
  int BlockHt() const { return layout_.sheetHeight; }
  int BlockWid() const { return layout_.sheetWidth; }
  TArrayTabs Tabs{};

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TSheetLayoutParams Params() const;
  TARViewPane* pane_;
  TSheetLayout layout_;
  std::vector<std::u32string> lines32_;
};

class TARViewPane : public QScrollArea {
  Q_OBJECT

 public:
  explicit TARViewPane(QWidget* parent = nullptr);

  TViewPaintBox* PaintBox() const { return box_; }

  void AddLine(const std::string& line);
  void InsertLine(const std::string& line);
  void AddStrings(const std::vector<std::string>& lines);
  void Clear();
  void SetLines(const std::vector<std::string>* lines);
  const std::vector<std::string>& TextLines() const { return box_->TextLines; }
  std::vector<std::string> CopyOfViewerText() const { return box_->TextLines; }
  std::string SourceTextString() const;
  std::string TextAsString() const;
  void ScrollEnd() {}
  void ScrollTop() {}

  std::string ContentDesc;
  bool CanCopySource = false;

  int LMargin() const { return box_->LMargin; }
  void SetLMargin(int value);
  int RMargin() const { return box_->RMargin; }
  int LineSpacePC() const { return box_->LineSpacePC; }
  int BlankLinePC() const { return box_->BlankLinePC; }
  TColor Background() const { return background_; }
  void SetBackground(TColor value);
  void SetNoteFont(const QFont& font) { SetPaneFont(1, font); }
  void SetEmpFont(const QFont& font) { SetPaneFont(2, font); }
  void SetSecFont(const QFont& font) { SetPaneFont(3, font); }
  void SetHeadFont(const QFont& font) { SetPaneFont(4, font); }
  // The reference font is copied in without a new layout; it shows at the next change.
  void SetRefFont(const QFont& font);

  // Lays out and sizes the paint box to the block (done before each show and change).
  void Relayout();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class TViewPaintBox;
  void Changed();
  void SetPaneFont(int index, const QFont& font);
  TViewPaintBox* box_;
  TColor background_ = 0xF0CAA6;  // clSkyBlue
};
