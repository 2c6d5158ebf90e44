#pragma once
// The list of item lines that the "before" messages fill (wmFillLoadItemsBefore,
// wmFillBeamsBefore, ...): one line per item, its project-manager line and its number.
#include "platform/channel/MessageParams.h"

using TItemLine = txp::TMsgStringLine;
using TItemLines = txp::TMsgStringList;
