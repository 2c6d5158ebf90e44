#include "sheets/pages/ObjectPage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <set>

#include "core/UserMessages.h"
#include "core/items/ItemFactory.h"
#include "core/items/ItemListHooks.h"
#include "core/items/ObjectPageSaving.h"
#include "core/queue/ProjectReading.h"
#include "core/project/XmlNode.h"
#include "core/queue/LineQueue.h"
#include "core/text/TextHelpers.h"
#include "platform/channel/MainChannel.h"
#include "core/queue/OutsideFiles.h"
#include "platform/files/ReadNamedFile.h"
#include "platform/registry/AtomicWrite.h"
#include "sheets/MemoryBudget.h"
#include "sheets/pages/ObjectStore.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint32_t kContentAspect = 1;

std::string MainProjectFile() {
  std::string path;
  SendMainQuery(wmAskPrjFilePath, 0, path);
  return path;
}

std::string (*projectFileOf)() = MainProjectFile;
void (*pageWindow)(int, bool) = nullptr;


constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kBase64[(v >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

// False when text is no base64.
bool Base64Decode(const std::string& text, std::string& bytes) {
  bytes.clear();
  std::uint32_t v = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    const char* at = std::strchr(kBase64, c);
    if (c == '\0' || at == nullptr) return false;
    v = (v << 6) | static_cast<std::uint32_t>(at - kBase64);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((v >> bits) & 0xFF);
    }
  }
  return true;
}

std::string FileNameOnly(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

const char* SizeModeText(TObjectSizeMode m) {
  switch (m) {
    case TObjectSizeMode::Clip: return "Clip";
    case TObjectSizeMode::Centre: return "Middle";
    case TObjectSizeMode::Scale: return "Scale";
    case TObjectSizeMode::AutoSize: return "Auto";
    default: return nullptr;
  }
}

// Versions of pages' objects, never one twice in a run.
unsigned NextContentVersion() {
  static unsigned version = 0;
  return ++version;
}

// The object pages there are: what they hold counts in the pages' one memory budget.
std::set<TObjectPage*>& LivePages() {
  static std::set<TObjectPage*> pages;
  static const bool counted = [] {
    AddMemoryHolding({[] {
                        std::int64_t total = 0;
                        for (const TObjectPage* p : pages) total += p->HeldBytes();
                        return total;
                      },
                      [] {
                        for (TObjectPage* p : pages) p->LetGo();
                      }});
    return true;
  }();
  (void)counted;
  return pages;
}

}  // namespace

void SetObjectPageWindow(void (*show)(int itemId, bool edit)) { pageWindow = show; }

void SetObjectPageProjectFile(std::string (*projectFile)()) {
  projectFileOf = projectFile != nullptr ? projectFile : MainProjectFile;
}

TObjectPage::TObjectPage(int OID, int IdNo, int wn, TWinOps wco) : TBaseItem(OLE, IdNo, wn, wco), OLEId(OID) {
  DefPrint = 256;
  PrtPrjOps = DefPrint;
  LivePages().insert(this);
  version_ = NextContentVersion();
}

TObjectPage::~TObjectPage() { LivePages().erase(this); }

std::string TObjectPage::DataFile() const {
  // While a save writes the project under a name, the objects go beside that file.
  const std::string project = ProjectFileBeingSaved().empty() ? projectFileOf() : ProjectFileBeingSaved();
  return project.empty() ? std::string() : ObjectDataFileName(project);
}

namespace {

// What a stream holds; problem says why it holds nothing readable.
TObjectContent ContentOfStream(std::string_view stream, std::string& problem) {
  problem.clear();
  TObjectStreamRead r = ReadObjectStream(stream);
  TObjectContent content;
  if (!r.ok) {
    content.kind = TObjectKind::Unknown;
    content.problem = problem = r.problem;
    return content;
  }
  content = ProbeObjectImage(r.image);
  if (content.kind == TObjectKind::Unknown) problem = content.problem;
  return content;
}

}  // namespace

