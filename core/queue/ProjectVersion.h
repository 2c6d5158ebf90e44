#pragma once
// The project-file version character: the first character of a project file, a code in
// the upper half of the Windows-1252 range.
#include <string>

enum class TVerProduct { vpNone, vpOwn, vpSecondSibling, vpThirdFamily, vpUSA, vpUSA6 };

// The 15 codes a project file may begin with, in look-up order.
inline constexpr int kProjectVersionCodes[15] = {240, 241, 242, 244, 245, 247, 250, 236,
                                                 237, 238, 243, 246, 248, 251, 252};
// What the program writes: 247, or 250 when an item needs the newer format.
inline constexpr int kVerChCurrent = 247;
inline constexpr int kVerChNewer = 250;

bool IsProjectVersionCode(int code);
// The version code of a project file, read as the line queue reads it (Windows-1252 or
// UTF-8); 0 when the name is empty, the file is missing or its first line is empty; '?'
// for a UTF-16 file.
int FileVerCh(const std::string& fileName);
// Why a file whose FileVerCh is no project version code is refused, for the user: the file
// cannot be read, is UTF-16, is empty, or does not begin as a project file does.
// userChoseIt: the user named the file (File Open), so its first line may be quoted; a file
// a project names is refused without a word of what it holds.
std::string ProjectRefusalReason(const std::string& fileName, bool userChoseIt = false);
// Whether the file opens as a project: a version code and, after it, a line of a project
// (its heading's "project file", an item header, a project option, its version, start or
// end line). A file of a few stray bytes that happens to begin with a version code is not.
bool IsProjectFile(const std::string& fileName);
// The same, from the decoded first line of a file.
int VerChOfFirstLine(const std::string& firstLine);
TVerProduct VerChProduct(int code);
std::string VerChTag(int code);
