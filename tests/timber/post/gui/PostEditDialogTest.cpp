// The timber post/stud edit dialog on a project's post, driven as the user drives it: sizes,
// length, grade and an axial load typed, a reaction of a beam brought forward, Apply (the
// post designed again with both loads), a size of 0 refused, and the project closed while
// the dialog is open. Pictures of both pages go to the build folder.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QPushButton>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QRadioButton>
#include <QTabWidget>
#include "core/gui/EditingGrid.h"

#include "beam/gui/BeamPageAnswers.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/GridInView.h"
#include "core/gui/ModalHelper.h"
#include "fakes/RecordingUserMessages.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/notes/StdNotes.h"
#include "timber/PostEditPlace.h"
#include "timber/StdDims.h"
#include "core/colours/TabColours.h"
#include "core/gui/ColourTabs.h"
#include "core/gui/QtConvert.h"
#include "timber/gui/PostEditDialog.h"
#include "timber/gui/PostSectionPicture.h"
#include "timber/gui/StdTimberDimsDialog.h"
#include "support/EachRow.h"

using namespace beamedit;

namespace {

QString OutputFolder() {
  QDir dir(QCoreApplication::applicationDirPath());
  dir.cdUp();
  dir.mkpath("timber-dialogs");
  return dir.filePath("timber-dialogs");
}

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TBasePost* PostOf(std::intptr_t itemNo) {
  return ItemList != nullptr ? dynamic_cast<TBasePost*>(ProjectItemWithId(static_cast<int>(itemNo))) : nullptr;
}

bool HasFragment(const TLines& lines, const std::string& fragment) {
  for (const std::string& l : lines)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

class PostMainWindow : public BeamPageMainWindow {
 public:
  PostMainWindow() {
    SetHandler(wmGetPostData, [](auto w, auto) -> std::intptr_t {
      TBasePost* p = PostOf(w);
      return p != nullptr ? reinterpret_cast<std::intptr_t>(p->Data.get()) : 0;
    });
    SetHandler(wmListTimberGrades, [](auto, auto l) -> std::intptr_t {
      auto* names = reinterpret_cast<std::vector<std::string>*>(l);
      for (int i = 0; i < TimberList->Count(); ++i) names->push_back(TimberList->Items(i)->Spec);
      return 0;
    });
    SetHandler(wmItemApplied, [](auto w, auto) -> std::intptr_t {
      TBasePost* p = PostOf(w);
      if (p == nullptr) return 1;
      p->SetEdited(true);
      p->AutoSelect();
      return 0;
    });
  }
};

class PostEditDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProjectInfo = TPRJInfo{};
    ProjectInfo.LoadEntry = leTotal;
    SetUserNumberFormat('.', ',');
    CreateTimberList();
    ResetDefaultPostData();
    CreateItemList();
    // Item 1: 5 kN/m over 4 m: R1 = R2 = 5 x 4 / 2 = 10 kN.
    AddBeam(1, "B1", 4, {{'U', "floor", "5", "", ""}});
    auto p = std::make_unique<TTimbPost>(TPost, 2, 120, woPost);
    p->IsNew = false;
    p->Data->Location = "Stud S1";
    p->Data->bXP = "100";
    p->Data->dXP = "100";
    p->Data->ActLength = 3;
    post_ = static_cast<TTimbPost*>(ItemList->Add(std::move(p)));
  }
  void TearDown() override {
    if (TPostEditDlg* d = TPostEditDlg::Open()) {
      if (d->Changed())
        OnModal([](QWidget* w) { qobject_cast<ConfirmChangesDialog*>(w)->abandonButton()->click(); });
      d->close();
    }
    Settle();
    txp::DiscardPostedMessages();
    if (ItemList != nullptr) FreeItemList();
  }

  TPostEditDlg* OpenOnPost() {
    EditPost(2);
    Settle();
    TPostEditDlg* d = TPostEditDlg::Open();
    EXPECT_NE(d, nullptr);
    return d;
  }

  void Save(TPostEditDlg* d, int page, const QString& name) {
    d->Tabs()->setCurrentIndex(page);
    Settle();
    ASSERT_TRUE(d->grab().toImage().save(OutputFolder() + "/" + name));
  }

  PostMainWindow main_;
  RecordingUserMessages messages_;
  TTimbPost* post_ = nullptr;
};

}  // namespace

