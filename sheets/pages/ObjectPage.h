#pragma once
// An object page: a project item holding one file of another program (a drawing, a
// spreadsheet, a picture), embedded in the project's object data file or linked to a file
// on disk. The project file keeps the page's settings and the number of its stream.
//
// Reading is defensive: object data that cannot be read is shown as "Unknown content" and
// its bytes are written back unchanged; a linked file that is missing keeps its path and is
// written back as it was read. Nothing is shown, launched or created while a project loads,
// and the caption and list lines only read what the page holds.
#include <cstdint>
#include <string>

#include "core/model/BaseItem.h"
#include "sheets/pages/ObjectContent.h"

enum class TObjectSizeMode { Clip, Centre, Scale, Stretch, AutoSize };
enum class TObjectPrintArea { Client, Page };

struct TObjectPref {
  TObjectSizeMode SzMode = TObjectSizeMode::AutoSize;
  TObjectPrintArea PrintArea = TObjectPrintArea::Client;
  bool Heading = true;
};

class TObjectPage : public TBaseItem {
 public:
  // OID: the page's storage id.
  TObjectPage(int OID, int IdNo, int wn, TWinOps wco);
  ~TObjectPage() override;

  int OLEId = 0;
  bool Linked = false;
  std::string SourceFile;  // the linked file, as the project file gives it
  TObjectPref Pref;

  // ---- The object ----
  // An object read from a project's data file is read when it is first used (its window
  // shows it, it prints, its description is asked for), not as the project is read; what
  // was read counts in the pages' one memory budget (sheets/MemoryBudget.h) and is given
  // back when the budget needs the room and nobody uses it, to be read again at the next use.
  // An object that does not fit the budget at the moment is not read: the page shows why,
  // and keeps naming its stream, which stays in the data file as it is.
  bool HasObject() const;
  // The object (read now when it is not held).
  const TObjectContent& Content() const;
  // What the object is (kind, class and file name, why it is unknown) without its bytes held:
  // read once, then kept when the bytes are given back.
  const TObjectContent& Summary() const;
  // The stream's bytes as the data file holds them (or will, once stored); read from the
  // data file when the page does not hold them.
  std::string StreamBytes() const;
  // The bytes the page holds now (its stream and its object), counted in the budget.
  std::int64_t HeldBytes() const;
  // Reads the object when the page does not hold it: false (DataProblem says why) when it
  // could not be read or does not fit the budget now.
  bool HoldObject() const { return Hold(); }
  // Changes whenever the page is given another object (inserted, taken back, cleared, read
  // from another stream); the same while it is given back and read again.
  unsigned ContentVersion() const { return version_; }
  // Gives back what the page read from the data file, when nobody uses it and it has no
  // changes; it is read again at its next use.
  void LetGo();
  // The data file from was copied whole to to: the objects stored in from are in to too.
  static void DataFileCopied(const std::string& from, const std::string& to);
  // While a use lasts, what the page read stays held (a window painting it, a print).
  class TUse {
   public:
    explicit TUse(const TObjectPage& page) : page_(page) { ++page_.uses_; }
    ~TUse() { --page_.uses_; }
    TUse(const TUse&) = delete;
    TUse& operator=(const TUse&) = delete;

   private:
    const TObjectPage& page_;
  };
  // The linked file could not be found (its path is kept).
  bool LinkMissing() const { return linkMissing_; }
  // The file a link reads: SourceFile, or the file of that name in the project's folder.
  const std::string& LinkedFileFound() const { return linkFound_; }
  // The object changed since it was read or stored.
  bool Modified() const { return modified_; }
  // Why the object data could not be read ("" when it could).
  const std::string& DataProblem() const { return dataProblem_; }

  // A file embedded (or, linked, referred to) in place of the page's object. False with a
  // message when the file cannot be read.
  bool InsertFile(const std::string& path, bool linked);
  // An embedded file's edited copy taken back (its name is kept). False with a message
  // when the copy cannot be read.
  bool TakeBackCopy(const std::string& path);
  // The object removed.
  void ClearObject();
  // Reads the page's stream from the data file beside the project file. Problems are
  // reported once; the page then shows what it could read.
  void ReadFromStore();
  // Writes an embedded object into the data file when it changed or the file does not hold
  // it yet (a new project file). True when nothing needed writing or it was written.
  bool SaveToStore();
  // The data file beside the project file that holds embedded objects ("" while the project
  // has no file).
  std::string DataFile() const;

  // The description as shown: with " *" while the object has changes not yet stored.
  std::string GetObjDesc() const;
  // The description as kept (saved, exported, offered for editing): never a marker.
  std::string ObjDescText() const;
  void SetObjDesc(const std::string& text);

  // ---- Item operations ----
  void ResetPrtOps() override;
  std::string GetCaption() const override;
  TLines GetPrintLines(int PrintWhat) override;
  std::string ItemName() const override;
  std::string PrjMgrLine() const override;
  int ValidPrtOps() const override;
  void AddCopyLines(TLines& ts) override;
  void AddSaveLines(TLines& ts) override;
  void AddSummaryLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void Disp(bool BTF) override;
  void Edit() override;
  void Process(std::string& lcm) override;

 private:
  void TakeStream(std::string bytes);
  void FindLinkedFile();
  // Reads the object from storedIn_ when the page does not hold it; false (the page then
  // says why) when it could not be read or does not fit the budget now.
  bool Hold() const;

  std::string fObjDesc;
  mutable TObjectContent content_;
  std::string stream_;  // held while the object has changes not stored (empty otherwise)
  mutable std::string dataProblem_;
  // The object is the stream OLEId of storedIn_, read from there at its use; held_: it has
  // been read and is held in content_; known_: content_ says what the object is (kept when
  // the bytes are given back).
  bool inStore_ = false;
  mutable bool held_ = false;
  mutable bool known_ = false;
  std::uint64_t storedSize_ = 0;
  mutable int uses_ = 0;
  unsigned version_ = 0;
  std::string storedIn_;  // the data file known to hold the stream as it is
  std::string linkFound_;
  bool linkMissing_ = false;
  bool modified_ = false;
  // The page names a stream that could not be read: it keeps naming it, so that a data file
  // put right later still gives the page its object.
  bool dataUnread_ = false;
};

// The page window: shown (edit false) or shown with its object opened in the desktop's
// application (edit true). Installed by the windows; without it the page says that its
// window is not available.
void SetObjectPageWindow(void (*show)(int itemId, bool edit));

// The project file the pages' data file goes beside (the main window's project path by
// default; tests set their own).
void SetObjectPageProjectFile(std::string (*projectFile)());

// Makes the item factory create object pages and the item list store their objects and
// count their storage ids.
void RegisterObjectPageItems();
