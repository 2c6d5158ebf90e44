#pragma once
// An item of a kind this build does not make (no creator is registered for its kind: a
// steel column, a timber post, a text page or an OLE page while their subsystems are not
// built). Its lines are kept exactly as they were read and written back in the item's
// place when the project is saved, so that opening and saving a project never drops an
// item. It cannot be shown or edited: the commands that would say so.
#include <string>

#include "core/model/BaseItem.h"

class TKeptItem : public TBaseItem {
 public:
  // header: the text after the "=" of the item's header line, as read ("A column: Grid 4").
  // fileVerCh: the version character of the file it came from (its code).
  TKeptItem(TItemTypes kind, int IdNo, int wn, std::string header, int fileVerCh);

  // Keeps line (the line as read) when it belongs to the item, and then empties s (the
  // line as the dispatcher prepared it). A line the dispatcher acts on itself (commands,
  // includes, the end line, project option lines, version lines) stays in s.
  void Keep(const std::string& line, std::string& s);
  const TLines& KeptLines() const { return lines_; }
  const std::string& Header() const { return header_; }

  // ---- Item operations ----
  void Process(std::string& lcm) override;
  void AddSaveLines(TLines& ts) override;
  void AddSummaryLines(TLines& ts) override;
  void AddXMLSaveLines(TXmlNode& Node) override;
  void Disp(bool BTF) override;
  void Edit() override;
  std::string GetCaption() const override;
  std::string ItemName() const override;
  std::string PrjMgrLine() const override;
  char32_t MinVerCh() const override;
  // The kept lines: the references to other items' reactions they hold.
  void EachReferenceText(const std::function<void(std::string&)>& f) override;

 private:
  void TellNotBuilt() const;

  std::string header_;
  int fileVerCh_;
  TLines lines_;
};

// A readable name of a kind whose items can be kept ("steel column", ...).
std::string KeptKindName(TItemTypes kind);
// Whether a line of an item of the kind that starts with s is the dispatcher's own.
bool IsDispatcherLine(const std::string& s);
