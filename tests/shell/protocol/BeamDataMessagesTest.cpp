// The item-data answers for beams with a steel design, with a timber design and with both:
// every query and change, and the no-item answer for every other kind of item.
#include "FakeBeams.h"
#include "ProtocolFixture.h"

#include "shell/DesignDataHooks.h"
#include "shell/ItemDataAnswers.h"
#include "steel/StlSection.h"
#include "support/EachRow.h"

namespace {

// Reads a reply that carries a float packed into the integer result. Integer replies such as the
// -1 for no cantilever must be compared as integers instead.
float Single(std::intptr_t result) { return UnpackSingle(result); }

// SetUp creates seven items in a fixed order, so the item numbers the tests send match the list
// below.
class BeamDataMessagesTest : public ProtocolFixture {
 protected:
  // 1 steel beam, 2 timber beam, 3 loads-only beam, 4 column, 5 text page, 6 timber post,
  // 7 beam in steel and timber.
  void SetUp() override {
    ProtocolFixture::SetUp();
    // Only the four beam kinds are built as FakeBeam. For any other item, Beam() returns null
    // through the dynamic_cast.
    for (TItemTypes kind : {LoadsOnly, StlBeam, TimBeam, ABeam})
      RegisterItemKind(kind, [](TItemTypes k, int id, int wn, TWinOps op) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<FakeBeam>(k, id, wn, op);
      });
    // The order of this list fixes the item numbers 1 to 7. Reordering it would change the item
    // every test addresses.
    for (TItemTypes kind : {StlBeam, TimBeam, LoadsOnly, Stanch, UTP, TPost, ABeam}) ItemList->CreateItem(kind);
    steel = Beam(1);
    timber = Beam(2);
    both = Beam(7);
    // Assigning through the reference resets the shared hooks, so no hook set by an earlier test
    // is still in place.
    hooks = TDesignDataHooks{};
  }
  void TearDown() override {
    // The hook lambdas capture test locals by reference. Resetting here keeps them from outliving
    // the test.
    DesignDataHooks() = TDesignDataHooks{};
    ProtocolFixture::TearDown();
  }
  FakeBeam* Beam(int n) { return dynamic_cast<FakeBeam*>(ItemList->ItemWithId(n)); }
  // This cast is only valid for beams built with a steel design (kinds StlBeam and ABeam). For any
  // other beam, Stl() is null and so is the result.
  FakeSteelDesign* SteelOf(FakeBeam* b) { return static_cast<FakeSteelDesign*>(b->Stl()); }

  FakeBeam* steel = nullptr;
  FakeBeam* timber = nullptr;
  FakeBeam* both = nullptr;
  // The message handlers call through this shared object, so a test steers them by assigning its
  // members.
  TDesignDataHooks& hooks = DesignDataHooks();
};

TEST_F(BeamDataMessagesTest, BeamFlagsAreReadAndSetMarkingTheBeamEditedOnlyOnAChange) {
  struct Flag {
    TMessageId get, set;
    bool TAbstractBeam::*field;
  } flags[] = {{wmGetAutoOW, wmSetAutoOW, &TAbstractBeam::AutoOW},
               {wmGetPrintBMSF, wmSetPrintBMSF, &TAbstractBeam::PrintBMSFDiagram},
               {wmGetPrintLoadDiag, wmSetPrintLoadDiag, &TAbstractBeam::PrintLoadDiagram}};
  for (const auto& f : flags) {
    SCOPED_TRACE(f.set);
    // Clearing the flags matters because the previous flag's set left the steel beam edited, which
    // would hide the check below.
    for (FakeBeam* b : {steel, timber, both}) b->SetEdited(false);
    EXPECT_EQ(Send(f.get, 1), 0);
    // The get just above replied 0, so setting 0 is no change.
    Send(f.set, 1, 0);
    EXPECT_FALSE(steel->Edited()) << "the value the beam already has leaves it unedited";
    // 5 is nonzero and sets the flag to true. The get then replies 1, not 5.
    Send(f.set, 1, 5);
    EXPECT_TRUE(steel->*f.field);
    EXPECT_TRUE(steel->Edited());
    EXPECT_EQ(Send(f.get, 1), 1);
    // The flags are fields of TAbstractBeam, so a timber beam answers them just as a steel beam
    // does.
    Send(f.set, 2, 1);
    EXPECT_EQ(Send(f.get, 2), 1);
    // Other items: 0 and nothing changes.
    EXPECT_EQ(Send(f.get, 4), 0);
    // A column replies 0 to both get and set, and so does item number 99, which does not exist.
    EXPECT_EQ(Send(f.set, 4, 1), 0);
    EXPECT_EQ(Send(f.get, 99), 0);
  }
}

