#pragma once
// How the parts of the program (sheets, beam, steel, timber, the windows) take part in
// reading and saving the settings without the settings code naming them. The registry
// lives in the core so that any layer can register; the settings record (AppSettings) and
// the reading and saving passes that run the clients belong to the shell.
//
// A client registers at start-up, before the settings are first read:
//   - Collect copies the client's current values into AppSettings; it runs before every read
//     pass (so that each key's default is the value in use) and before every save;
//   - Apply copies AppSettings into the client's values; it runs after every read pass.
// The page-heading template and the printer sections are read and written by their owner
// through the section hooks; while no owner is installed those sections are left in the file
// as they are, so nothing in them is lost.
#include <functional>
#include <string>
#include <vector>

class TFamilyIniFile;

struct TSettingsClient {
  std::string name;
  std::function<void()> Collect;
  std::function<void()> Apply;
};

// Adds a client, or replaces the one of the same name.
void RegisterSettingsClient(TSettingsClient client);
void UnregisterSettingsClient(const std::string& name);
void ClearSettingsClients();
void CollectSettingsClients();
void ApplySettingsClients();

// The owner of the page-heading templates: reads template `name` from the file, and writes
// the current template under `name`.
struct THeadingSectionHooks {
  std::function<void(TFamilyIniFile& ini, const std::string& name)> Read;
  std::function<void(TFamilyIniFile& ini, const std::string& name)> Write;
};
void SetHeadingSectionHooks(THeadingSectionHooks hooks);
const THeadingSectionHooks& HeadingSectionHooks();

// The owner of the page and printer settings: reads / writes the section of the printer
// (the printer set of the diagram options included).
struct TPrinterSectionHooks {
  std::function<void(TFamilyIniFile& ini, const std::string& section)> Read;
  std::function<void(TFamilyIniFile& ini)> Write;
  // The names of the installed printers (none: no printer is installed).
  std::function<std::vector<std::string>()> Names;
  // Makes the named printer the current one (the name is one of the installed printers).
  std::function<void(const std::string& name)> Select;
};
void SetPrinterSectionHooks(TPrinterSectionHooks hooks);
const TPrinterSectionHooks& PrinterSectionHooks();

// The installed printers as the Names hook gives them (none without the hook): each call
// asks the print system (the first loads its libraries).
std::vector<std::string> InstalledPrinterNames();

// What the settings need to know about the running program.
struct TSettingsHost {
  // The item list is empty ("Dead/Live" is read only then); default: the core's item list.
  std::function<bool()> ItemListEmpty;
  // The program is closing without having started properly (nothing is saved); default:
  // the shell's StartAbandoned flag.
  std::function<bool()> StartAbandoned;
  // The project manager exists ("Show PrjMgr buttons" is written only then); default: true.
  std::function<bool()> PrjMgrExists;
};
void SetSettingsHost(TSettingsHost host);
const TSettingsHost& SettingsHost();
