/*
 * Sets up and tears down the shared state of the timber beam tests, builds a beam from typed
 * loads, applies a test's design data, and searches the printed and QA lines. SetUp resets project
 * info, selects the "." number format and creates the default data, timber list, standard sizes
 * and timber maker. TearDown frees the beam first and then clears what SetUp installed. MakeBeam
 * must run before Tim, WithPlate or Design, since they all dereference beam_.
 */
#include "DotNumber.h"
#include "TimberBeamFixture.h"

#include <cstdlib>

#include "beam/item/BeamDesignObjects.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "timber/StdDims.h"
#include "timber/TimberList.h"
#include "timber/TimberRegistration.h"

namespace timbertest {

void TimberBeamTest::SetUp() {
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = leTotal;
  SetUserNumberFormat('.', ',');
  CreateDefaultData();
  CreateTimberList();
  BeamStdDims = DefaultBeamStdDims;
  InstallTimberBeamMaker();
}

void TimberBeamTest::TearDown() {
  // The beam is released before the maker, timber list and default data it was built with are
  // cleared.
  beam_.reset();
  SetTimBeamMaker({});
  FreeTimberList();
  FreeDefaultData();
}

TBeam& TimberBeamTest::MakeBeam(float span, const std::vector<TypedLoad>& loads, const Member& m, bool deadLive) {
  // Set before the beam is built, so dead and live loads go to the dead+live entry and others to
  // total load.
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  beam_ = std::make_unique<TBeam>(TimBeam, 1, 110, woLoads);
  beam_->IsNew = false;
  beam_->Location = "B1";
  beam_->SetSpan(span);
  for (std::size_t i = 0; i < loads.size(); ++i) {
    BmDataRec d;
    d.TypChar = loads[i].type;
    d.DurChar = loads[i].dur;
    d.LdName = "load";
    d.Ld1XP = loads[i].w1;
    d.FromXP = loads[i].x1;
    d.Ld2XP = loads[i].w2;
    d.ThruXP = loads[i].x2;
    // Load i fills the beam's load slot i, so the slots keep the order of the vector.
    beam_->GetLoad(static_cast<int>(i))->SetData(d);
  }
  // The beam is analysed here, before any design data is set; the design itself runs only in
  // Design.
  beam_->RedoAll();
  TFlitchBeam& t = Tim();
  TTimData& data = *t.Data;
  data.bXP = m.b;
  data.dXP = m.d;
  data.GradeNo = TimberList->IndexOf(m.grade);
  data.Members = m.members;
  data.K3value = m.k3;
  data.Wet = m.wet;
  data.ENet = 0;
  data.FlagIf = 99;
  data.SpanMaxDefXP = "0.003L";
  data.CantR1MaxDefXP = "0.006L";
  data.CantR2MaxDefXP = "0.006L";
  // A glulam grade of -1 means solid timber, so the lamination fields are then left as they were.
  data.IsGlulam = m.glulamGrade >= 0;
  if (data.IsGlulam) {
    data.GlulamGrade = static_cast<TGlulamGrade>(m.glulamGrade);
    data.GlulamLamCt = m.lamCount;
    data.GlulamLamThk = m.lamThk;
  }
  t.SetEdited(true);
  return *beam_;
}

TFlitchBeam& TimberBeamTest::Tim() {
  auto* t = dynamic_cast<TFlitchBeam*>(beam_->Tim());
  // Stops the run outright rather than returning a reference through a null pointer.
  if (t == nullptr) std::abort();
  return *t;
}

TFlitchBeam& TimberBeamTest::WithPlate(const std::string& thk, const std::string& depth) {
  TFlitchBeam& t = Tim();
  t.Data->Flitched = true;
  t.Data->fbXP = thk;
  t.Data->fdXP = depth;
  t.Data->fBoltDiam = 12;
  t.Data->fBoltOffset = 50;
  return t;
}

TFlitchBeam& TimberBeamTest::Design() {
  TFlitchBeam& t = Tim();
  t.AutoSelect();
  return t;
}

std::string TimberBeamTest::Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

bool TimberBeamTest::HasPart(const TLines& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

bool TimberBeamTest::HasLine(const TLines& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

double TimberBeamTest::QA(const TLines& lines, const std::string& key) {
  for (const std::string& l : lines)
    if (l.rfind(key + "=", 0) == 0) return txtest::LeadingNumber(std::string_view(l).substr(key.size() + 1));
  ADD_FAILURE() << "no QA line " << key << " in\n" << Joined(lines);
  return -1;
}

}  // namespace timbertest