TEST_F(BeamDataMessagesTest, GeometryTravelsAsSingles) {
  // 4.5 and 1.25 are the figures FakeBeam's constructor sets. The first cantilever is 0.
  EXPECT_FLOAT_EQ(Single(Send(wmGetSpan, 1)), 4.5f);
  // The comparison is on the packed bits, so the reply has to be exactly a packed 0.0f.
  EXPECT_EQ(Send(wmGetR1CantLen, 1), PackSingle(0.0f));
  EXPECT_FLOAT_EQ(Single(Send(wmGetR2CantLen, 2)), 1.25f);
  // A column has no cantilevers: -1 as an integer, not the Single -1.
  EXPECT_EQ(Send(wmGetR1CantLen, 4), -1);
  // The text page also gets the integer -1. The span of a non-beam, by contrast, is 0.
  EXPECT_EQ(Send(wmGetR2CantLen, 5), -1);
  EXPECT_EQ(Send(wmGetSpan, 4), 0);

  const std::intptr_t six = PackSingle(6.0f);
  // The set replies with the same packed value it was given.
  EXPECT_EQ(Send(wmSetSpan, 1, six), six);
  EXPECT_FLOAT_EQ(steel->Span(), 6.0f);
  EXPECT_EQ(Send(wmSetSpan, 4, six), -1);

  // Item 3, the loads-only beam, is a FakeBeam. PLCount is always 2, and position 2 gives 3.0.
  EXPECT_EQ(Send(wmGetPointLoadCount, 3), 2);
  EXPECT_FLOAT_EQ(Single(Send(wmGetPointLoadPos, 3, 2)), 3.0f);
  // Item 6, the timber post, is no FakeBeam: it has no count and no positions.
  EXPECT_EQ(Send(wmGetPointLoadCount, 6), 0);
  EXPECT_EQ(Send(wmGetPointLoadPos, 6, 1), 0);

  // The moment at 2.5 m: 10 x 2.5 = 25 kNm; the shear 20 - 2.5 = 17.5 kN, both with every
  // load, the live load everywhere and factored.
  EXPECT_FLOAT_EQ(Single(Send(wmGetBMAt, 7, PackSingle(2.5f))), 25.0f);
  // BMat stored its arguments, so these checks show the fixed load choice the handler passes in.
  EXPECT_FLOAT_EQ(both->AskedAt, 2.5f);
  EXPECT_TRUE(both->AskedLoads.Has(duNA) && both->AskedLoads.Has(duDead) && both->AskedLoads.Has(duLive));
  EXPECT_EQ(both->AskedLiveOn, loAll);
  EXPECT_EQ(both->AskedFactored, eqFactored);
  EXPECT_FLOAT_EQ(Single(Send(wmGetSFAt, 7, PackSingle(2.5f))), 17.5f);
  EXPECT_EQ(Send(wmGetBMAt, 4, PackSingle(2.5f)), 0);
  EXPECT_EQ(Send(wmGetSFAt, 5, PackSingle(2.5f)), 0);
}

TEST_F(BeamDataMessagesTest, TextsGoThroughTheMailbox) {
  EXPECT_EQ(Query(wmAskStlFailMessage, 1), "Member fails in bending");
  // "left" is put into the mailbox beforehand so the test can tell whether a reply overwrote it.
  PutMainText("left");
  Send(wmAskStlFailMessage, 4);
  EXPECT_EQ(PeekMainText(), "left") << "no reply for a column";
  std::string taken;
  // This empties the mailbox so that the following checks start from an empty text.
  TakeMainText(taken);

  steel->Location = "Grid B/3";
  std::string reply;
  // The reply arrives through the mailbox, and the result 0 signals success.
  EXPECT_EQ(SendMainQuery(wmAskBeamLocation, 1, reply), 0);
  EXPECT_EQ(reply, "Grid B/3");
  EXPECT_EQ(SendMainQuery(wmAskBeamLocation, 4, reply), -1);

  // A failed tell still takes the text, which leaves the mailbox empty.
  EXPECT_EQ(SendMainText(wmTellBeamLocation, 0, "Nowhere"), -1) << "item number 0 is no item";
  EXPECT_EQ(PeekMainText(), "");
  EXPECT_EQ(SendMainText(wmTellBeamLocation, 2, "Over kitchen"), 0);
  EXPECT_EQ(timber->Location, "Over kitchen");
  PutMainText("Lost");
  EXPECT_EQ(Send(wmTellBeamLocation, 6), -1);
  EXPECT_EQ(PeekMainText(), "") << "the text is taken even when no beam takes it";
}

