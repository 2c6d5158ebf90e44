#pragma once
// Small rules about project file names shared by opening, saving and closing.
#include <string>

// Whether saving must ask for a name: the name is empty or holds "NONAME" in any case.
bool NeedsSaveAs(const std::string& fileName);
// The open dialog's filter for the project-file extensions ("TXV;PRJ"), in the form
// "Project files (*.TXV;*.PRJ)|*.TXV;*.PRJ|All files|*.*".
std::string OpenDialogFilter(const std::string& extensions);
// The name after the last "/" (extension kept).
std::string FilePart(const std::string& path);
// The folder part with a trailing "/" ("" for a bare name).
std::string FolderWithSlash(const std::string& path);
