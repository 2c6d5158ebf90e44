// An item copied and pasted, as the project manager's Copy and Paste do it, whose every
// declared number field (core/model/ItemNumberFields.h: a field declared joins the test by
// itself) holds a text the field refuses: the pasted item is read by the same reader as the
// item it was copied from, so it refuses each field alike, names it, and keeps each text as
// written, never reading a field by its leading digits.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "NumberFieldItems.h"
#include "ProbeRun.h"
#include "SampleSession.h"
#include "core/queue/ProjectReading.h"
#include "platform/channel/MainChannel.h"
#include "platform/channel/MessageIds.h"

namespace fs = std::filesystem;
using namespace txtest::numberfields;

namespace {

// What every declared field is written as: its value with a letter after it, which no field
// takes ("4.000x", "99x", "1.25x").
std::string Refused(const TItemNumberField& f) { return f.example + "x"; }

std::vector<std::string> SavedLines(TBaseItem& item) {
  TLines lines;
  item.AddSaveLines(lines);
  // The heading names the item's number, and a pasted item is given a unique id of its own
  // (unless the one it came with was refused, and is kept as written).
  if (!lines.empty()) lines.erase(lines.begin());
  std::erase_if(lines, [](const std::string& l) { return l.size() > 1 && l[1] == '#' && std::isdigit(static_cast<unsigned char>(l.back())); });
  return lines;
}

class PastedFields : public SampleSession {};

}  // namespace

TEST_F(PastedFields, APastedItemRefusesAndKeepsEveryFieldAsTheItemCopied) {
  auto items = Items();
  for (const TItemNumberField& f : ItemNumberFields()) {
    const auto kind = ItemsOfKind().find(f.kind);
    ASSERT_NE(kind, ItemsOfKind().end()) << f.kind;
    for (int i : kind->second)
      for (std::string& line : items[static_cast<std::size_t>(i)])
        if (IsLineOf(line, f.key)) line = line.substr(0, line.find('=') + 1) + Refused(f);
  }
  std::vector<std::string> project = ProjectHead();
  for (const auto& item : items) project.insert(project.end(), item.begin(), item.end());
  project.insert(project.end(), {"", "- END OF FILE -"});
  const fs::path file = txtest::MakeTempDir("pasted-fields") / "Fields.txv";
  txtest::WriteProject(file, project);

  if (Win().PrjNotSaved()) Messages().QueueAnswer(mrNo);
  Win().OpenFile(file.string());
  const int count = static_cast<int>(items.size());
  ASSERT_TRUE(txtest::SpinUntil([count] { return Idle() && ItemCount() == count && !ProjectBeingRead(); }));
  txtest::Settle();

  for (int i = 0; i < count; ++i) {
    SCOPED_TRACE("item " + std::to_string(i + 1));
    TBaseItem& copied = *ItemList->ItemAt(i);
    const int pastedAt = ItemCount();
    SendToMain(wmCopyItem, i);
    SendToMain(wmPasteItem);
    ASSERT_TRUE(txtest::SpinUntil([pastedAt] { return Idle() && ItemCount() == pastedAt + 1; }));
    txtest::Settle();
    TBaseItem& pasted = *ItemList->ItemAt(pastedAt);
    const std::vector<std::string> saved = SavedLines(pasted);
    EXPECT_EQ(saved, SavedLines(copied));
    EXPECT_EQ(pasted.RefusedFields.Why(), copied.RefusedFields.Why());
    // Each field the item was written with is kept as written.
    for (const TItemNumberField& f : ItemNumberFields()) {
      const auto kind = ItemsOfKind().find(f.kind);
      bool ofThisItem = false;
      for (int k : kind->second) ofThisItem = ofThisItem || k == i;
      bool written = false;
      for (const std::string& line : items[static_cast<std::size_t>(i)]) written = written || IsLineOf(line, f.key);
      if (!ofThisItem || !written) continue;
      bool kept = false;
      for (const std::string& line : saved) kept = kept || (IsLineOf(line, f.key) && line.ends_with("=" + Refused(f)));
      EXPECT_TRUE(kept) << f.key << " is not kept as \"" << Refused(f) << "\"";
    }
  }
}
