/*
 * Holds the installed view host; when none is installed, callers get the headless host.
 */
#include "core/ViewHost.h"

namespace {
HeadlessViewHost gHeadless;
IViewHost* gHost = nullptr;
}  // namespace

void SetViewHost(IViewHost* host) { gHost = host; }
IViewHost& ViewHost() { return gHost != nullptr ? *gHost : gHeadless; }
