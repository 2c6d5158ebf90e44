// The design and bearing pages of the beam edit dialog: built beside the loads page, read
// from the design objects the main window hands out, written back by Apply.
#include <QCheckBox>
#include <QPointer>
#include <QTabBar>
#include <QRadioButton>
#include <QTabWidget>

#include "beam/bearings/BearingPageFields.h"
#include "beam/design/SteelPageFields.h"
#include "beam/design/TimberPageFields.h"
#include "beam/gui/BeamEditDialog.h"
#include "beam/gui/BearingPage.h"
#include "beam/gui/BroughtForwardChoice.h"
#include "beam/gui/DesignPageHooks.h"
#include "beam/gui/SteelDesignPage.h"
#include "beam/gui/TimberDesignPage.h"
#include "beam/BeamEditPages.h"
#include "core/gui/ScreenFit.h"
#include "core/UserMessages.h"
#include "core/project/AdvanceOption.h"
#include "core/ViewHost.h"
#include "core/colours/TabColours.h"
#include "core/model/DesignData.h"
#include "core/model/Enums.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageParams.h"

namespace {

std::string AskText(TMessageId msg, int item) {
  std::string s;
  SendToMain(msg, item);
  TakeMainText(s);
  return s;
}

// One list entry per comma field, blanks around it trimmed ("2no 47" stays as it is).
std::vector<std::string> CommaFields(const std::string& s) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (from <= s.size()) {
    std::size_t to = s.find(',', from);
    if (to == std::string::npos) to = s.size();
    std::string field = s.substr(from, to - from);
    const std::size_t a = field.find_first_not_of(' ');
    const std::size_t b = field.find_last_not_of(' ');
    if (a != std::string::npos) out.push_back(field.substr(a, b - a + 1));
    from = to + 1;
  }
  return out;
}

bool DeadLiveProject() { return SendToMain(wmIsDeadLive) != 0; }

}  // namespace

void TLoadEditDlg::BuildDesignPages() {
  stlPage_ = new TSteelDesignPage(Pages());
  stlBearPage_ = new TBearingPage(true, Pages());
  timPage_ = new TTimberDesignPage(Pages());
  timBearPage_ = new TBearingPage(false, Pages());
  const std::pair<QWidget*, const char*> pages[pgCount] = {
      {stlPage_, "&Steel"}, {stlBearPage_, "&Bearings"}, {timPage_, "&Timber"}, {timBearPage_, "Bea&rings"}};
  for (int p = 0; p < pgCount; ++p) {
    pageWidgets_[p] = pages[p].first;
    AddPage(pages[p].first, pages[p].second);
  }
  // Each page marks itself changed, never another: the steel bearings are not touched by
  // an edit on the timber bearing page, nor the other way round.
  connect(stlPage_, &TSteelDesignPage::Changed, this, [this] { SetPageChanged(pgSteel, true); });
  connect(stlBearPage_, &TBearingPage::Changed, this, [this] { SetPageChanged(pgSteelBearings, true); });
  connect(timPage_, &TTimberDesignPage::Changed, this, [this] { SetPageChanged(pgTimber, true); });
  connect(timBearPage_, &TBearingPage::Changed, this, [this] { SetPageChanged(pgTimberBearings, true); });
  for (TBearingPage* page : {stlBearPage_, timBearPage_})
    connect(page, &TBearingPage::BroughtForward, this, [this, page](int end) {
      try {
        int item = 0;
        int reaction = 0;
        std::string at = "N/A";  // a bearing's load has no position
        std::string caption;
        SelectBFLoad(FItemId, item, reaction, at, caption);
        if (item > 0) page->ShowBroughtForward(end, item, reaction, caption);
      } catch (const std::exception& e) {
        WarningBox("Error", "Beam edit B/F load error: " + std::string(e.what()));
      }
    });
  // The flitch "Dead/live" fields and the timber bearings' "% Dead" are one figure.
  connect(timPage_, &TTimberDesignPage::FlitchDeadChanged, this, [this](int dead) { timBearPage_->SetPercentDead(dead); });
  connect(timBearPage_, &TBearingPage::PercentDeadChanged, this, [this](int dead) { timPage_->SetFlitchDead(dead); });
  connect(timPage_, &TTimberDesignPage::ChangeStdDims, this, [this] {
    if (!EditBeamStdDims) {
      WarningDlg("The standard timber dimensions cannot be changed here.");
      return;
    }
    if (EditBeamStdDims(this) && TimberStdSizesOffered) {
      const auto [widths, depths] = TimberStdSizesOffered();
      timPage_->SetStdSizes(CommaFields(widths), CommaFields(depths));
    }
  });
  connect(stlBearPage_, &TBearingPage::Recalc, this, [this] { Apply(); });
  connect(timBearPage_, &TBearingPage::Recalc, this, [this] { Apply(); });
  connect(stlPage_, &TSteelDesignPage::CheckChosen, this, [this] { CheckChosenSection(); });
  connect(stlPage_, &TSteelDesignPage::CheckClicked, this, [this] { CheckModeClicked(); });
  stlPage_->SetGradeNames(SteelGradeNumbersPreferred && SteelGradeNumbersPreferred());
  stlPage_->SetAdvanceHint(AdvanceOptionHint(static_cast<int>(SendToMain(wmGetAdvanceOption))));
}