bool TObjectPage::HasObject() const { return Linked || !stream_.empty() || inStore_; }

void TObjectPage::TakeStream(std::string bytes) {
  stream_ = std::move(bytes);
  version_ = NextContentVersion();
  content_ = ContentOfStream(stream_, dataProblem_);
  inStore_ = false;
  held_ = known_ = true;
}

bool TObjectPage::Hold() const {
  if (held_ || !inStore_) return true;
  // The stream and the object taken out of it are both held for a moment.
  const std::int64_t need = 2 * static_cast<std::int64_t>(storedSize_);
  if (!PageMemoryRoomFor(need)) {
    // Refused before a byte is read; tried again at the next use.
    content_ = {};
    content_.kind = TObjectKind::Unknown;
    content_.problem = dataProblem_ =
        "The object (" + MegaBytesText(static_cast<std::int64_t>(storedSize_)) +
        ") does not fit in the memory the project's pages may hold now (" + MegaBytesText(PageMemoryHeld()) +
        " of " + MegaBytesText(PageMemoryBudget()) + " in use): it is not shown, and stays in the data file as it is";
    return false;
  }
  std::string bytes, problem;
  try {
    if (!ReadStoredObject(storedIn_, OLEId, bytes, problem)) {
      content_ = {};
      content_.kind = TObjectKind::Unknown;
      content_.problem = dataProblem_ = "The object data cannot be read: " + problem;
      return false;
    }
    content_ = ContentOfStream(bytes, dataProblem_);
  } catch (const std::bad_alloc&) {
    std::string().swap(bytes);
    content_ = {};
    content_.kind = TObjectKind::Unknown;
    content_.problem = dataProblem_ =
        "The object is larger than the memory the program has left for it: it is not shown, and stays in the data "
        "file as it is";
    return false;
  }
  held_ = known_ = true;
  return true;
}

const TObjectContent& TObjectPage::Content() const {
  Hold();
  return content_;
}

const TObjectContent& TObjectPage::Summary() const {
  if (!known_) Hold();
  return content_;
}

std::string TObjectPage::StreamBytes() const {
  if (!stream_.empty() || !inStore_) return stream_;
  std::string bytes, problem;
  ReadStoredObject(storedIn_, OLEId, bytes, problem);
  return bytes;
}

std::int64_t TObjectPage::HeldBytes() const {
  return static_cast<std::int64_t>(stream_.size() + content_.data.size() + content_.previewDib.size());
}

void TObjectPage::LetGo() {
  if (uses_ > 0 || !inStore_ || !held_ || !stream_.empty()) return;
  std::string().swap(content_.data);
  std::string().swap(content_.previewDib);
  held_ = false;
}

void TObjectPage::DataFileCopied(const std::string& from, const std::string& to) {
  for (TObjectPage* p : LivePages())
    if (p->inStore_ && p->storedIn_ == from) p->storedIn_ = to;
}

bool TObjectPage::InsertFile(const std::string& path, bool linked) {
  std::string bytes;
  std::string why;
  if (!txp::ReadNamedFile(path, bytes, &why)) {
    WarningBox("Object error", "Create from file error: the file cannot be read", "File: " + path, why);
    return false;
  }
  fObjDesc.clear();
  linkMissing_ = false;
  dataUnread_ = false;
  dataProblem_.clear();
  if (linked) {
    version_ = NextContentVersion();
    inStore_ = false;
    held_ = known_ = true;
    std::string().swap(stream_);
    Linked = true;
    SourceFile = path;
    linkFound_ = path;
    content_ = {};
    content_.kind = TObjectKind::File;
    content_.className = "Package";
    content_.fileName = FileNameOnly(path);
    content_.data = std::move(bytes);
    modified_ = false;
    return true;
  }
  std::string problem;
  const std::string image = BuildFileObjectImage(path, bytes, problem);
  if (image.empty()) {
    WarningBox("Object error", "Create from file error: " + problem, "File: " + path);
    return false;
  }
  Linked = false;
  SourceFile.clear();
  linkFound_.clear();
  TakeStream(WriteObjectStream(kContentAspect, image, StreamBytes()));
  modified_ = true;
  return true;
}

