#include "core/settings/SettingsClients.h"

#include <algorithm>

namespace {

std::vector<TSettingsClient>& Clients() {
  static std::vector<TSettingsClient> clients;
  return clients;
}

THeadingSectionHooks& HeadingHooks() {
  static THeadingSectionHooks hooks;
  return hooks;
}

TPrinterSectionHooks& PrinterHooks() {
  static TPrinterSectionHooks hooks;
  return hooks;
}

// The printer names kept while a TPrinterNamesKept lives.
struct TKeptPrinterNames {
  int holders = 0;
  bool asked = false;
  std::vector<std::string> names;
};
TKeptPrinterNames& KeptPrinterNames() {
  static TKeptPrinterNames kept;
  return kept;
}

TSettingsHost& Host() {
  static TSettingsHost host;
  return host;
}

}  // namespace

void RegisterSettingsClient(TSettingsClient client) {
  auto& list = Clients();
  for (TSettingsClient& c : list) {
    if (c.name == client.name) {
      c = std::move(client);
      return;
    }
  }
  list.push_back(std::move(client));
}

void UnregisterSettingsClient(const std::string& name) {
  auto& list = Clients();
  list.erase(std::remove_if(list.begin(), list.end(), [&](const TSettingsClient& c) { return c.name == name; }),
             list.end());
}

void ClearSettingsClients() { Clients().clear(); }

void CollectSettingsClients() {
  for (const TSettingsClient& c : Clients())
    if (c.Collect) c.Collect();
}

void ApplySettingsClients() {
  for (const TSettingsClient& c : Clients())
    if (c.Apply) c.Apply();
}

void SetHeadingSectionHooks(THeadingSectionHooks hooks) { HeadingHooks() = std::move(hooks); }
const THeadingSectionHooks& HeadingSectionHooks() { return HeadingHooks(); }

void SetPrinterSectionHooks(TPrinterSectionHooks hooks) { PrinterHooks() = std::move(hooks); }
const TPrinterSectionHooks& PrinterSectionHooks() { return PrinterHooks(); }

std::vector<std::string> InstalledPrinterNames() {
  const auto& ask = PrinterHooks().Names;
  TKeptPrinterNames& kept = KeptPrinterNames();
  if (kept.holders == 0) return ask ? ask() : std::vector<std::string>{};
  if (!kept.asked) {
    kept.names = ask ? ask() : std::vector<std::string>{};
    kept.asked = true;
  }
  return kept.names;
}

TPrinterNamesKept::TPrinterNamesKept() { ++KeptPrinterNames().holders; }

TPrinterNamesKept::~TPrinterNamesKept() {
  TKeptPrinterNames& kept = KeptPrinterNames();
  if (--kept.holders > 0) return;
  kept.asked = false;
  kept.names.clear();
}

void SetSettingsHost(TSettingsHost host) { Host() = std::move(host); }
const TSettingsHost& SettingsHost() { return Host(); }
