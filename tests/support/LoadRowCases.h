#pragma once
// One load row as a column works it and as a post works it (core/model/LoadRowWork), in one
// table: each row gives what the user typed and what each kind makes of it where the two
// differ: what a "-" row keeps, the offset an axial row holds, the offsets a face load may
// take and what is worked in place of one out of range, a load of no value, the cells.
// tests/steel/column/ColumnLoadTest.cpp runs the column through it on a 203x203x46 UC
// (101.6 mm from the major axis to a flange face), tests/timber/post/PostLoadsTest.cpp the
// post through it on a post 47 wide and 150 deep (75 mm from the x-x axis to faces 1 and 2,
// 23.5 mm from the y-y axis to faces 3 and 4).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/model/DesignData.h"

namespace txtest {

struct LoadRowOutcome {
  char key;
  const char* name;
  const char* offsetText;  // the typed offset afterwards
  const char* offsetCell;  // what the sheet's load table shows
  float worked;            // the offset worked, mm (-1 off the faces)
  const char* note;        // what is said of an offset worked otherwise than typed
  const char* deadCell;
  const char* momentCells;  // which of the cells 7 (Mxx) and 8 (Myy) hold text
};

struct LoadRowCase {
  const char* what;
  char key;
  const char* name;
  const char* offset;
  const char* dead;
  const char* live;
  LoadRowOutcome column, post;
};

// The column as a steel column has it (a flange face is where its offsets start, 100 mm
// stands for one it cannot take, an axial load shows "N/A"); the post as a timber post has it
// (an offset may run inside the section to the axis, the face stands for one beyond, an axial
// load keeps no offset, a load of no value is an empty row).
inline const std::vector<LoadRowCase>& LoadRowCases() {
  static const std::vector<LoadRowCase> cases = {
      {"a deleted row", '-', "Old", "50", "10", "5",
       {'-', "Old", "", "", -1, "", "0.00", "78"},
       {'-', "", "", "", -1, "", "0.00", ""}},
      {"an axial load", 'A', "Roof", "20", "10", "",
       {'A', "Roof", "N/A", "", -1, "", "10.00", ""},
       {'A', "Roof", "", "", -1, "", "10.00", ""}},
      {"an unknown key", 'x', "Roof", "20", "10", "",
       {'A', "Roof", "", "", -1, "", "10.00", ""},
       {'A', "Roof", "", "", -1, "", "10.00", ""}},
      {"a small letter", 'a', "Roof", "20", "10", "",
       {'A', "Roof", "", "", -1, "", "10.00", ""},
       {'A', "Roof", "", "", -1, "", "10.00", ""}},
      {"a face load with no offset", '1', "Beam", "", "10", "",
       {'1', "Beam", "", "0", 0, "", "10.00", "78"},
       {'1', "Beam", "", "0 ?", 0, "", "10.00", "7"}},
      {"999 mm out", '3', "Beam", "999", "10", "",
       {'3', "Beam", "999", "999", 999, "", "10.00", "78"},
       {'3', "Beam", "999", "999", 999, "", "10.00", "8"}},
      {"1000 mm out", '1', "Beam", "1000", "10", "",
       {'1', "Beam", "1000", "100", 100, "Load Beam: offset 1000 mm is outside 0 to 999 mm: 100 mm is used", "10.00",
        "78"},
       {'1', "Beam", "1000", "0", 0, "Load Beam: offset 1000 mm is outside -75 to 999 mm: 0 mm is used", "10.00",
        "7"}},
      {"inside the section up to the axis", '2', "Beam", "-75", "10", "",
       {'2', "Beam", "-75", "100", 100, "Load Beam: offset -75 mm is outside 0 to 999 mm: 100 mm is used", "10.00",
        "78"},
       {'2', "Beam", "-75", "-75", -75, "", "10.00", "7"}},
      {"beyond the axis", '2', "Beam", "-76", "10", "",
       {'2', "Beam", "-76", "100", 100, "Load Beam: offset -76 mm is outside 0 to 999 mm: 100 mm is used", "10.00",
        "78"},
       {'2', "Beam", "-76", "0", 0, "Load Beam: offset -76 mm is outside -75 to 999 mm: 0 mm is used", "10.00",
        "7"}},
      {"inside the section from a minor face", '4', "Beam", "-23.5", "10", "",
       {'4', "Beam", "-23.5", "100", 100, "Load Beam: offset -23.5 mm is outside 0 to 999 mm: 100 mm is used",
        "10.00", "78"},
       {'4', "Beam", "-23.5", "-23.5", -23.5f, "", "10.00", "8"}},
      {"a load of no value", '1', "Nil", "50", "0", "",
       {'1', "Nil", "50", "50", 50, "", "0.00", "78"},
       {'-', "", "50", "", 50, "", "0.00", ""}},
      {"a load in thousands", 'A', "Heavy", "", "1500", "",
       {'A', "Heavy", "N/A", "", -1, "", "1,500.00", ""},
       {'A', "Heavy", "", "", -1, "", "1500.00", ""}},
  };
  return cases;
}

// The typed row of a case.
inline TColDataRec TypedLoadRow(const LoadRowCase& c) {
  TColDataRec r;
  r.ActsAt = c.key;
  r.LdName = c.name;
  r.OffsetXP = c.offset;
  r.DeadXP = c.dead;
  r.LiveXP = c.live;
  return r;
}

// The row as worked against what the case says for its kind.
inline void ExpectLoadRowWorked(const LoadRowOutcome& want, const TColDataRec& r, float worked,
                                const std::string& note, const std::array<std::string, 9>& cells) {
  EXPECT_EQ(r.ActsAt, want.key);
  EXPECT_EQ(r.LdName, want.name);
  EXPECT_EQ(r.OffsetXP, want.offsetText);
  EXPECT_EQ(cells[6], want.offsetCell);
  EXPECT_FLOAT_EQ(worked, want.worked);
  EXPECT_EQ(note, want.note);
  EXPECT_EQ(cells[3], want.deadCell);
  std::string moments;
  if (!cells[7].empty()) moments += '7';
  if (!cells[8].empty()) moments += '8';
  EXPECT_EQ(moments, want.momentCells);
}

}  // namespace txtest