bool TObjectPage::TakeBackCopy(const std::string& path) {
  if (Linked || Content().kind != TObjectKind::File) return false;
  std::string bytes;
  std::string why;
  if (!txp::ReadNamedFile(path, bytes, &why)) {
    WarningBox("Object error", "The edited copy cannot be read", "File: " + path, why);
    return false;
  }
  std::string problem;
  const std::string image = BuildFileObjectImage(content_.fileName, bytes, problem);
  if (image.empty()) {
    WarningBox("Object error", "The edited copy cannot be taken back: " + problem, "File: " + path);
    return false;
  }
  TakeStream(WriteObjectStream(kContentAspect, image, StreamBytes()));
  modified_ = true;
  return true;
}

void TObjectPage::ClearObject() {
  // The stream keeps its bytes in the data file; the page no longer refers to them.
  std::string().swap(stream_);
  version_ = NextContentVersion();
  content_ = {};
  inStore_ = held_ = known_ = false;
  Linked = false;
  SourceFile.clear();
  linkFound_.clear();
  linkMissing_ = false;
  dataUnread_ = false;
  dataProblem_.clear();
  modified_ = false;
}

void TObjectPage::FindLinkedFile() {
  linkFound_.clear();
  std::error_code ec;
  // A relative name lies in the project's folder, not in the program's working folder.
  const std::string named = ProjectFileName(SourceFile);
  if (!named.empty() && fs::is_regular_file(named, ec)) {
    linkFound_ = named;
  } else {
    // A project moved with its files: the file of that name in the project's folder.
    const std::string project = projectFileOf();
    if (!project.empty() && !SourceFile.empty()) {
      const fs::path beside = fs::path(project).parent_path() / FileNameOnly(SourceFile);
      if (fs::is_regular_file(beside, ec)) linkFound_ = beside.string();
    }
  }
  linkMissing_ = linkFound_.empty();
  version_ = NextContentVersion();
  inStore_ = false;
  held_ = known_ = true;
  content_ = {};
  content_.className = "Package";
  content_.fileName = FileNameOnly(SourceFile);
  if (linkMissing_) return;
  if (!MayReadProjectFile(linkFound_)) {
    content_.kind = TObjectKind::Unknown;
    content_.problem = OutsideFileNote(linkFound_);
    return;
  }
  if (txp::ReadNamedFile(linkFound_, content_.data, &content_.problem)) {
    content_.kind = TObjectKind::File;
  } else {
    content_.kind = TObjectKind::Unknown;
    content_.problem = "The linked file " + linkFound_ + " is not read: " + content_.problem;
  }
}

void TObjectPage::ReadFromStore() {
  const std::string file = DataFile();
  std::string problem;
  std::uint64_t size = 0;
  // Only found: the object is read at its first use.
  const bool found = !file.empty() && StoredObjectSize(file, OLEId, size, problem);
  std::string().swap(stream_);
  version_ = NextContentVersion();
  content_ = {};
  held_ = known_ = false;
  if (!found) {
    inStore_ = false;
    dataUnread_ = true;
    dataProblem_ = problem.empty() ? "the project has no file name" : problem;
    if (problem.find("holds no object") != std::string::npos)
      WarningDlg("Could not find OLE data for Item " + std::to_string(Id()));
    else
      WarningBox("Item " + std::to_string(Id()) + ": OLE page error", "The object data cannot be read: " + dataProblem_,
                 "The page is shown empty; the data file is left as it is.");
    return;
  }
  dataProblem_.clear();
  inStore_ = true;
  storedSize_ = size;
  storedIn_ = file;
  modified_ = false;
  dataUnread_ = false;
}

