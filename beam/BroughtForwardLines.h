#pragma once
// The rules of the brought-forward load choice that need no window: which items are offered
// (the beams, columns and posts before the item being edited, as the main window lists them)
// and the short label a chosen reaction gets as the load's name.
#include <string>

#include "platform/channel/MessageParams.h"

// The item lines of the before messages: the project-manager line and the item number.
using TItemLine = txp::TMsgStringLine;
using TItemLines = txp::TMsgStringList;

// The lines of the items whose reactions the item stopAt may bring forward, asked of the
// main window (wmFillLoadItemsBefore). Only items before stopAt are kept: a later item does
// not exist yet when the project is read back, so its reaction could never be restored.
TItemLines LoadItemsBefore(int stopAt);

// Whether an item of this kind offers a choice of reaction (the beam kinds); columns and
// posts have one reaction.
bool ReactionChoiceApplies(int kind);

// The label of reaction reactionNo of the item whose project-manager line is s: at most 24
// characters; only beams get the ": R" + reaction suffix.
std::string BroughtForwardCaption(std::string s, int reactionNo);

// The position text stepped by delta (the text read leniently, unreadable counting as 0),
// written with the given decimals.
std::string StepPositionText(const std::string& text, double delta, int decimals);