// A C16 stud 47 x 150, 2.4 m, one member, with 5 kN typed on its axis and the 10 kN reaction
// R1 of beam 1 brought forward: 15 kN in all, so the applied compressive stress is
// 15 x 1000 / (47 x 150) = 15000 / 7050 = 2.13 N/mm2 (the sheet writes the area 7,050).
TEST_F(PostEditDialogTest, StudTypedWithAnAxialLoadAndABroughtForwardReaction) {
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->windowTitle().toStdString(), "ITEM 2 TIMBER POST/STUD");
  EXPECT_FALSE(d->ApplyButton()->isEnabled());
  EXPECT_EQ(d->Grid()->model()->headerData(3, Qt::Horizontal).toString().toStdString(), "Total kN");
  EXPECT_TRUE(d->Grid()->isColumnHidden(4));

  d->WidthBox()->setEditText("47");
  d->DepthBox()->setEditText("150");
  d->LengthEdit()->setValue(2.4);
  const int c16 = TimberList->IndexOf("C16");
  ASSERT_GE(c16, 0);
  d->SpeciesList()->setCurrentRow(c16);
  EXPECT_TRUE(d->ApplyButton()->isEnabled());

  d->AddLoadAt('A');
  ASSERT_EQ(d->Loads().LastLoad(), 1);
  d->ConfirmCell(1, lgName, "roof");
  d->ConfirmCell(1, lgDead, "5");

  bool listed = false;
  OnModal([&listed](QWidget* w) {
    auto* bf = qobject_cast<TBFBeamDialog*>(w);
    ASSERT_NE(bf, nullptr);
    // Only beam 1 comes before the post.
    listed = bf->List()->count() == 1;
    bf->List()->setCurrentRow(0);
    bf->ReactionButton(1)->setChecked(true);
    bf->OKButton()->click();
  });
  d->BroughtForward();
  Settle();
  EXPECT_TRUE(listed);
  ASSERT_EQ(d->Loads().LastLoad(), 2);
  EXPECT_EQ(d->Loads().Row(2).DeadXP, "#1R1");
  EXPECT_EQ(d->Loads().Row(2).OffsetXP, "N/A");
  Save(d, 0, "post-edit-loads.png");
  Save(d, 1, "post-edit-section.png");

  ASSERT_TRUE(d->Apply());
  Settle();
  EXPECT_FALSE(d->Changed());
  const TPostData& data = *post_->Data;
  EXPECT_EQ(data.bXP, "47");
  EXPECT_EQ(data.dXP, "150");
  EXPECT_NEAR(data.ActLength, 2.4, 1e-6);
  EXPECT_EQ(data.GradeNo, c16);
  ASSERT_EQ(data.LoadList.size(), 2u);
  EXPECT_NEAR(post_->TotLoad, 15.0, 1e-4);
  EXPECT_TRUE(HasFragment(post_->DispLines, "15.00 x 1000/7,050 = 2.13")) << "the sheet shows the hand-worked stress";
  // The dialog shows the post as the design run left it.
  EXPECT_EQ(d->Loads().Row(2).DeadXP, "#1R1");
}

TEST_F(PostEditDialogTest, ASizeOfZeroOrLessIsRefusedAndThePostKeepsItsSize) {
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  for (const char* bad : {"0", "-47"}) {
    d->WidthBox()->setEditText(bad);
    EXPECT_FALSE(d->Apply()) << bad;
    EXPECT_EQ(post_->Data->bXP, "100");
  }
  EXPECT_TRUE(messages_.Contains("must be greater than 0"));
  EXPECT_TRUE(d->Changed());  // what the user typed is still there to correct
}

// The project closed with the dialog open and changes typed: the dialog never touches the
// freed post; Apply says the post is gone and the dialog closes.
TEST_F(PostEditDialogTest, ClosingTheProjectWithTheDialogOpenIsSafe) {
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  d->LocationEdit()->setText("changed");
  d->AddLoadAt('1');
  FreeItemList();
  EXPECT_FALSE(d->Apply());
  EXPECT_TRUE(messages_.Contains("Cannot find post data [2]"));
  Settle();
  EXPECT_EQ(TPostEditDlg::Open(), nullptr);
}