void TLoadEditDlg::ShowPage(TDesignPage page) { Pages()->setCurrentIndex(page + 1); }

void TLoadEditDlg::ItemPutBack() {
  // The design data the dialog held went with the beam replaced: it takes the data of the
  // beam put back, keeping what was typed on every page.
  if (StlData != nullptr) StlData = txp::FromParam<TStlData>(SendToMain(wmGetStlData, FItemId));
  if (StlBearData != nullptr) StlBearData = txp::FromParam<TBearings>(SendToMain(wmGetStlBearings, FItemId));
  if (TimData != nullptr) TimData = txp::FromParam<TTimData>(SendToMain(wmGetTimData, FItemId));
  if (TimBearData != nullptr) TimBearData = txp::FromParam<TBearings>(SendToMain(wmGetTimBearings, FItemId));
  // What the Apply wrote is again an edit not applied.
  for (const int page : writtenPages_) ChangedFlag(page) = true;
  bearingsToo_ = false;
  UpdateApplyUndo();
}

void TLoadEditDlg::ReadDesignPages() {
  for (int p = 0; p < pgCount; ++p) fPageChanged[p] = false;
  // The design of the other kind stays with the beam as it is; the dialog lets go of it.
  StlData = nullptr;
  StlBearData = nullptr;
  TimData = nullptr;
  TimBearData = nullptr;
  EnableDesignPages();
}

void TLoadEditDlg::EnableDesignPages() {
  const bool steel = FItemId != 0 && cbSteel->isChecked();
  const bool timber = FItemId != 0 && cbTimber->isChecked();
  // The pages of a design the beam does not have stay in the strip, greyed: choosing one
  // asks whether the beam should have that design.
  for (int p : {pgSteel, pgSteelBearings}) TabColourAsIs[static_cast<std::size_t>(1 + p)] = steel;
  for (int p : {pgTimber, pgTimberBearings}) TabColourAsIs[static_cast<std::size_t>(1 + p)] = timber;
  Pages()->tabBar()->update();
  if (!steel) {
    StlData = nullptr;
    StlBearData = nullptr;
    fPageChanged[pgSteel] = fPageChanged[pgSteelBearings] = false;
  } else if (StlData == nullptr) {
    ReadSteel();
    ReadSteelBearings();
    fPageChanged[pgSteel] = fPageChanged[pgSteelBearings] = false;
  }
  if (!timber) {
    TimData = nullptr;
    TimBearData = nullptr;
    fPageChanged[pgTimber] = fPageChanged[pgTimberBearings] = false;
  } else if (TimData == nullptr) {
    ReadTimber();
    ReadTimberBearings();
    fPageChanged[pgTimber] = fPageChanged[pgTimberBearings] = false;
  }
  UpdateApplyUndo();
}

void TLoadEditDlg::ReadSteel() {
  try {
    StlData = txp::FromParam<TStlData>(SendToMain(wmGetStlData, FItemId));
    if (StlData == nullptr) return;
    TSteelFamilyList families;
    if (SteelFamiliesOffered) families = SteelFamiliesOffered();
    if (families.empty())
      for (char c : StlData->UseWhat) families.push_back({c, std::string(1, c)});
    std::string codes;
    for (const auto& f : families) codes += f.first;
    stlPage_->SetFamilies(families);
    stlPage_->Show(ReadSteelPage(*StlData, codes));
    const std::string name = AskText(wmAskSectionName, FItemId);
    stlPage_->ShowSection(name);
    stlBearPage_->ShowSection(name);
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit StlGather error: " + std::string(e.what()));
  }
}

void TLoadEditDlg::ReadSteelBearings() {
  try {
    StlBearData = txp::FromParam<TBearings>(SendToMain(wmGetStlBearings, FItemId));
    if (StlBearData == nullptr) return;
    // A circular hollow section sits on no padstone or plate: such an end shows as user
    // defined (and is written back so).
    stlBearPage_->SetPadsAllowed(!(BeamSectionIsCHS && BeamSectionIsCHS(FItemId)));
    const TBearingPageFields f = ReadBearingPage(*StlBearData, DeadLiveProject());
    stlBearPage_->Show(f, DeadLiveProject());
    stlPage_->ShowBearingSummaries(f.End[0].Summary, f.End[1].Summary);
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit StlBearGather error: " + std::string(e.what()));
  }
}

