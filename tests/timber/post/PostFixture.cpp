/*
 * Builds one timber post per test from a PostInput and designs it, with helpers that search its
 * printed lines and read numbers from its QA lines. SetUp creates the default data and timber list
 * that MakePost needs to look up the grade, and TearDown frees them. The load-entry mode is
 * project-wide state set on each MakePost.
 */
#include "DotNumber.h"
#include "PostFixture.h"

#include <cmath>
#include <limits>

#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "timber/TimberList.h"

namespace posttest {

void PostTest::SetUp() {
  ProjectInfo = TPRJInfo{};
  ProjectInfo.LoadEntry = leTotal;
  SetUserNumberFormat('.', ',');
  CreateDefaultData();
  CreateTimberList();
  ResetDefaultPostData();
}

void PostTest::TearDown() {
  post_.reset();
  FreeTimberList();
  FreeDefaultData();
  ResetDefaultPostData();
}

TTimbPost& PostTest::MakePost(const PostInput& s, bool deadLive, int id) {
  ProjectInfo.LoadEntry = deadLive ? leDeadLive : leTotal;
  // Replaces any earlier post, so a reference taken from an earlier MakePost or Design must not be
  // used after this call.
  post_ = std::make_unique<TTimbPost>(TPost, id, 100 + 10 * id, woPost);
  TPostData& d = *post_->Data;
  d.Location = "P1";
  d.bXP = s.b;
  d.dXP = s.d;
  d.GradeNo = TimberList->IndexOf(s.grade);
  d.ActLength = s.length;
  d.LxEffXP = s.lx;
  d.LyEffXP = s.ly;
  d.Members = s.members;
  d.K3value = s.k3;
  d.Wet = s.wet;
  d.FlagIf = s.flag;
  d.AddXMomentXP = s.addX;
  d.AddYMomentXP = s.addY;
  for (const TypedLoad& l : s.loads) {
    TPostLoad* p = d.AddLoad();
    p->fData.ActsAt = l.at;
    p->fData.LdName = l.name;
    p->fData.DeadXP = l.dead;
    p->fData.LiveXP = l.live;
    p->fData.OffsetXP = l.offset;
  }
  return *post_;
}

TTimbPost& PostTest::Design() {
  post_->AutoSelect();
  return *post_;
}

std::string PostTest::Joined(const TLines& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

bool PostTest::HasPart(const TLines& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

bool PostTest::HasLine(const TLines& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

double PostTest::QA(const TLines& lines, const std::string& key) {
  for (const std::string& l : lines)
    if (l.rfind(key + "=", 0) == 0) return txtest::LeadingNumber(std::string_view(l).substr(key.size() + 1));
  return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace posttest