// The notes: a standard text note used and added, the large editor's text taken back; the
// script notes of the library are not offered.
TEST_F(PostEditDialogTest, StandardNotesAndTheLargeEditor) {
  CreateStdNotes();
  SetStdNote(-1, "Stud wall", TNoteText{{"Studs at 400 centres."}});
  SetStdNote(-1, "Calc", TNoteText{{"// a script", "begin", "end."}});
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->StdNotesList()->count(), 1);
  EXPECT_EQ(d->StdNotesList()->itemText(0).toStdString(), "Stud wall");
  d->NotesEdit()->setPlainText("Own note.");
  d->AddNoteButton()->click();
  EXPECT_EQ(d->NotesEdit()->toPlainText().toStdString(), "Own note.\nStuds at 400 centres.");
  d->UseNoteButton()->click();
  EXPECT_EQ(d->NotesEdit()->toPlainText().toStdString(), "Studs at 400 centres.");

  std::string caption;
  OnModal([&caption](QWidget* w) {
    auto* ed = qobject_cast<TTextEditor*>(w);
    ASSERT_NE(ed, nullptr);
    caption = ed->windowTitle().toStdString();
    ed->Memo()->setPlainText("Studs at 600 centres.\nNoggings at mid height.");
    ed->ApplyButton()->click();
  });
  d->NotesEditorButton()->click();
  Settle();
  EXPECT_EQ(caption, "Editing ITEM 2 TIMBER POST/STUD notes");
  EXPECT_EQ(d->NotesEdit()->toPlainText().toStdString(), "Studs at 600 centres.\nNoggings at mid height.");
  ASSERT_TRUE(d->Apply());
  EXPECT_EQ(post_->Data->Notes, (std::vector<std::string>{"Studs at 600 centres.", "Noggings at mid height."}));
  FreeStdNotes();
}

// "Change std dims": a bad entry keeps the dialog open, "Restore defaults" puts back the
// post sizes, OK fills the size lists again; Cancel changes nothing.
TEST_F(PostEditDialogTest, ChangeStdDimsRefillsTheSizeLists) {
  const TStdDims kept = PostStdDims;
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  bool stayedOpen = false;
  OnModal([&stayedOpen](QWidget* w) {
    auto* dims = qobject_cast<TStdTimDimDlg*>(w);
    ASSERT_NE(dims, nullptr);
    dims->Widths()->setText("38,,47");
    dims->OKButton()->click();
    stayedOpen = dims->isVisible();
    dims->DefaultsButton()->click();
    ASSERT_TRUE(dims->grab().toImage().save(OutputFolder() + "/std-timber-dims.png"));
    dims->Widths()->setText("44, 94");
    dims->OKButton()->click();
  });
  d->StdDimsButton()->click();
  Settle();
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(messages_.Contains("Invalid entry \"\" in timber widths"));
  EXPECT_EQ(PostStdDims.Widths, "44, 94");
  EXPECT_EQ(PostStdDims.Depths, DefaultPostStdDims.Depths);
  ASSERT_EQ(d->WidthBox()->count(), 2);
  EXPECT_EQ(d->WidthBox()->itemText(1).toStdString(), "94");
  EXPECT_EQ(d->WidthBox()->currentText().toStdString(), "100");  // the post's own size stays

  OnModal([](QWidget* w) {
    auto* dims = qobject_cast<TStdTimDimDlg*>(w);
    ASSERT_NE(dims, nullptr);
    dims->Widths()->setText("not sizes");
    dims->reject();
  });
  d->StdDimsButton()->click();
  Settle();
  EXPECT_EQ(PostStdDims.Widths, "44, 94");
  PostStdDims = kept;
}

// Keys typed in the position column, a description picked, rows dragged by their numbers,
// and the caret kept off the live column of a total-load project.
TEST_F(PostEditDialogTest, GridKeysCaretAndRowMoves) {
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  d->Grid()->setFocus();
  Settle();
  EXPECT_TRUE(d->PositionButton('A')->isEnabled());
  d->Grid()->setCurrentCell(0, lgPos);
  EXPECT_TRUE(d->TypeKey(1, 'a'));
  EXPECT_EQ(d->Loads().Row(1).ActsAt, 'A');
  EXPECT_FALSE(d->TypeKey(1, 'x'));
  Settle();
  EXPECT_EQ(d->Grid()->currentColumn(), lgName);  // on to the description
  d->ConfirmCell(1, lgName, "roof");
  d->ConfirmCell(1, lgDead, "4");
  d->AddLoadAt('2');
  d->ConfirmCell(2, lgName, "joist");
  d->ConfirmCell(2, lgDead, "1.5");
  Settle();
  // Right from the total of a face row goes to its offset, of an axial row to the next row.
  d->Grid()->setCurrentCell(1, lgDead);
  d->Grid()->setCurrentCell(1, lgLive);
  Settle();
  EXPECT_EQ(d->Grid()->currentColumn(), lgOffset);
  d->Grid()->setCurrentCell(0, lgDead);
  d->Grid()->setCurrentCell(0, lgLive);
  Settle();
  EXPECT_EQ(d->Grid()->currentRow(), 1);
  EXPECT_EQ(d->Grid()->currentColumn(), lgPos);
  EXPECT_EQ(d->LoadHint()->text().toStdString(), "A: Axial; 1: Offset, +ve moment; 2: do. -ve; '-': Delete");

  d->MoveRow(2, 1);
  EXPECT_EQ(d->Loads().Row(1).LdName, "joist");
  EXPECT_EQ(d->Loads().Row(2).LdName, "roof");
  Save(d, 0, "post-edit-grid.png");
  ASSERT_TRUE(d->Apply());
  ASSERT_EQ(post_->Data->LoadList.size(), 2u);
  EXPECT_EQ(post_->Data->LoadList[0]->fData.LdName, "joist");
  EXPECT_EQ(post_->Data->LoadList[0]->fData.OffsetXP, "0");
}

