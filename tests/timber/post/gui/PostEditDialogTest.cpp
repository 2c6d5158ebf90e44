// The timber post/stud edit dialog on a project's post, driven as the user drives it: sizes,
// length, grade and an axial load typed, a reaction of a beam brought forward, Apply (the
// post designed again with both loads), a size of 0 refused, and the project closed while
// the dialog is open. Pictures of both pages go to the build folder.
#include <gtest/gtest.h>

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
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

#include "beam/gui/BeamPageAnswers.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "core/gui/ConfirmChangesDialog.h"
#include "core/gui/ModalHelper.h"
#include "fakes/RecordingUserMessages.h"
#include "timber/TimberList.h"
#include "timber/TimberPost.h"
#include "sheets/gui/TextEditor.h"
#include "sheets/notes/StdNotes.h"
#include "timber/PostEditPlace.h"
#include "timber/StdDims.h"
#include "timber/gui/PostEditDialog.h"
#include "timber/gui/StdTimberDimsDialog.h"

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
  EXPECT_EQ(d->Grid()->horizontalHeaderItem(3)->text().toStdString(), "Total kN");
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
  d->ConfirmCell(1, TPostLoadGrid::gcName, "roof");
  d->ConfirmCell(1, TPostLoadGrid::gcDead, "5");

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
  d->Grid()->setCurrentCell(0, TPostLoadGrid::gcPos);
  EXPECT_TRUE(d->TypeKey(1, 'a'));
  EXPECT_EQ(d->Loads().Row(1).ActsAt, 'A');
  EXPECT_FALSE(d->TypeKey(1, 'x'));
  Settle();
  EXPECT_EQ(d->Grid()->currentColumn(), TPostLoadGrid::gcName);  // on to the description
  d->ConfirmCell(1, TPostLoadGrid::gcName, "roof");
  d->ConfirmCell(1, TPostLoadGrid::gcDead, "4");
  d->AddLoadAt('2');
  d->ConfirmCell(2, TPostLoadGrid::gcName, "joist");
  d->ConfirmCell(2, TPostLoadGrid::gcDead, "1.5");
  Settle();
  // Right from the total of a face row goes to its offset, of an axial row to the next row.
  d->Grid()->setCurrentCell(1, TPostLoadGrid::gcDead);
  d->Grid()->setCurrentCell(1, TPostLoadGrid::gcLive);
  Settle();
  EXPECT_EQ(d->Grid()->currentColumn(), TPostLoadGrid::gcOffset);
  d->Grid()->setCurrentCell(0, TPostLoadGrid::gcDead);
  d->Grid()->setCurrentCell(0, TPostLoadGrid::gcLive);
  Settle();
  EXPECT_EQ(d->Grid()->currentRow(), 1);
  EXPECT_EQ(d->Grid()->currentColumn(), TPostLoadGrid::gcPos);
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
  EXPECT_EQ(d->pos(), QPoint(30, 20));
  EXPECT_GE(d->height(), d->minimumSizeHint().height());
  d->move(210, 140);
  Settle();
  const int height = d->height();
  d->close();
  Settle();
  EXPECT_EQ(TPostEditDlg::Open(), nullptr);
  EXPECT_EQ(PostEditPlace().Left, 210);
  EXPECT_EQ(PostEditPlace().Top, 140);
  EXPECT_EQ(PostEditPlace().Height, height);
  PostEditPlace() = TPostEditPlace{};
}