bool TObjectPage::SaveToStore() {
  if (Linked || !HasObject()) return true;
  const std::string file = DataFile();
  if (file.empty()) return false;
  if (storedIn_ == file && (inStore_ || !modified_) && stream_.empty()) return true;
  // An object kept in another data file (the project saved under a new name without its data
  // file taken along) goes there byte for byte; a changed one is written from what the page holds.
  std::string problem, fromStore;
  try {
    if (stream_.empty()) fromStore = StreamBytes();
  } catch (const std::bad_alloc&) {
    problem = "The object is larger than the memory the program has left to copy it; it stays in " + storedIn_;
  }
  const std::string& bytes = stream_.empty() ? fromStore : stream_;
  if (bytes.empty() || !WriteStoredObjects(file, {{OLEId, bytes}}, problem)) {
    WarningBox("OLE save error", "Error saving OLE data Id: " + std::to_string(OLEId),
               problem.empty() ? "The object could not be read from " + storedIn_ : problem);
    return false;
  }
  storedIn_ = file;
  storedSize_ = bytes.size();
  inStore_ = true;
  modified_ = false;
  // Stored: read again from the file when it is given back.
  std::string().swap(stream_);
  return true;
}

std::string TObjectPage::GetObjDesc() const {
  std::string s = ObjDescText();
  // The unsaved marker is shown, never stored: see ObjDescText.
  if (fObjDesc.empty() && HasObject() && modified_) s += " *";
  return s;
}

std::string TObjectPage::ObjDescText() const {
  if (!fObjDesc.empty() || !HasObject()) return fObjDesc;
  std::string s = Summary().className;
  if (Linked) s += " (" + FileNameOnly(SourceFile) + ")";
  return s;
}

void TObjectPage::SetObjDesc(const std::string& text) {
  if (text == fObjDesc) return;
  fObjDesc = text;
  SendToMain(wmPrjMgrUpdate);
  PostToMain(wmProjectChanged);
}

void TObjectPage::ResetPrtOps() { PrtPrjOps = 256; }
int TObjectPage::ValidPrtOps() const { return 257; }
std::string TObjectPage::ItemName() const { return "OLE page"; }

std::string TObjectPage::GetCaption() const {
  std::string s = "ITEM " + std::to_string(Id()) + ": Object: " + GetObjDesc();
  if (linkMissing_) s += " [linked file not found]";
  else if (!HasObject()) s += " EMPTY!";
  return s;
}

std::string TObjectPage::PrjMgrLine() const {
  std::string s = StrFixed(Id(), 3, 0) + ": ";
  if (!Linked && Summary().kind == TObjectKind::Unknown)
    s += "OLE Page [Unknown content]";
  else if (const std::string d = GetObjDesc(); !d.empty())
    s += d;
  else
    s += "OLE Page [Empty]";
  if (linkMissing_) s += " [linked file not found]";
  return s;
}

TLines TObjectPage::GetPrintLines(int) {
  if (!HasObject()) return {};
  const char mark = Pref.PrintArea == TObjectPrintArea::Page ? '\x0F' : '\x0E';
  return {std::string(1, mark) + std::to_string(Id())};
}

void TObjectPage::AddSummaryLines(TLines& ts) {
  std::string s = StrFixed(Id(), 3, 0) + ":<!>Object: " + GetObjDesc();
  if (!HasObject())
    s += " Unassigned";
  else if (!Linked && Summary().kind == TObjectKind::Unknown)
    s += " Unknown object type";
  else if (!fObjDesc.empty()) {
    // Without a description of its own the description is already the class name and the
    // linked file: they are not said twice.
    s += " " + Summary().className;
    if (Linked) s += " (" + SourceFile + ")";
  }
  ts.push_back(s);
}