// The dialog opens where it was last closed, at its kept height (never below what its
// controls need), and keeps its place when it closes.
TEST_F(PostEditDialogTest, PlaceIsKeptFromOneOpeningToTheNext) {
  PostEditPlace() = TPostEditPlace{30, 20, 200};
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  // The kept place is the client area's, put back as such.
  EXPECT_EQ(d->geometry().topLeft(), QPoint(30, 20));
  EXPECT_GE(d->height(), d->minimumSizeHint().height());
  d->move(210, 140);  // the frame, as the user drags it
  Settle();
  const QRect left = d->geometry();
  d->close();
  Settle();
  EXPECT_EQ(TPostEditDlg::Open(), nullptr);
  EXPECT_EQ(PostEditPlace().Left, left.x());
  EXPECT_EQ(PostEditPlace().Top, left.y());
  EXPECT_EQ(PostEditPlace().Height, left.height());
  PostEditPlace() = TPostEditPlace{};
}

namespace {

// The section's edges as drawn: the first and last dark pixel along a row a few pixels under
// the section's top (clear of the "A" button and the size texts), then along its left edge.
struct TDrawnEdges {
  int left = -1, right = -1, top = -1, bottom = -1;
  int linesBetween = 0;  // dark runs strictly between the left and right edges on that row
};

bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 80; }

TDrawnEdges MeasureSection(const QImage& img, int row) {
  TDrawnEdges e;
  for (int x = 0; x < img.width(); ++x)
    if (Dark(img, x, row)) {
      if (e.left < 0) e.left = x;
      e.right = x;
    }
  if (e.left < 0) return e;
  for (int y = 0; y < img.height(); ++y)
    if (Dark(img, e.left, y)) {
      if (e.top < 0) e.top = y;
      e.bottom = y;
    }
  bool inRun = false;
  for (int x = e.left + 2; x < e.right - 1; ++x) {
    const bool d = Dark(img, x, row);
    if (d && !inRun) ++e.linesBetween;
    inRun = d;
  }
  return e;
}

}  // namespace

