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

  int OLEId = 0;
  bool Linked = false;
  std::string SourceFile;  // the linked file, as the project file gives it
  TObjectPref Pref;

  // ---- The object ----
  bool HasObject() const;
  const TObjectContent& Content() const { return content_; }
  // The stream's bytes as the data file holds them (or will, once stored).
  const std::string& StreamBytes() const { return stream_; }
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

  std::string fObjDesc;
  TObjectContent content_;
  std::string stream_;
  std::string dataProblem_;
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