TEST_F(BeamDataMessagesTest, ListsAndObjectsOfTheBeam) {
  // Each reply is the address of the beam's own list, packed with txp::ToParam.
  EXPECT_EQ(Send(wmGetBeamLoads, 1), txp::ToParam(&steel->Loads));
  EXPECT_EQ(Send(wmGetBeamNotes, 2), txp::ToParam(&timber->Notes));
  EXPECT_EQ(Send(wmGetBeamLoads, 4), 0);
  EXPECT_EQ(Send(wmGetBeamNotes, 5), 0);

  std::vector<std::string> lines{"own line"};
  steel->DispLines = {"first", "second"};
  // The beam's display lines go in front of the caller's existing line.
  Send(wmInsertBeamDispLines, 1, txp::ToParam(&lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "own line"}));
  // The hash line is appended at the end, which makes four lines.
  Send(wmGetBeamHashVars, 1, txp::ToParam(&lines));
  EXPECT_EQ(lines.back(), "#span=4.5");
  Send(wmInsertBeamDispLines, 4, txp::ToParam(&lines));
  // A column inserts nothing, so the count stays at 4.
  EXPECT_EQ(lines.size(), 4u);

  int engine = 0;
  // Only the pointer value is compared. FakeBeam::SetScripterVars just stores it.
  auto* scripter = reinterpret_cast<IScriptSeam*>(&engine);
  Send(wmSetScripterVars, 0, txp::ToParam(scripter));
  EXPECT_EQ(steel->Scripter, nullptr) << "item number 0 is no item";
  Send(wmSetScripterVars, 1, txp::ToParam(scripter));
  EXPECT_EQ(steel->Scripter, scripter);
}

TEST_F(BeamDataMessagesTest, PicturesBelongToTheCallerAndPrintingFailuresAreReported) {
  struct Case {
    TMessageId msg;
    std::intptr_t itemNo;
    int imageNo;  // 0: no picture
  } cases[] = {{wmGetBMSFJPEG, 1, 2}, {wmGetLoadDiagJPEG, 2, 1}, {wmGetBMSFJPEG, 4, 0},
               {wmGetLoadDiagJPEG, 5, 0}, {wmGetColumnJPEG, 1, 0}, {wmGetOLEJPEG, 1, 0}};
  txtest::EachRow(cases, [&](const auto& c) {
    SCOPED_TRACE(c.msg);
    // lParam carries the size 300 x 200. The unique_ptr takes the reply, since the caller owns the
    // picture.
    std::unique_ptr<TJPEGImage> jpeg(txp::FromParam<TJPEGImage>(Send(c.msg, c.itemNo, txp::PackSize(300, 200))));
    if (c.imageNo == 0) {
      EXPECT_EQ(jpeg, nullptr);
      return;
    }
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width, 300);
    EXPECT_EQ(jpeg->Height, 200);
    EXPECT_EQ(jpeg->Bytes, std::vector<unsigned char>{static_cast<unsigned char>(c.imageNo)});
  });

  Send(wmPrintBMDiagram, 1);
  Send(wmPrintLoadDiagram, 1);
  Send(wmPrintOpeningDiagram, 1);
  Send(wmPrintOpeningDiagram, 2);  // no steel design, no openings
  // The print messages map to PrintDiag numbers: bending moment 2, load 1, openings 3.
  EXPECT_EQ(steel->Events, (std::vector<std::string>{"PrintDiag 2", "PrintDiag 1", "PrintDiag 3"}));
  EXPECT_TRUE(timber->Events.empty());

  // A failure while printing is reported and the program goes on.
  steel->ThrowOnPrint = true;
  EXPECT_EQ(Send(wmPrintBMDiagram, 1), 0);
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Error");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "Error encountered when printing bending moment diagram");
  EXPECT_EQ(messages.TaskBoxes()[0].footer, "printer gone");
}

