/*
 * A gtest fixture for column tests. The steel file is read once per suite, and the catalogue is
 * reset before that read and after the suite. Each test installs a recorder for the user's
 * messages, rebuilds the default data and the default column data at S275, and undoes both in
 * TearDown. Column builds a check-mode column for a section. AddLoad appends load texts through
 * the column's NewLoad. The static helpers search or join sheet lines.
 */
#pragma once
// Columns on the shipped steel catalogue, with the user's messages recorded and the project
// in dead + live mode (a test may switch it). Section properties quoted in the tests are
// those of data/UKSteel.dta.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/UserMessages.h"
#include "core/model/DesignData.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "steel/SteelCatalogue.h"
#include "steel/SteelFileReader.h"
#include "steel/column/Stanchion.h"

namespace coltest {

// Records every box and notice instead of showing it. Each box answers mrOk, so code that waits on
// the user carries on as if accepted.
class Messages : public IUserMessages {
 public:
  int TaskBox(const TaskBoxRequest& r) override {
    // The parts are joined with " | ", so a test can match one string such as "B/F load error |
    // Invalid load expression | #0R1D".
    shown.push_back(r.instruction + " | " + r.content + " | " + r.footer);
    return mrOk;
  }
  int MessageDialog(const MessageDialogRequest& r) override {
    shown.push_back(r.message);
    return mrOk;
  }
  void ShowNotice(const std::string& a, const std::string& b, int) override { notices.push_back(a + " | " + b); }
  bool KillNotices() override { return false; }
  void WaitNotices() override {}
  std::vector<std::string> shown, notices;
};

class ColumnTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ResetSteelCatalogue();
    std::string name = TX_SOURCE_DIR "/data/UKSteel.dta";
    // A failed read stops the suite's setup here.
    ASSERT_TRUE(ReadSteelFile(name));
  }
  static void TearDownTestSuite() { ResetSteelCatalogue(); }

  void SetUp() override {
    // The recorder is installed before any data is created, so messages raised during creation are
    // recorded too.
    SetUserMessages(&messages);
    ProjectInfo.LoadEntry = leDeadLive;
    CreateDefaultData();
    CreateDefaultStanchData();
    DefaultStanchData->Grade = S275;
  }
  void TearDown() override {
    FreeDefaultStanchData();
    // Tests may switch the project to total-load entry, so the dead and live mode is restored for
    // whatever runs next.
    ProjectInfo.LoadEntry = leDeadLive;
    SetUserMessages(nullptr);
  }

  // A column of item number 1 checking the named section (check mode), S275, length m,
  // effective lengths 1.0L, no base plate unless asked.
  std::unique_ptr<TStanchion> Column(const std::string& section, float length, bool base = false) {
    auto c = std::make_unique<TStanchion>(Stanch, 1, 110, woStanch);
    c->Data->Sect = SectionByName(section);
    // EXPECT rather than ASSERT: an unknown name fails the test, but a column with a null section
    // is still returned.
    EXPECT_NE(c->Data->Sect, nullptr) << section;
    c->Data->SSort = soCheck;
    c->Data->Grade = S275;
    c->Data->LengthBelow = length;
    c->Data->Base = base;
    c->Data->Location = "Grid B2";
    // A column marked new asks for its editor on Disp instead of showing its sheet.
    c->IsNew = false;
    return c;
  }

  static TStnLoad* AddLoad(TBaseStanchion& c, char key, const std::string& dead, const std::string& live = "0",
                           const std::string& offset = "") {
    TStnLoad* l = c.NewLoad();
    l->fData.ActsAt = key;
    l->fData.LdName = std::string("load ") + key;
    l->fData.DeadXP = dead;
    l->fData.LiveXP = live;
    l->fData.OffsetXP = offset;
    return l;
  }

  static bool HasLine(const TLines& lines, const std::string& text) {
    for (const std::string& l : lines)
      if (l == text) return true;
    return false;
  }
  static bool HasPart(const TLines& lines, const std::string& part) {
    for (const std::string& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  static std::string Joined(const TLines& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
  }

  // Fixes '.' as the decimal point and ',' as the thousands separator, so texts such as "1,250.00"
  // compare exactly.
  ScopedNumberFormat format_{'.', ','};
  Messages messages;
};

}  // namespace coltest
