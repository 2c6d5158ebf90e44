#pragma once
// How the model reaches the windows of an item without knowing Qt: the shell installs a
// view host that creates, finds, retags and closes windows by their tag, shows an item's
// sheet lines, opens editors and draws pictures; tests install a recording fake. With
// nothing installed the headless host does nothing and finds nothing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/Enums.h"
#include "core/model/Rect.h"
#include "core/sheettypes/SheetTypes.h"

// A window as the model sees it: an opaque number, 0 for none. The same numbers travel as
// results of wmFindWindowWithTag and wmShowWindowWithTag.
using TViewHandle = std::intptr_t;

// The kinds of window an item opens.
enum class TViewKind { Sheet, Html, Diagram, Ole };

// An encoded JPEG picture of an item (loading or BM/SF diagram, column, OLE object).
struct TJPEGImage {
  int Width = 0;
  int Height = 0;
  std::vector<unsigned char> Bytes;  // the JPEG file bytes
};

// What an item asks for when it shows its sheet.
struct TSheetShowRequest {
  int Tag = 0;                 // window tag (the item's window number + offset)
  std::string Caption;         // window caption
  TRect Bounds;                // where a new window stands
  bool BringToFront = false;   // true: show and focus; false: refresh in place
  const std::vector<std::string>* Lines = nullptr;  // the sheet lines (sheet markup)
  TWinOps CloseOp = woUnknown;  // the window that stands for the item
  int ColorNo = 0;             // background colour number; 0 keeps the window's own
  bool Shrink = false;         // the window shrinks to its lines once they are shown
  bool ShowDetails = false;    // a design sheet shows its detailed lines (its menu offers the summary)
  // The window's hint: the short text shown over the window (lines broken by carriage
  // returns or line feeds), "|", the long text for the status bar; empty keeps the window's.
  std::string Hint;
};

// Every operation has a do-nothing default, so a host implements what it supports.
class IViewHost {
 public:
  virtual ~IViewHost() = default;
  // The last window with |tag| = |tag|, or 0.
  virtual TViewHandle FindWindowWithTag(int /*tag*/) { return 0; }
  // Closes every window with |tag| = |tag|.
  virtual void CloseWindowsWithTag(int /*tag*/) {}
  virtual void SetWindowCaption(TViewHandle /*window*/, const std::string& /*caption*/) {}
  virtual void SetWindowTag(TViewHandle /*window*/, int /*tag*/) {}
  virtual void BringWindowToFront(TViewHandle /*window*/) {}
  // Shows (creating when needed) the sheet window of the request's tag; the window.
  virtual TViewHandle ShowSheet(const TSheetShowRequest& /*request*/) { return 0; }
  // The rectangle a new sheet window takes.
  virtual void SetDefaultViewerRect(const TRect& /*rect*/) {}
  // Opens the editor of an item kind on item number itemId (closing the other editors).
  virtual void OpenItemEditor(TItemTypes /*kind*/, int /*itemId*/) {}
  // Shows (creating when needed) the HTML page window of the request's tag, the request's
  // lines being the page's HTML; the window.
  virtual TViewHandle ShowHtmlPage(const TSheetShowRequest& /*request*/) { return 0; }
  // Opens the text editor on text page itemId; fileName is a user text page's file.
  virtual void OpenTextEditor(const std::string& /*fileName*/, int /*itemId*/) {}
  // Lets windows handle what is waiting for them (closing windows, posted messages).
  virtual void ProcessPendingMessages() {}
  // Draws a diagram or picture of an item as a JPEG; nullptr when it cannot.
  virtual std::unique_ptr<TJPEGImage> RenderJPEG(int /*tag*/, int /*imageNo*/, TBMPRect /*size*/) { return nullptr; }
  // Shows (creating when needed) the loading diagram (loading true) or the bending moment
  // and shear force diagram of beam itemId in the window of the tag.
  virtual void ShowDiagram(int /*itemId*/, int /*tag*/, bool /*loading*/) {}
};

// Does nothing and finds nothing: what the model gets with no host installed.
class HeadlessViewHost : public IViewHost {};

// Installs the view host (nullptr: the headless one). The caller keeps ownership.
void SetViewHost(IViewHost* host);
IViewHost& ViewHost();
