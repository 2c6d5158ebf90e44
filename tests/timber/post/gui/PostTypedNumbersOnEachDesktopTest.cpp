// What a user types on each desktop the tests use, typed key by key into the post's edit
// dialog as a user does ("12,5", "1.234,5", "1,234.5", "0,02W" in the added moment, which
// takes W, the post's load), applied and saved: the file must hold what the program worked
// with. The oracle is the evaluator on the desktop, not the writer's rule: the text the
// program holds after Apply is evaluated there; the text the file holds is read back as the
// program reads the field and evaluated on the same desktop. A value worked with reads back
// as that value; a text refused reads back refused, or as an earlier version's decimal comma
// the reading tells the user of ("12,5" on a desktop of decimal points). A writer that takes
// a thousands separator out ("1.234,5" saved as 1234.5) or a comma ("12,5" saved as 125)
// gives a value nobody worked with.
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPointer>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e/gui/ItemSession.h"
#include "e2e/gui/TypeKeys.h"
#include "EachRow.h"
#include "core/expr/Evaluate.h"
#include "core/expr/ExprCorrector.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextHelpers.h"
#include "core/text/TypedNumberRead.h"
#include "timber/TimberPost.h"
#include "timber/gui/PostEditDialog.h"

namespace {

struct TDesktop {
  const char* name;
  char decimal, thousands;
};

// The post's "tmx" line in the saved project: its value as written.
std::string MomentInFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  const std::string s = all.str();
  const std::size_t item = s.find("Item 7=");
  const std::string key = "tmx[x moment]=";
  const std::size_t at = s.find(key, item == std::string::npos ? 0 : item);
  if (at == std::string::npos) return "<no moment line>";
  const std::size_t end = s.find_first_of("\r\n", at);
  return s.substr(at + key.size(), end - at - key.size());
}

// A moment text evaluated as the post evaluates it, W standing for a load of 10 kN.
TEvalOutcome Worked(const std::string& text) { return TryEvaluate(ReplaceAll("W", "x10", text)); }

}  // namespace

TEST_F(ItemSession, TypedNumbersOnEachDesktopAreSavedAsWorkedWith) {
  // No correction dialog: a refused text is worked out as refused.
  const ScopedExprCorrector noCorrections(nullptr);
  const TDesktop desktops[] = {{"point", '.', ','}, {"German", ',', '.'}, {"Russian", ',', ' '}};
  const char* const typed[] = {"12,5", "1.234,5", "1,234.5", "0,02W", "12.5", "0.02W"};
  std::vector<std::pair<TDesktop, const char*>> rows;
  for (const TDesktop& desk : desktops)
    for (const char* text : typed) rows.emplace_back(desk, text);
  txtest::EachRow(rows, [&](const std::pair<TDesktop, const char*>& row) {
    const auto& [desk, text] = row;
    const ScopedNumberFormat format(desk.decimal, desk.thousands);
    SCOPED_TRACE(std::string(desk.name) + " desktop, typed " + text);
    ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
    Trigger("acEdit");
    QPointer<TPostEditDlg> dlg = TPostEditDlg::Open();
    ASSERT_FALSE(dlg.isNull());
    txtest::TypeInto(dlg->AddXMomentEdit(), QString::fromUtf8(text));
    ASSERT_EQ(dlg->AddXMomentEdit()->text().toStdString(), text);
    ASSERT_TRUE(dlg->Apply());
    txtest::Settle();
    dlg->close();
    txtest::Settle();
    auto* post = dynamic_cast<TBasePost*>(ItemList->ItemAt(6));
    ASSERT_NE(post, nullptr);
    const TEvalOutcome worked = Worked(post->Data->AddXMomentXP);
    Trigger("acFileSave");

    const std::string inFile = MomentInFile(SampleFile());
    TakeDecimalCommaReads();
    const TEvalOutcome read = Worked(TypedNumberFromFile(inFile));
    const bool toldAsDecimalComma = !TakeDecimalCommaReads().empty();
    if (worked.Ok()) {
      EXPECT_TRUE(read.Ok()) << "the file holds \"" << inFile << "\"";
      EXPECT_DOUBLE_EQ(read.value, worked.value) << "the file holds \"" << inFile << "\"";
    } else {
      EXPECT_TRUE(!read.Ok() || toldAsDecimalComma)
          << "refused as typed, the file holds \"" << inFile << "\", read back as " << read.value;
    }
  });
}

// A post length read with more decimals than the editor's usual three (a file may hold
// "3.0005": the program keeps every decimal it worked with) is shown as read, and an Apply
// that leaves it alone keeps it: the item and the saved file hold 3.0005, as before the edit.
TEST_F(ItemSession, ALengthReadWithMoreDecimalsIsAppliedAsRead) {
  const TDesktop desktops[] = {{"point", '.', ','}, {"German", ',', '.'}};
  txtest::EachRow(std::vector<TDesktop>(std::begin(desktops), std::end(desktops)), [&](const TDesktop& desk) {
    const ScopedNumberFormat format(desk.decimal, desk.thousands);
    SCOPED_TRACE(std::string(desk.name) + " desktop");
    std::string project = txtest::ReadFileBytes(SampleFile());
    const std::string from = "tl [length]=3.000\r\n";
    const std::size_t at = project.find(from);
    ASSERT_NE(at, std::string::npos);
    project.replace(at, from.size(), "tl [length]=3.0005\r\n");
    const std::string file = (Folder() / (std::string(desk.name) + ".txv")).string();
    txtest::WriteFileBytes(file, project);
    if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
    Win().OpenFile(file);
    ASSERT_TRUE(txtest::SpinUntil([] { return Idle() && ItemCount() == 9; }));
    txtest::Settle();
    auto* post = dynamic_cast<TBasePost*>(ItemList->ItemAt(6));
    ASSERT_NE(post, nullptr);
    ASSERT_EQ(post->Data->ActLength, 3.0005f);

    ASSERT_NE(Sheet("7: TIMBER POST"), nullptr);
    Trigger("acEdit");
    QPointer<TPostEditDlg> dlg = TPostEditDlg::Open();
    ASSERT_FALSE(dlg.isNull());
    std::string shown = dlg->LengthEdit()->text().toStdString();
    for (char& c : shown)
      if (c == ',') c = '.';
    EXPECT_EQ(shown, "3.0005");
    ASSERT_TRUE(dlg->Apply());
    txtest::Settle();
    dlg->close();
    txtest::Settle();
    EXPECT_EQ(post->Data->ActLength, 3.0005f);
    Trigger("acFileSave");
    EXPECT_NE(txtest::ReadFileBytes(file).find("tl [length]=3.0005\r\n"), std::string::npos);
  });
}
