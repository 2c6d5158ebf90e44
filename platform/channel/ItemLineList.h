#pragma once
// The item lists the main window fills for the messages that list items (an item's
// project-manager line and its item number per line): the channel's one string-list type.
#include "platform/channel/MessageParams.h"

using TItemLine = txp::TMsgStringLine;
using TItemLines = txp::TMsgStringList;
