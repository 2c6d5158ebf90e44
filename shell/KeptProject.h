#pragma once
// The project that was open while another is being read. Opening a file puts the open
// project aside whole (its items, their numbers and its object pages' store numbers, the
// project's fields and options, its file name, folder and unsaved mark, and its windows)
// instead of freeing it; when the user cancels the reading, what was read is freed and the
// project is put back as it was. Once the other project has been read whole, the one put
// aside is freed.
//
// An object page's object stays in memory with its page and in the data file beside the
// project file, which a reading never writes; the store-number counter comes back with the
// project, so that a page added afterwards takes a number none of its pages holds. The
// windows are set aside by the host (IShellHost::SetWindowsAside): an object page's window
// keeps a temporary copy handed to the desktop's application.
//
// What the reading's naming of the project changes in the settings (the file history, the
// project folder and the catalogue mask, the project to open next time) comes back too, so
// that a cancelled opening leaves no trace of the file it named. With no project open (at
// start-up) an empty project without a name is put aside: put back, the program is as it
// was with no project.
#include <memory>
#include <string>
#include <vector>

#include "core/model/DesignData.h"
#include "shell/ProjectNames.h"
#include "shell/ProjectOptions.h"

class IShellHost;
class IWindowsSetAside;
class TItemList;

class TKeptProject {
 public:
  TKeptProject();
  ~TKeptProject();
  TKeptProject(const TKeptProject&) = delete;
  TKeptProject& operator=(const TKeptProject&) = delete;

  // Puts the open project aside and leaves the item list empty; true when it was put aside.
  // A project already put aside stays (what is open then is only part of a reading, which
  // is freed).
  bool Keep(IShellHost& host);
  bool Holds() const { return holds_; }
  // Whether what was put aside is a project the user had: it has items or a file name.
  bool HoldsAProject() const;
  // Frees what is open and puts the project aside back as it was.
  void PutBack(IShellHost& host);
  // Frees the project put aside: the reading it gave way to has ended whole.
  void Drop();

 private:
  bool holds_ = false;
  std::unique_ptr<IWindowsSetAside> windows_;
  std::unique_ptr<TItemList> items_;
  int itemNo_ = 0;
  int winNo_ = 0;
  int uniqueId_ = 0;
  int serial_ = 0;
  int objectStore_ = 0;
  TPRJInfo info_;
  TProjectOptions options_;
  std::string startedText_;
  std::string fileName_;
  bool notSaved_ = false;
  TPrjFileNote fileNote_;
  std::string folder_;
  std::vector<std::string> history_;
  std::string settingsFolder_;
  std::string catalogueMask_;
};

// The one project put aside by the opening of a file, while the file is read.
TKeptProject& KeptProjectWhileReading();
