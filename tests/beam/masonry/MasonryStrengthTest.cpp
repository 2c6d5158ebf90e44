// Strength of masonry from a masonry reference: fk, the local design strength, the
// description and the working line.
#include <gtest/gtest.h>

#include "fakes/RecordingUserMessages.h"
#include "beam/masonry/MasonryStrength.h"
#include "core/text/NumberFormat.h"

TEST(MasonryStrength, CharacteristicAndLocalDesignStrengths) {
  struct Case {
    const char* ref;
    float fk;
    float local;
  };
  const Case cases[] = {
      // The default: mortar (iii) brick of 7 N/mm2, fk = 2.5 + 0.4 x 0.9 = 2.86; normal
      // controls, gamma_m 3.5: 2.86 / 3.5 = 0.8171.
      {"20000_7.00_000", 2.86f, 2.86f / 3.5f},
      // Brick of 150 and more takes the last column: (iii) 15.4.
      {"20000_150._000", 15.4f, 15.4f / 3.5f},
      {"20000_9999_000", 15.4f, 15.4f / 3.5f},
      // Solid block 140 mm thick, (iii), 7.3 N/mm2: SF = 215/140 = 1.5357, between the
      // 0.6 table (3.2) and the 2.0 table (6.4): 3.2 + (1.5357 - 0.6)/1.4 x 3.2 = 5.3388.
      // Class 1 (x 1.25) with special construction and normal manufacture (/2.8):
      // 5.3388 x 1.25 / 2.8 = 2.3834.
      {"22110_7.30_140", 5.33878f, 2.38338f},
      // Solid block 100 mm thick: SF 2.15, the 2.0 table: (iii) at 7.3 = 6.4.
      {"22000_7.30_100", 6.4f, 6.4f / 3.5f},
      // Hollow block 100 mm, (i), 10.4: Table 2c 8.1; Class 2 (x 1.5), normal construction
      // and special manufacture (/3.1): 8.1 x 1.5 / 3.1 = 3.9194.
      {"01201_10.4_100", 8.1f, 8.1f * 1.5f / 3.1f},
      // A block with no thickness counts as SF 0.6: Table 2b, (ii) at 5.2 = 2.5; special
      // and special (/2.5).
      {"12011_5.20_000", 2.5f, 1.0f},
      // Class 2 with special construction and normal manufacture: (i) brick of 10 = 4.0;
      // 4.0 x 1.5 / 2.8 = 2.1429.
      {"00210_10.0_000", 4.0f, 4.0f * 1.5f / 2.8f},
      // Below the table: fk 0.000001.
      {"20000_4.00_000", 0.000001f, 0.000001f / 3.5f},
      // No reference.
      {"20000_7.00", 0.0f, 0.0f},
      {"", 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Table2MasonryStrength(c.ref), c.fk, 1e-4) << c.ref;
    EXPECT_NEAR(LocalDesignStrength(c.ref), c.local, 1e-4) << c.ref;
  }
}

TEST(MasonryStrength, ATextWithOtherThanDigitsForItsChoicesIsNoReference) {
  RecordingUserMessages messages;
  // "/" is below "0": read as a reference it gave a negative unit type or mortar row; it is
  // no reference at all, so no strength and no warning.
  EXPECT_FLOAT_EQ(Table2MasonryStrength("2/000_7.00_000"), 0.0f);
  EXPECT_FLOAT_EQ(Table2MasonryStrength("/0000_7.00_000"), 0.0f);
  EXPECT_FLOAT_EQ(LocalDesignStrength("Concrete block"), 0.0f);
  EXPECT_TRUE(messages.Dialogs().empty());
}

TEST(MasonryStrength, UnitBelowTheTable) {
  EXPECT_TRUE(MasonryUnitBelowTable("20000_4.00_000"));
  EXPECT_FALSE(MasonryUnitBelowTable("20000_5.00_000"));
  EXPECT_TRUE(MasonryUnitBelowTable("21000_2.80_100"));
  EXPECT_FALSE(MasonryUnitBelowTable("21000_2.90_100"));
  EXPECT_FALSE(MasonryUnitBelowTable("20000_7.00"));  // no reference
}

TEST(MasonryStrength, Descriptions) {
  const std::pair<const char*, const char*> cases[] = {
      {"20000_7.00_000", "7N/mm<2> brick, class (iii) mortar, normal const/normal mfr"},
      {"22110_7.30_140",
       "140mm 7.3N/mm<2> solid block (SF=1.54), class (iii) mortar, special const/normal mfr, Class 1 bearing"},
      {"01201_3.60_100",
       "100mm 3.6N/mm<2> hollow block (SF>2.0), class (i) mortar, normal const/special mfr, Class 2 bearing"},
      {"31011_10.0_300", "300mm 10N/mm<2> hollow block (SF=0.72), class (iv) mortar, special const/special mfr"},
      // A brick ignores the thickness.
      {"10000_20.0_215", "20N/mm<2> brick, class (ii) mortar, normal const/normal mfr"},
      {"20000_7.00", ""},
  };
  for (const auto& [ref, text] : cases) EXPECT_EQ(MasonryDescription(ref), text) << ref;
}

TEST(MasonryStrength, WorkingLines) {
  const std::pair<const char*, const char*> cases[] = {
      {"20000_7.00_000", "Local design strength (factored) = 2.86/3.5 = 0.82N/mm<2> (BS5628-1:2005 Table 2a)"},
      {"22110_7.30_140",
       "Local design strength (factored) = 5.339 x 1.25/2.8 = 2.38N/mm<2> (BS5628-1:2005 Tables 2bc/2d)"},
      {"21110_7.30_140",
       "Local design strength (factored) = 5.138 x 1.25/2.8 = 2.29N/mm<2> (BS5628-1:2005 Tables 2c/2f)"},
      {"01201_10.4_100", "Local design strength (factored) = 8.1 x 1.5/3.1 = 3.92N/mm<2> (BS5628-1:2005 Table 2f)"},
      {"22000_7.30_100", "Local design strength (factored) = 6.4/3.5 = 1.83N/mm<2> (BS5628-1:2005 Table 2d/2e)"},
      {"12011_5.20_000", "Local design strength (factored) = 2.5/2.5 = 1.00N/mm<2> (BS5628-1:2005 Table 2)"},
      {"20000_7.00", ""},
  };
  for (const auto& [ref, text] : cases) EXPECT_EQ(LocalDesignStrengthLines(ref), text) << ref;
}

TEST(MasonryStrength, WorkingLineUsesTheUsersDecimalSeparator) {
  ScopedNumberFormat comma(',', '.');
  EXPECT_EQ(LocalDesignStrengthLines("20000_7.00_000"),
            "Local design strength (factored) = 2,86/3.5 = 0,82N/mm<2> (BS5628-1:2005 Table 2a)");
  // A reference written where "," is the decimal point still reads 7 N/mm2.
  EXPECT_NEAR(Table2MasonryStrength("20000_7,00_000"), 2.86f, 1e-5);
}