TEST_F(BeamDataMessagesTest, SteelDesignAnswers) {
  TStlSection section;
  section.Width = 133.2f;
  FakeSteelDesign* stl = SteelOf(steel);
  stl->ThisStl = &section;
  // With a Multi of 1, the fake's NoOfSecs reports 2 sections.
  stl->Data->Multi = 1;
  stl->Data->Grade = S355;
  steel->Cb = 1.75f;
  int bearings = 0;
  // The int is only an address to compare; it is never read as bearings.
  stl->Bearings = reinterpret_cast<TBearings*>(&bearings);
  std::vector<const TBaseItem*> redone;
  // Records each design whose bearings are worked out again. Only wmGetStlBearings should trigger
  // it, and only once.
  hooks.RedoBearings = [&](TBaseItem& design) { redone.push_back(&design); };
  // The width comes through this hook rather than straight from the section.
  hooks.SectionWidth = [](const TStlSection& s) { return s.Width; };

  EXPECT_EQ(Send(wmGetStlObject, 1), txp::ToParam(stl));
  EXPECT_EQ(Send(wmGetStlData, 1), txp::ToParam(stl->Data.get()));
  EXPECT_EQ(Send(wmGetSteelGrade, 1), S355);
  EXPECT_EQ(Send(wmGetSection, 1), txp::ToParam(&section));
  EXPECT_EQ(Send(wmGetSectionCount, 1), 2);
  EXPECT_FLOAT_EQ(Single(Send(wmGetCb, 1)), 1.75f);
  EXPECT_FLOAT_EQ(Single(Send(wmGetSectionWidth, 1)), 133.2f);
  EXPECT_EQ(Send(wmGetStlBearings, 1), txp::ToParam(stl->Bearings));
  EXPECT_EQ(redone, std::vector<const TBaseItem*>{stl}) << "the bearings are worked out first";
  std::string reply;
  EXPECT_EQ(SendMainQuery(wmAskSectionName, 1, reply), 0);
  EXPECT_EQ(reply, "203x133x25 UB");
  // The count sent lands in Data->Multi unchanged.
  Send(wmSetSectionCount, 1, 3);
  EXPECT_EQ(stl->Data->Multi, 3);

  // A beam without a steel design, and items that are no beams.
  for (std::intptr_t n : {2, 3, 4, 5, 99}) {
    SCOPED_TRACE(n);
    for (TMessageId msg : {wmGetStlObject, wmGetStlData, wmGetSteelGrade, wmGetSection, wmGetSectionCount, wmGetCb,
                           wmGetSectionWidth, wmGetStlBearings, wmGetColumnData})
      EXPECT_EQ(Send(msg, n), 0) << msg;
    // For the stress ratio, the no-item answer is -1 rather than 0.
    EXPECT_EQ(Send(wmGetColumnStressRatio, n), -1);
  }
  // The section name: no reply and 0 for a beam without steel, -1 for a page or no item.
  PutMainText("left");
  EXPECT_EQ(Send(wmAskSectionName, 2), 0);
  EXPECT_EQ(PeekMainText(), "left");
  EXPECT_EQ(Send(wmAskSectionName, 5), -1);
  EXPECT_EQ(Send(wmAskSectionName, 99), -1);
  // None of the failed queries worked out bearings again.
  EXPECT_EQ(redone.size(), 1u);
}