void TObjectPage::AddSaveLines(TLines& ts) {
  ts.push_back("Item " + std::to_string(Id()) + "=X (OLE object)");
  ts.push_back("x# [Unique ID]=" + std::to_string(UniqueId()));
  if (const std::string d = ObjDescText(); !d.empty()) ts.push_back("xj [description]=" + d);
  if (Linked) ts.push_back("xf [linked file]=" + SourceFile);
  if (HasObject() || dataUnread_)
    ts.push_back("xn [stored object number]=" + std::to_string(OLEId));
  else
    ts.push_back("xm [no object]=" + std::to_string(OLEId));
  ts.push_back(std::string("xh [print heading]=") + (Pref.Heading ? "Y" : "N"));
  if (const char* mode = SizeModeText(Pref.SzMode)) ts.push_back(std::string("xs [display size]=") + mode);
  ts.push_back(Pref.PrintArea == TObjectPrintArea::Page ? "xp [print]=Page" : "xp [print]=Client");
  // A project save stores the objects once its file is written (TItemList::SaveTo); lines
  // taken for the clipboard store the object where the project keeps it now.
  if (ProjectFileBeingSaved().empty()) SaveToStore();
}

void TObjectPage::AddCopyLines(TLines& ts) {
  AddSaveLines(ts);
  if (Linked) return;
  // A store number means another object in another project: the embedded object's bytes go
  // with the lines instead, and the paste stores them under a new number ("xr").
  for (std::string& line : ts)
    if (line.rfind("xn ", 0) == 0) line = "xm [no object]=" + std::to_string(OLEId);
  if (const std::string bytes = StreamBytes(); !bytes.empty())
    ts.push_back("xo [object data]=" + Base64Encode(bytes));
}

void TObjectPage::AddXMLSaveLines(TXmlNode& Node) {
  Node.AddAttribute("ItemType", "OLE page");
  Node.AddAttribute("ObjectDesc", ObjDescText());
  if (Linked) {
    Node.AddAttribute("Data", "Linked");
    Node.AddAttribute("LinkedFile", SourceFile);
  } else if (HasObject()) {
    Node.AddAttribute("Data", "OLE File");
    Node.AddAttribute("ObjectID ", std::to_string(OLEId));
  } else {
    Node.AddAttribute("Data", "None");
  }
  Node.AddAttribute("PrintHeading", Pref.Heading ? "Y" : "N");
  if (const char* mode = SizeModeText(Pref.SzMode)) Node.AddAttribute("SizeMode", mode);
  Node.AddAttribute("PrintArea", Pref.PrintArea == TObjectPrintArea::Page ? "Page" : "Client");
}

void TObjectPage::Disp(bool) {
  if (pageWindow != nullptr) {
    pageWindow(Id(), false);
    return;
  }
  InfoBox("Item " + std::to_string(Id()) + ": OLE page",
          "The object page window is not built into this version yet. The page's object is kept and saved "
          "with the project.",
          GetObjDesc());
}

void TObjectPage::Edit() {
  if (pageWindow != nullptr)
    pageWindow(Id(), true);
  else
    Disp(true);
}

