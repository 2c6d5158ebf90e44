#pragma once
// A text page: a project item of free text in sheet markup (notes, a written description, a cover
// sheet between the calculation items). A user text page (UTP) reads its lines from a text
// file of the user's and the project keeps only the file name; a project text page (PTP)
// keeps its lines in the project file. A page may be linked to an earlier beam, whose
// values then fill its placeholders and whose load lines may be put before the text. A
// page whose first line starts with "<HTML>" is shown as HTML.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/model/BaseItem.h"
#include "platform/text/TextEncoding.h"

// A page's lines taken one by one within what a page lays out: lines beyond the count or
// the bytes a page holds are left out, a line too long is cut. An HTML page (told by its
// first line) is cut only past the most markup a page may hold.
struct TPageCut {
  std::uint64_t whole = 0;  // bytes of every line offered
  std::size_t kept = 0;     // bytes of the lines kept
  bool cut = false;         // something was cut or left out
  bool html = false;        // the first line begins an HTML page: held to its markup's size
  bool started = false;     // a line was taken
  // Adds line (cut when too long) unless the page is full; true when it was kept whole.
  bool Take(TLines& lines, std::string_view line);
};

class TTextPage : public TBaseItem {
 public:
  TTextPage(TItemTypes Wh, int IdNo, int wn, TWinOps wco);

  // The page's own lines, the ones the text editor changes.
  TLines CoreText;
  // The text file of a user text page; empty for a project text page.
  std::string SourceFile;
  // Consecutive plain lines are joined into word-wrapped paragraphs when shown.
  bool LinkLines = false;

  // ---- Item operations ----
  const TLines* ViewText() const override { return &CoreText; }
  void ResetPrtOps() override;
  std::string GetCaption() const override;
  TLines GetPrintLines(int PrintWhat) override;
  std::string ItemName() const override;
  std::string PrintDesc(int x) const override;
  std::string PrjMgrLine() const override;
  int ValidPrtOps() const override;
  void AddSaveLines(TLines& ts) override;
  void AddSummaryLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void CopyFrom(const TBaseItem& p) override;
  void Disp(bool BTF) override;
  void Edit() override;
  void Process(std::string& lcm) override;
  // Reads a user text page's file; an empty name or a missing file asks the user for one
  // (a cancelled question leaves the page's file and lines as they were).
  void ReadUTP(const std::string& fn) override;
  // Reads the named file without asking (project lines, copies). A missing or unreadable
  // file is reported and the lines the page had stay; the page keeps the name.
  void ReadTextFile(const std::string& fn);
  // The file the user chose for the page: read when it exists; a new file is only named
  // (the page writes its lines there when it is saved).
  void TakeTextFile(const std::string& name);

  // ---- Own operations ----
  bool IsHTML() const;
  // The lines shown and printed: linked, joined into paragraphs or as they are.
  TLines ShownLines();
  // The lines of a page linked to a beam, the beam's values put in.
  TLines LinkedLines();
  // Writes the lines to the page's file, asking for a name when it has none (the old file
  // backed up first, the new one written whole or not at all); false when nothing was
  // written.
  bool SaveText();
  // Writes the lines to a new file; the page reads that file in future when the user says
  // so (a page that had no file always does).
  void SaveTextAs();
  // Project text to user text page (written to a file the user names) and back, after the
  // user agrees; the page's windows are rebuilt for the new kind.
  void Convert();
  // A user text page reads a file the user picks and is shown again.
  void LoadNewTextFile();

 private:
  // The encoding the page's file was read in, kept when it is written back.
  txp::TTextEncoding fileEncoding_ = txp::TTextEncoding::Ansi;
  // The file of which only the beginning was read (too long for a page); never written over.
  std::string cutFile_;
  // A project text page's own lines as they are read, and when they were cut, the lines as
  // read and the lines then shown (the page saves the lines read while it shows those).
  TPageCut ownCut_;
  TLines readLines_;
  TLines shownCut_;
  // The link line as written when its number was refused (the page then linked to none):
  // saved back while the page stays unlinked.
  std::string refusedLink_;
  // A "u" line's field refused: kept as written for the save, and the user told.
  void RefuseTextPageField(const std::string& key, const std::string& text, const std::string& why);
};

// A stored text line as the project file holds it and back. Exactly one double quote is
// taken off each end, so that quotes belonging to the text survive a save and a reload.
std::string StoredTextLine(const std::string& line);
std::string TextLineFromStored(const std::string& stored);
// A compact tab-definition line (the euro sign followed by one character a stop) as a
// "!" line; the line unchanged when it is not one.
std::string ExpandEuroTabLine(const std::string& line);
// Joins consecutive plain lines into "<@>" paragraphs.
TLines JoinedParagraphs(const TLines& lines);
// The lines of a linked page once the beam's "#" variables are in: conditions, fields in
// braces, "O~" line counters, the "###" end and the "***" page break.
TLines ResolveLinkedLines(const TLines& lines);

// Makes the item factory create text pages (UTP and PTP).
void RegisterTextPageItems();