// The section picture beside the position buttons follows the sizes and members as they are
// typed: the width across, the depth up, to one scale, the members side by side across the
// width, each size written beside its edge. What is drawn is measured off the picture and
// checked against what was typed.
TEST_F(PostEditDialogTest, TheSectionPictureFollowsTheTypedSizesAndMembers) {
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  TPostSectionPicture* pic = d->SectionPicture();
  ASSERT_NE(pic, nullptr);
  // The post opened at 100 x 100: a square.
  EXPECT_TRUE(pic->Outline().sized);
  EXPECT_NEAR(pic->Outline().width, pic->Outline().height, 1e-9);

  struct Case {
    const char* width;
    const char* depth;
    int members;  // the "Members" choice: 0 load sharing, 1 to 4
    double across, up;  // the sizes in mm the picture should stand for
    const char* png;
  };
  const Case cases[] = {
      {"47", "150", 2, 47, 150, "post-section-47x150-two"},
      {"150", "47", 1, 150, 47, "post-section-150x47-one"},
      {"3x38", "100", 3, 114, 100, "post-section-3x38x100-three"},
      {"75", "75", 0, 75, 75, "post-section-75x75-sharing"},
  };
  txtest::EachRow(cases, [&](const Case& c) {
    SCOPED_TRACE(c.png);
    d->WidthBox()->setEditText(c.width);
    d->DepthBox()->setEditText(c.depth);
    d->MembersGroup()->button(c.members)->click();
    Settle();
    const TPostOutline o = pic->Outline();
    ASSERT_TRUE(o.sized);
    EXPECT_NEAR(o.width / o.height, c.across / c.up, 1e-9);
    EXPECT_EQ(o.widthText, QString::number(c.across).toStdString());
    EXPECT_EQ(o.depthText, QString::number(c.up).toStdString());
    const int pieces = c.members == 0 ? 1 : c.members;
    ASSERT_EQ(o.joints.size(), static_cast<std::size_t>(pieces - 1));

    const QImage img = pic->grab().toImage();
    ASSERT_TRUE(img.save(OutputFolder() + "/" + c.png + ".png"));
    const TDrawnEdges e = MeasureSection(img, static_cast<int>(o.top) + 3);
    ASSERT_GE(e.left, 0);
    // Edges are one-pixel lines: the drawn sizes agree with the typed ones to a pixel.
    const double drawnAcross = e.right - e.left + 1;
    const double drawnUp = e.bottom - e.top + 1;
    // One scale for both: the larger of the two fills the room inside the size margins.
    const double roomAcross = pic->width() - 2 * TPostSectionPicture::kMargin;
    const double roomUp = pic->height() - 2 * TPostSectionPicture::kMargin;
    const double scale = std::min(roomAcross / c.across, roomUp / c.up);
    EXPECT_NEAR(drawnAcross, c.across * scale, 1.5);
    EXPECT_NEAR(drawnUp, c.up * scale, 1.5);
    EXPECT_EQ(e.linesBetween, pieces - 1);
  });
  Save(d, 0, "post-edit-loads-section-picture.png");

  // A size that does not read leaves the picture as a plain square standing for the section.
  d->WidthBox()->setEditText("");
  Settle();
  EXPECT_FALSE(pic->Outline().sized);
  EXPECT_EQ(pic->toolTip().toStdString(), "Section size not given");
}

// The page tabs are owner-drawn in the tab colours unless the settings ask for the theme.
TEST_F(PostEditDialogTest, TheTabsAreDrawnInTheTabColoursOrByTheTheme) {
  PostEditPlace().TabsUseTheme = false;
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  auto* bar = qobject_cast<ColourTabBar*>(d->Tabs()->tabBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->themed());
  const QImage strip = bar->grab().toImage();
  const QRect loads = bar->tabRect(0);
  EXPECT_EQ(strip.pixelColor(loads.left() + 6, loads.top() + 6), ToQColor(TabPaintColours(0, true).inner));
  d->close();
  Settle();

  PostEditPlace().TabsUseTheme = true;
  d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  bar = qobject_cast<ColourTabBar*>(d->Tabs()->tabBar());
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->themed());
  PostEditPlace().TabsUseTheme = false;
}

// In a dead + live project the grid's columns share the grid's own width: "Live kN" and the
// offset (which face loads need) are whole in sight as the dialog opens, after a long load is
// typed and the caret moves on, and with the dialog as tall as a 1366 x 768 screen allows.
TEST_F(PostEditDialogTest, ADeadAndLiveGridShowsEveryColumn) {
  ProjectInfo.LoadEntry = leDeadLive;
  post_->Data->DeadLive = true;
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  TEditingGrid* g = d->Grid();
  ASSERT_FALSE(g->isColumnHidden(lgLive));
  EXPECT_EQ(ColumnsOutOfView(g), "");
  Save(d, 0, "post-dead-live-grid.png");
  d->ConfirmCell(1, lgPos, "1");
  d->ConfirmCell(1, lgDead, "#1R1D + 12.5 + 7.25");
  g->setCurrentCell(0, lgLive);
  g->setCurrentCell(0, lgOffset);
  Settle();
  EXPECT_EQ(ColumnsOutOfView(g), "");
  d->resize(d->width(), 700);
  Settle();
  EXPECT_EQ(ColumnsOutOfView(g), "");
  Save(d, 0, "post-dead-live-grid-1366x768.png");
}

// A length read from the file with three decimals is written back as it was.
TEST_F(PostEditDialogTest, AThreeDecimalLengthIsKeptAndTheSizeReadsOnce) {
  post_->Data->ActLength = 2.755f;
  post_->Data->dXP = "100mm";
  TPostEditDlg* d = OpenOnPost();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->LengthEdit()->text(), "2.755");
  d->ConfirmCell(1, lgName, "roof");
  ASSERT_TRUE(d->Apply());
  Settle();
  EXPECT_FLOAT_EQ(post_->Data->ActLength, 2.755f);
  QString sizes;
  for (QLabel* l : d->findChildren<QLabel*>())
    if (l->text().startsWith("Size: ")) sizes += l->text();
  EXPECT_EQ(sizes, "Size: 100 x 100mm");
}
