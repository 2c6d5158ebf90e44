#pragma once
// The main window's answers to the item-data queries that the items send while a project
// is read and analysed: the kind of an item, a brought-forward reaction, whether the
// project enters loads as dead + live, and the Advance-sections option. The program's main
// window and the test driver install the same answers on their message channel.
#include <cstdint>

#include "core/model/LiveShares.h"

namespace txp {
class MessageDispatcher;
}

// The kind (TItemTypes) of item number itemNo; 0 when there is none.
std::intptr_t ItemKindAnswer(std::intptr_t itemNo);

// The reaction asked by wmGetReaction as a Single's bit pattern. request holds four bytes,
// low byte first: the support number, the dead flag, the live flag, the factored flag.
// A beam answers React over the chosen loads (the larger of React and ReactLLSpanOnly in a
// dead + live project); a column its total dead and/or live load (DesignDataHooks);
// any other item, or none, answers 0.
std::intptr_t ReactionAnswer(std::intptr_t itemNo, std::intptr_t request);

// The bytes of a reaction request.
std::intptr_t ReactionRequest(int supportNo, bool dead, bool live, bool factored);

// The pieces of the live part of a reaction of item itemNo (a beam's, a column's or a post's;
// LiveReactionShares); empty for any other item or none.
TLiveShares LiveSharesAnswer(int itemNo, int reactNo);

// Installs the answer for the pieces of a brought-forward live part (SetLiveSharesSource),
// wmGetItemKind, wmGetReaction, wmIsDeadLive, wmGetAdvanceOption and
// wmSetAdvanceOption on the channel.
void InstallItemDataAnswers(txp::MessageDispatcher& main);
