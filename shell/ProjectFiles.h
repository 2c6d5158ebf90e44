#pragma once
// What the file commands do to the open project and to the files on disk, behind one seam:
// the program uses the item list and the real files (TItemListFiles); tests can script
// failures. Each writer reports its own failure to the user, naming its cause.
#include <string>

class IProjectFiles {
 public:
  virtual ~IProjectFiles() = default;
  // Whether a project (an item list) is open, and its number of items.
  virtual bool HasProject() const = 0;
  virtual int ItemCount() const = 0;
  // Writes the project file fn, its old file kept as the backup; true when written.
  virtual bool SaveProject(const std::string& fn) = 0;
  // Writes the QA ini file fn unless one is there; raises std::runtime_error on failure.
  virtual void WriteQAIni(const std::string& fn) = 0;
  // Writes the XML export fn; true when written.
  virtual bool ExportXml(const std::string& fn) = 0;
  // The question before an existing file is overwritten; true to go on.
  virtual bool OkToOverwrite(const std::string& fn) = 0;
  // Keeps a copy of the old file fn (its backup, or the trash) while it stays in place until
  // the new file replaces it; true when there was none or the copy was made.
  virtual bool KeepOldFile(const std::string& fn) = 0;
  // Empties the project: no items, the default steel data and column grade.
  virtual void ClearProject() = 0;
  // Converts every item's loads to dead + live (true) or totals (false); the user may
  // cancel. False when cancelled: every item and the project's load entry are then as they
  // were.
  virtual bool ConvertLoadEntry(bool deadLive) = 0;
};

// The program's project files: the item list (ItemList) and core/files/Backup.h.
class TItemListFiles : public IProjectFiles {
 public:
  bool HasProject() const override;
  int ItemCount() const override;
  bool SaveProject(const std::string& fn) override;
  void WriteQAIni(const std::string& fn) override;
  bool ExportXml(const std::string& fn) override;
  bool OkToOverwrite(const std::string& fn) override;
  bool KeepOldFile(const std::string& fn) override;
  void ClearProject() override;
  bool ConvertLoadEntry(bool deadLive) override;
};
