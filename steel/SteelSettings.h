#pragma once
// The settings of the steel member design that the settings module fills and saves, and
// that the section names and grade texts read when they are built.
#include <string>

struct TSteelSettingVars {
  int StlGradeNamePref = 0;   // "StlGradeNamePref": grade texts 0 ... 3 (see GradeText)
  int DefStlGrade = 1;        // "DefStlGrade": 0 S275, 1 S355
  std::string SteelSecs;      // "Steel secs": the family codes chosen for use
  bool Advance = false;       // "Advance": names use the UKB, UKC and UKPFC designations
  std::string SteelDataFile;  // "Steel data file"
  std::string MultSectDesc = "No";  // "MultSectDesc": the word after the count of sections
  bool ApplyCloses = false;   // "Apply closes": the section chooser closes after a choice
};

extern TSteelSettingVars SteelSettingVars;