TEST_F(BeamDataMessagesTest, AnASBSectionTakesTheBeamToS355Once) {
  TStlSection asb, plain;
  // Only the section called asb counts as ASB.
  hooks.SectionIsASB = [&](const TStlSection& s) { return &s == &asb; };
  FakeSteelDesign* stl = SteelOf(both);
  stl->Data->Grade = S275;
  // SSort and the edited flag are set to values the set must change, so both changes can be seen.
  stl->Data->SSort = soWeight;
  stl->SetEdited(false);

  EXPECT_EQ(Send(wmSetSection, 7, txp::ToParam(&asb)), 0);
  EXPECT_EQ(stl->ThisStl, &asb);
  EXPECT_EQ(stl->Data->Grade, S355);
  EXPECT_EQ(stl->Data->SSort, soCheck) << "the design checks the section given";
  EXPECT_TRUE(stl->Edited());
  EXPECT_TRUE(both->Edited()) << "the beam is applied as an editor's Apply applies it";
  ASSERT_EQ(messages.TaskBoxes().size(), 1u);
  EXPECT_EQ(messages.TaskBoxes()[0].instruction, "Steel grade changed");
  EXPECT_EQ(messages.TaskBoxes()[0].content, "The steel grade has been changed to S355 (ASB sections are not made in S275 steel)");

  // The grade is already S355, so no box appears. Moving to a plain section keeps S355 rather than
  // going back to S275.
  Send(wmSetSection, 7, txp::ToParam(&asb));
  Send(wmSetSection, 7, txp::ToParam(&plain));
  EXPECT_EQ(messages.TaskBoxes().size(), 1u) << "a beam already in S355 shows no message";
  EXPECT_EQ(stl->ThisStl, &plain);
  EXPECT_EQ(stl->Data->Grade, S355);

  // A timber beam and a page take no section.
  EXPECT_EQ(Send(wmSetSection, 2, txp::ToParam(&plain)), 0);
  EXPECT_EQ(Send(wmSetSection, 5, txp::ToParam(&plain)), 0);
}

TEST_F(BeamDataMessagesTest, TimberDesignAnswers) {
  FakeTimberDesign* tim = static_cast<FakeTimberDesign*>(timber->Tim());
  int species = 0, bearings = 0;
  tim->Gr = reinterpret_cast<TSpecies*>(&species);
  tim->Bearings = reinterpret_cast<TBearings*>(&bearings);
  int redone = 0;
  // Only calls on the timber beam's own design add to the count, so a redo on beam 7's design
  // would not count.
  hooks.RedoBearings = [&](TBaseItem& design) { redone += &design == tim; };

  for (std::intptr_t n : {2, 7}) {
    SCOPED_TRACE(n);
    // Beam 7 has its own FakeTimberDesign with the same fixed figures as beam 2's.
    TBaseTimBeam* design = Beam(static_cast<int>(n))->Tim();
    EXPECT_EQ(Send(wmGetTimData, n), txp::ToParam(design->Data.get()));
    EXPECT_FLOAT_EQ(Single(Send(wmGetTimPComp, n)), 2.4f);
    EXPECT_FLOAT_EQ(Single(Send(wmGetTimNetWidth, n)), 47.0f);
    EXPECT_FLOAT_EQ(Single(Send(wmGetTimOAWidth, n)), 94.0f);
    EXPECT_EQ(Query(wmAskTimPCompLine, n), "Bearing stress 2.4 N/mm2");
    EXPECT_EQ(Query(wmAskTimSectionName, n), "47 x 200");
  }
  EXPECT_EQ(Send(wmGetTimSpecies, 2), txp::ToParam(tim->Gr));
  EXPECT_EQ(Send(wmGetTimBearings, 2), txp::ToParam(tim->Bearings));
  EXPECT_EQ(redone, 1);

  // 1 is steel only, 3 has no design, 4 is a column, 6 is a post and 99 does not exist. With the
  // ItemData hook at its default, even the post gives 0 for wmGetPostData.
  for (std::intptr_t n : {1, 3, 4, 6, 99}) {
    SCOPED_TRACE(n);
    for (TMessageId msg : {wmGetTimData, wmGetTimPComp, wmGetTimNetWidth, wmGetTimOAWidth, wmGetTimSpecies,
                           wmGetTimBearings, wmGetPostData})
      EXPECT_EQ(Send(msg, n), 0) << msg;
    PutMainText("left");
    // The section name gets no reply, while the bearing-stress line below gets an empty one.
    Send(wmAskTimSectionName, n);
    EXPECT_EQ(PeekMainText(), "left") << "no reply";
    EXPECT_EQ(Query(wmAskTimPCompLine, n), "") << "an empty reply";
  }
}

