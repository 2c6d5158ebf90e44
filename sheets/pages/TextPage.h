#pragma once
// A text page: a project item of free text in sheet markup (notes, a written description, a cover
// sheet between the calculation items). A user text page (UTP) reads its lines from a text
// file of the user's and the project keeps only the file name; a project text page (PTP)
// keeps its lines in the project file. A page may be linked to an earlier beam, whose
// values then fill its placeholders and whose load lines may be put before the text. A
// page whose first line starts with "<HTML>" is shown as HTML.
#include <string>

#include "core/model/BaseItem.h"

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
  // Reads the page's text file (a user text page only). A missing or unreadable file is
  // reported and the lines the page had stay.
  void ReadUTP(const std::string& fn) override;

  // ---- Own operations ----
  bool IsHTML() const;
  // The lines shown and printed: linked, joined into paragraphs or as they are.
  TLines ShownLines();
  // The lines of a page linked to a beam, the beam's values put in.
  TLines LinkedLines();
  // Writes the lines to the page's file; false (after saying why) when it has none or the
  // file cannot be written.
  bool SaveText();
  // Project text to user text page and back; the new file name for a project text page.
  void Convert(const std::string& newFile = "");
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
