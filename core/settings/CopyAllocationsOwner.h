#pragma once
// The eight copy allocations ("File copy", "Client copy" ...) belong to the page-heading
// template, which reads and writes them with itself. The template's owner installs these
// hooks so that the allocations can be edited without the editor naming the template.
#include <array>
#include <functional>
#include <string>

using TCopyAllocations = std::array<std::string, 8>;

struct TCopyAllocationsOwner {
  std::function<TCopyAllocations()> Get;
  // Takes the edited allocations over (the template is saved with the settings).
  std::function<void(const TCopyAllocations&)> Set;
};

// Installs the owner (an empty one: none).
void SetCopyAllocationsOwner(TCopyAllocationsOwner owner);
const TCopyAllocationsOwner& CopyAllocationsOwner();
// True when an owner keeps the allocations.
bool CopyAllocationsKept();
