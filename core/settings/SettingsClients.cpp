/*
 * Holds the settings clients, the heading and printer hooks and the host callbacks in
 * function-local statics, so each is built on first use, even when a client registers during
 * static initialisation. Collect and Apply run the clients in their order of registration,
 * skipping a client whose callback is empty.
 */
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

TSettingsHost& Host() {
  static TSettingsHost host;
  return host;
}

}  // namespace

void RegisterSettingsClient(TSettingsClient client) {
  auto& list = Clients();
  // A name already registered is replaced in place, so it keeps its position in the running order.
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
  // Without a Names hook there are no printers.
  return ask ? ask() : std::vector<std::string>{};
}

void SetSettingsHost(TSettingsHost host) { Host() = std::move(host); }
const TSettingsHost& SettingsHost() { return Host(); }
