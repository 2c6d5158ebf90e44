#pragma once
// Bringing object pages of another project into the open one. An embedded page's stream is
// copied, byte for byte, from the other project's object data file into the open project's
// under a new storage id, and the page's lines are changed to name that id; a linked page
// keeps its path; every page gets a new storage id, so that it never shares a stream with a
// page of the open project. A page whose object cannot be read from the other project is
// left out with the reason; the open project's data file is never overwritten when it cannot
// be read, and every stream it holds is kept.
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TObjectPagesCopied {
  std::map<int, std::vector<std::string>> lines;     // key -> the page's lines to queue
  std::vector<std::pair<int, std::string>> refused;  // key and why the page is left out
};

// pages: key -> the page's lines as the other project file holds them (item line first);
// sourceProject and openProject: the two project files.
TObjectPagesCopied CopyObjectPages(const std::map<int, std::vector<std::string>>& pages,
                                   const std::string& sourceProject, const std::string& openProject);

// The message that names the pages left out, '' when none.
std::string ObjectPagesRefusedText(const std::vector<std::pair<int, std::string>>& refused);
