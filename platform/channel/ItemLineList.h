#pragma once
// The item lists of the "before" messages under their older names: the channel's one list
// type (an item's project-manager line and its item number per line).
#include "platform/channel/MessageParams.h"

using TItemLine = txp::TMsgStringLine;
using TItemLines = txp::TMsgStringList;