TEST_F(BeamDataMessagesTest, ColumnsAndPostsAnswerThroughTheirSubsystems) {
  int columnData = 0, postData = 0;
  TStlSection section;
  // One hook serves both kinds and picks the data by the item's kind.
  hooks.ItemData = [&](TBaseItem& item) -> void* { return item.What() == Stanch ? &columnData : &postData; };
  hooks.ColumnStressRatio = [](TBaseItem&) { return 0.85f; };
  hooks.ColumnGrade = [](TBaseItem&) { return S355; };
  hooks.ColumnSection = [&](TBaseItem&) { return &section; };
  hooks.SectionName = [](const TStlSection&) { return std::string("152x152x23 UC"); };
  TStlSection* given = nullptr;
  hooks.SetColumnSection = [&](TBaseItem&, TStlSection* s) { given = s; };

  EXPECT_EQ(Send(wmGetColumnData, 4), txp::ToParam(&columnData));
  EXPECT_EQ(Send(wmGetPostData, 6), txp::ToParam(&postData));
  // The reply is 0, not &columnData, so the post message is only answered for a post.
  EXPECT_EQ(Send(wmGetPostData, 4), 0);
  EXPECT_FLOAT_EQ(Single(Send(wmGetColumnStressRatio, 4)), 0.85f);
  EXPECT_EQ(Send(wmGetSteelGrade, 4), S355);
  EXPECT_EQ(Send(wmGetSection, 4), txp::ToParam(&section));
  EXPECT_EQ(Query(wmAskSectionName, 4), "152x152x23 UC");
  Send(wmSetSection, 4, txp::ToParam(&section));
  EXPECT_EQ(given, &section);

  // A column's reaction is its total dead and/or live load, whatever the support and
  // factoring: dead 30 kN, live 12 kN.
  hooks.ItemTotal = [](TBaseItem&, bool dead) { return dead ? 30.0f : 12.0f; };
  // The four requests differ in which of dead and live they include. Traced: live only gives 12,
  // dead only 30, both 30 + 12 = 42, and neither a packed 0.
  EXPECT_FLOAT_EQ(Single(Send(wmGetReaction, 4, ReactionRequest(2, false, true, false))), 12.0f);
  EXPECT_FLOAT_EQ(Single(Send(wmGetReaction, 4, ReactionRequest(1, true, false, true))), 30.0f);
  EXPECT_FLOAT_EQ(Single(Send(wmGetReaction, 4, ReactionRequest(1, true, true, false))), 42.0f);
  EXPECT_EQ(Send(wmGetReaction, 4, ReactionRequest(1, false, false, false)), PackSingle(0.0f));
}

TEST_F(BeamDataMessagesTest, SteelFamiliesAndTimberClassesComeFromTheirData) {
  // A data file with families 'U' and 'C'; 'C' chosen for use.
  hooks.FamilyName = [](int n, bool selected, bool longName) {
    // The full list holds "U" then "C" and the selected list only "C". n counts from 1, and any n
    // past the end gives an empty name.
    const std::string codes = selected ? "C" : "UC";
    if (n > static_cast<int>(codes.size())) return std::string();
    return std::string(longName ? "Long " : "Short ") + codes[static_cast<std::size_t>(n - 1)];
  };
  std::vector<std::pair<char, TStlOrder>> asked;
  hooks.FillCheckList = [&](char code, TStlOrder order, std::vector<std::string>& names) {
    asked.push_back({code, order});
    names.push_back(std::string(1, code) + "1");
  };
  hooks.SteelTableLines = [](int n, TStlOrder order) {
    return std::vector<std::string>{"family " + std::to_string(n) + " order " + std::to_string(order)};
  };
  hooks.TimberE = [](int index, int members) { return 1000 * index + members; };

  EXPECT_EQ(Query(wmAskFamilyLongName, 1), "Long U");
  EXPECT_EQ(Query(wmAskFamilyShortName, 2), "Short C");
  // 0x102 has low byte 2, so it picks the second family, "C".
  EXPECT_EQ(Query(wmAskFamilyShortName, 0x102), "Short C") << "the low byte of wParam counts";
  EXPECT_EQ(Query(wmAskSelFamilyLongName, 1), "Long C");
  // The selected list has one family, so number 2 is past its end.
  EXPECT_EQ(Query(wmAskSelFamilyShortName, 2), "");
  EXPECT_EQ(Query(wmAskFamilyLongName, 0), "");

  std::vector<std::string> names;
  // wParam carries the family code. Each message fixes its own order and appends to the same list.
  Send(wmFillCheckListTable, 'U', txp::ToParam(&names));
  Send(wmFillCheckListDepth, 'C', txp::ToParam(&names));
  Send(wmFillCheckListWeight, 'U', txp::ToParam(&names));
  EXPECT_EQ(names, (std::vector<std::string>{"U1", "C1", "U1"}));
  EXPECT_EQ(asked, (std::vector<std::pair<char, TStlOrder>>{{'U', soTable}, {'C', soDepth}, {'U', soWeight}}));

  // The section tables: a new list the caller owns.
  const std::pair<TMessageId, TStlOrder> tables[] = {
      {wmSteelTableDepth, soDepth}, {wmSteelTableTable, soTable}, {wmSteelTableWeight, soWeight}};
  txtest::EachRow(tables, [&](const auto& row_) {
    const auto& [msg, order] = row_;
    // wParam 2 is the family number. The reply is a new list, owned and freed here.
    std::unique_ptr<std::vector<std::string>> lines(txp::FromParam<std::vector<std::string>>(Send(msg, 2)));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(*lines, std::vector<std::string>{"family 2 order " + std::to_string(order)});
  });

  // 1000 x 3 + 2 = 3002: wParam is the index and lParam the member count.
  EXPECT_EQ(Send(wmGetTimberE, 3, 2), 3002);
  std::vector<std::string> classes;
  Send(wmListTimberGrades, 0, txp::ToParam(&classes));
  std::vector<std::string> expected;
  ListTimberSpecies(expected);
  // The reply must match what ListTimberSpecies gives directly.
  EXPECT_EQ(classes, expected);
}