void TLoadEditDlg::ReadTimber() {
  try {
    TimData = txp::FromParam<TTimData>(SendToMain(wmGetTimData, FItemId));
    if (TimData == nullptr) return;
    grades_.clear();
    SendToMain(wmListTimberGrades, 0, txp::ToParam(&grades_));
    timPage_->SetGrades(grades_);
    if (TimberStdSizesOffered) {
      const auto [widths, depths] = TimberStdSizesOffered();
      timPage_->SetStdSizes(CommaFields(widths), CommaFields(depths));
    }
    timPage_->Show(ReadTimberPage(*TimData, static_cast<int>(grades_.size())));
    timBearPage_->ShowSection(AskText(wmAskTimSectionName, FItemId));
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit TimGather error: " + std::string(e.what()));
  }
}

void TLoadEditDlg::ReadTimberBearings() {
  try {
    TimBearData = txp::FromParam<TBearings>(SendToMain(wmGetTimBearings, FItemId));
    if (TimBearData == nullptr) return;
    const TBearingPageFields f = ReadBearingPage(*TimBearData, DeadLiveProject());
    timBearPage_->Show(f, DeadLiveProject());
    timPage_->SetDeadLive(DeadLiveProject());
    timPage_->SetFlitchDead(f.PercentDead);
  } catch (const std::exception& e) {
    WarningBox("Error", "Beam edit TimBearGather error: " + std::string(e.what()));
  }
}

// A page is written only into the design of its own kind, and only while the beam is of
// that kind; a design page without its data cannot be written, a bearing page without its
// bearings has nothing to write.
bool TLoadEditDlg::WriteDesignPage(int page) {
  const bool ticked = (IsSteelPage(page) ? cbSteel : cbTimber)->isChecked();
  const bool held = page == bpSteel           ? StlData != nullptr
                    : page == bpSteelBearings ? StlBearData != nullptr
                    : page == bpTimber        ? TimData != nullptr
                                              : TimBearData != nullptr;
  if (FItemId == 0 || !ticked || !held) {
    if (page == bpSteel || page == bpTimber) {
      WarningDlg("Cannot scatter");
      return false;
    }
    ChangedFlag(page) = false;
    UpdateApplyUndo();
    return true;
  }
  static const char* const kWriter[BeamEditPageCount] = {"", "StlScatter", "StlBearScatter", "TimScatter",
                                                         "TimBearScatter"};
  try {
    switch (page) {
      case bpSteel:
        WriteSteelPage(stlPage_->Fields(), *StlData);
        stlPage_->ShowSection(AskText(wmAskSectionName, FItemId));
        break;
      case bpSteelBearings: WriteBearingPage(stlBearPage_->Fields(), DeadLiveProject(), *StlBearData); break;
      case bpTimber: WriteTimberPage(timPage_->Fields(), grades_, *TimData); break;
      case bpTimberBearings: WriteBearingPage(timBearPage_->Fields(), DeadLiveProject(), *TimBearData); break;
      default: return true;
    }
  } catch (const std::exception& e) {
    WarningBox("Error", std::string("Beam edit ") + kWriter[page] + " error: " + e.what());
    return false;
  }
  ChangedFlag(page) = false;
  UpdateApplyUndo();
  return true;
}

// "check" applies the steel page at once when it holds no other unapplied change; else the
// mode is one more change of the page.
void TLoadEditDlg::CheckModeClicked() {
  if (FItemId == 0 || StlData == nullptr) return;
  const bool others = PageChanged(pgSteel);
  SetPageChanged(pgSteel, true);
  if (!others && FPage == bpSteel) Apply();
}

// The button showing the chosen section: unapplied steel changes are settled first (and
// nothing of another page is written), then the section is checked and may be chosen again
// in the section chooser; every choice it makes shows on the page at once.
void TLoadEditDlg::CheckChosenSection() {
  if (FItemId == 0 || StlData == nullptr) return;
  if (!SettlePages({bpSteel}, true)) return;
  stlPage_->CheckMode()->setChecked(true);
  stlPage_->ModeShown();
  SetPageChanged(pgSteel, true);
  writtenPages_ = {bpSteel};
  if (!WriteAndApply([this] { return WritePage(bpSteel); }, bpSteel)) return;
  ViewHost().ProcessPendingMessages();
  ReadPage(bpSteel);
  if (!ChooseBeamSection) {
    WarningDlg("The section chooser is not available here.");
    return;
  }
  QPointer<TLoadEditDlg> self(this);
  ChooseBeamSection(this, FItemId, [self] {
    if (self) self->Messages().Post(wmSteelCheckDone);
  });
  if (!self) return;
  ViewHost().ProcessPendingMessages();
  ReadPage(bpSteel);
  ReadPage(bpSteelBearings);
}