void TObjectPage::Process(std::string& lcm) {
  if (lcm.size() < 2 || lcm[0] != 'x') return;
  const char key = lcm[1];
  const std::string line = lcm;
  if (std::string("#fhjmnoprs").find(key) == std::string::npos) return;
  lcm.clear();
  try {
    switch (key) {
      case '#': SetUniqueId(ValueInt(line)); break;
      case 'f':
        // The link is kept as written, found or not; a missing file shows on the page.
        SourceFile = ValueText(line);
        Linked = true;
        FindLinkedFile();
        break;
      case 'h': Pref.Heading = ValueText(line) == "Y"; break;
      case 'j': fObjDesc = ValueText(line); break;
      case 'm':
        OLEId = ValueInt(line);
        NoteObjectStoreId(OLEId);
        break;
      case 'n':
        OLEId = ValueInt(line);
        if (OLEId == 0)
          OLEId = NextObjectStoreId();
        else
          NoteObjectStoreId(OLEId);
        if (!Linked) ReadFromStore();
        break;
      case 'o':
        // The object's bytes from the item clipboard. A project file keeps its objects in
        // its data file: read there, the line is left out.
        if (ProjectBeingRead()) break;
        if (std::string bytes; Base64Decode(ValueText(line), bytes)) {
          Linked = false;
          SourceFile.clear();
          linkFound_.clear();
          linkMissing_ = false;
          dataUnread_ = false;
          TakeStream(std::move(bytes));
          modified_ = true;
        }
        break;
      case 'p': Pref.PrintArea = ValueFirstChar(line) == 'P' ? TObjectPrintArea::Page : TObjectPrintArea::Client; break;
      case 'r':
        // A pasted page keeps a copy of its object under its new id. In a project being
        // read the line is no paste and writes nothing: a page that has read its object
        // keeps the id it was read with, so that no other page's object is written over.
        if (ProjectBeingRead()) {
          NoteObjectStoreId(ValueInt(line));
          if (!HasObject() && !dataUnread_) OLEId = ValueInt(line);
          break;
        }
        {
          // An object the page has only in the data file goes to its new id byte for byte.
          std::string bytes = !Linked && stream_.empty() && inStore_ ? StreamBytes() : std::string();
          OLEId = ValueInt(line);
          NoteObjectStoreId(OLEId);
          if (!bytes.empty()) stream_ = std::move(bytes);
          if (!Linked && !stream_.empty()) {
            modified_ = true;
            SaveToStore();
          }
        }
        break;
      case 's': {
        const std::string v = ValueText(line);
        if (v.empty()) break;
        switch (v[0]) {
          case 'C': Pref.SzMode = TObjectSizeMode::Clip; break;
          case 'M': Pref.SzMode = TObjectSizeMode::Centre; break;
          case 'A': Pref.SzMode = TObjectSizeMode::AutoSize; break;
          default: Pref.SzMode = TObjectSizeMode::Scale; break;
        }
        break;
      }
      default: break;
    }
  } catch (const std::exception& e) {
    WarningBox("Item " + std::to_string(Id()) + ": OLE page error", "Line not read: " + line, e.what());
  }
}

void RegisterObjectPageItems() {
  RegisterItemKind(OLE, [](TItemTypes, int IdNo, int wn, TWinOps wco) -> std::unique_ptr<TBaseItem> {
    return std::make_unique<TObjectPage>(NextObjectStoreId(), IdNo, wn, wco);
  });
  TItemListHooks& hooks = ItemListHooks();
  hooks.NextOLEStoreId = NextObjectStoreId;
  hooks.ResetOLEStoreIds = ResetObjectStoreIds;
  hooks.OLEStoreCounter = ObjectStoreCounter;
  hooks.SetOLEStoreCounter = SetObjectStoreCounter;
  hooks.StoreOLEObject = [](TBaseItem& item) {
    auto* page = dynamic_cast<TObjectPage*>(&item);
    return page == nullptr || page->SaveToStore();
  };
  hooks.BeginOLESave = [](const std::string& projectFile) {
    // What a killed write of the data file left beside it goes with the next project save,
    // whether or not an object is written this time.
    if (!projectFile.empty()) txp::RemoveLeftoverTemps(ObjectDataFileName(projectFile));
    // Saved under another name, the project takes its data file along: every stream, also
    // those of pages whose objects could not be read, goes with it.
    const std::string current = projectFileOf();
    if (current.empty()) return;
    const std::string from = ObjectDataFileName(current), to = ObjectDataFileName(projectFile);
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return;
    if (fs::exists(to, ec) && fs::equivalent(from, to, ec)) return;
    std::string problem;
    if (!CopyObjectDataFile(from, to, problem))
      WarningBox("OLE save error", "The objects of the project could not all be taken to its new name", problem,
                 "The objects the pages hold are stored one by one.");
    else
      TObjectPage::DataFileCopied(from, to);
  };
}
