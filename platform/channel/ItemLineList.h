#pragma once
// The list that the "before" messages fill (wmFillLoadItemsBefore and its kin): one line per
// item, its project-manager line and its item number. It is the channel's one item list
// type; lParam of those messages points to one, which the handler clears and fills.
#include "platform/channel/MessageParams.h"

using TItemLine = txp::TMsgStringLine;
using TItemLines = txp::TMsgStringList;