TEST_F(BeamDataMessagesTest, InExpandModeTheDesignWindowsTakeTheItemAreaToo) {
  const TRect area = TRect::FromBounds(0, 0, 640, 480);
  ops.Expand = true;
  // The windows of both designs get the area as well, even though only the loads sheet is shown.
  Send(wmDisplayItemAt, 6, 0);  // the beam in steel and timber, its loads sheet
  EXPECT_EQ(both->WinRect(), area);
  EXPECT_EQ(both->Stl()->WinRect(), area);
  EXPECT_EQ(both->Tim()->WinRect(), area);
  // List index 1 is item 2, the timber beam, and view 3 is its timber sheet.
  Send(wmDisplayItemAt, 1, 3);  // the timber beam, its timber sheet
  EXPECT_EQ(timber->Tim()->WinRect(), area);
  EXPECT_EQ(timber->Events, std::vector<std::string>{"TimDisp " + std::to_string(doDefault)});
  ops.Expand = false;
  Send(wmDisplayItemAt, 0, 1);  // the steel beam, its steel sheet, rectangles kept
  // With expand off, the steel window keeps the rectangle it already had.
  EXPECT_NE(steel->Stl()->WinRect(), area);
  EXPECT_EQ(steel->Events, std::vector<std::string>{"StlDisp " + std::to_string(doDefault)});
}

TEST_F(BeamDataMessagesTest, TheSheetsOfTheItemOnDisplay) {
  // These messages carry no item number; they act on the item on display.
  ops.OnDisplay = steel;
  Send(wmShowSteelSummary);
  Send(wmShowTimberDetails);
  Send(wmShowTimberSummary);
  Send(wmShowStlAnalysis);
  Send(wmShowTimAnalysis);
  // Each message maps to one sheet: steel summary to StlDisp doOpp, timber details to TimDisp
  // doDetails, timber summary to TimDisp doSummary, and each analysis to its own call.
  EXPECT_EQ(steel->Events, (std::vector<std::string>{"StlDisp " + std::to_string(doOpp),
                                                     "TimDisp " + std::to_string(doDetails),
                                                     "TimDisp " + std::to_string(doSummary), "ShowStlAnalysis",
                                                     "ShowTimAnalysis"}));
  EXPECT_EQ(ops.Calls, std::vector<std::string>{"ActiveFormChanged"});
  // A page on display, or none: nothing.
  ops.OnDisplay = ItemList->ItemWithId(5);
  for (TMessageId msg : {wmShowSteelSummary, wmShowTimberDetails, wmShowStlAnalysis, wmShowTimAnalysis})
    EXPECT_EQ(Send(msg), 0);
  ops.OnDisplay = nullptr;
  EXPECT_EQ(Send(wmShowTimberSummary), 0);
  EXPECT_TRUE(ItemEvents().empty());
}

}  // namespace
