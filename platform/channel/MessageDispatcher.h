#pragma once
// A window that answers numbered messages from a handler table. Send calls the handler at
// once; post queues the message and the pump delivers it later, oldest first. The shell
// drives the pump from its event loop (SetPostNotifier tells it a message is waiting);
// tests call PumpPostedMessages by hand. A number with no handler answers 0.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/channel/MessageIds.h"

namespace txp {

using TMsgParam = std::intptr_t;
using TMsgResult = std::intptr_t;
using TMessageHandler = std::function<TMsgResult(TMsgParam wParam, TMsgParam lParam)>;

class MessageDispatcher {
 public:
  MessageDispatcher() = default;
  MessageDispatcher(const MessageDispatcher&) = delete;
  MessageDispatcher& operator=(const MessageDispatcher&) = delete;
  // Messages still queued for this window are dropped.
  virtual ~MessageDispatcher();

  // Installs (or with an empty function removes) the handler of one number.
  void SetHandler(TMessageId msg, TMessageHandler handler);

  // Runs the handler at once; 0 when there is none.
  TMsgResult Send(TMessageId msg, TMsgParam wParam = 0, TMsgParam lParam = 0);
  // Queues the message for the pump.
  void Post(TMessageId msg, TMsgParam wParam = 0, TMsgParam lParam = 0);

 protected:
  // Called for every message as it arrives, before its handler runs (a hook for tests).
  virtual void Received(TMessageId msg, TMsgParam wParam, TMsgParam lParam);
  // Called for a number without a handler; answers 0 unless a subclass knows better.
  virtual TMsgResult Unhandled(TMessageId msg, TMsgParam wParam, TMsgParam lParam);

 private:
  std::unordered_map<TMessageId, TMessageHandler> handlers_;
};

// Delivers every queued message in the order it was posted, including messages posted by
// the handlers while the pump runs; returns how many were delivered. A pump started from
// inside a handler (a nested event loop) delivers too, keeping the order.
int PumpPostedMessages();
// Number of messages waiting.
int PendingPostedMessages();
// Drops every queued message.
void DiscardPostedMessages();
// Called (when set) each time a message joins an empty queue, so that the shell can
// schedule a pump from its event loop.
void SetPostNotifier(std::function<void()> notifier);

}  // namespace txp
