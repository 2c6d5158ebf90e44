/*
 * Keeps a handler table per dispatcher and one process-wide queue of posted messages, each entry
 * naming its target dispatcher. Post appends and wakes the shell through the notifier;
 * PumpPostedMessages drains the queue by sending each entry to its target.
 */
#include "platform/channel/MessageDispatcher.h"

#include <deque>
#include <utility>

namespace txp {
namespace {

struct PostedMessage {
  MessageDispatcher* target;
  TMessageId msg;
  TMsgParam wParam;
  TMsgParam lParam;
};

std::deque<PostedMessage>& Queue() {
  static std::deque<PostedMessage> queue;
  return queue;
}

std::function<void()>& Notifier() {
  static std::function<void()> notifier;
  return notifier;
}

}  // namespace

MessageDispatcher::~MessageDispatcher() {
  auto& q = Queue();
  for (auto& m : q)
    if (m.target == this) m.target = nullptr;  // delivered as nothing when its turn comes
}

void MessageDispatcher::SetHandler(TMessageId msg, TMessageHandler handler) {
  if (handler)
    handlers_[msg] = std::move(handler);
  else
    handlers_.erase(msg);
}

TMsgResult MessageDispatcher::Send(TMessageId msg, TMsgParam wParam, TMsgParam lParam) {
  // Received sees every message, handled or not.
  Received(msg, wParam, lParam);
  auto it = handlers_.find(msg);
  if (it == handlers_.end()) return Unhandled(msg, wParam, lParam);
  // A copy, so that a handler may replace itself while it runs.
  TMessageHandler handler = it->second;
  return handler(wParam, lParam);
}

void MessageDispatcher::Post(TMessageId msg, TMsgParam wParam, TMsgParam lParam) {
  auto& q = Queue();
  const bool wasEmpty = q.empty();
  q.push_back({this, msg, wParam, lParam});
  // The notifier fires only when the queue turns non-empty, so one pump call covers a burst of
  // posts.
  if (wasEmpty && Notifier()) Notifier()();
}

void MessageDispatcher::Received(TMessageId, TMsgParam, TMsgParam) {}

TMsgResult MessageDispatcher::Unhandled(TMessageId, TMsgParam, TMsgParam) { return 0; }

int PumpPostedMessages() {
  int delivered = 0;
  auto& q = Queue();
  while (!q.empty()) {
    // Taken off the front before sending, so a handler that posts or starts a nested pump finds
    // the queue already past this entry.
    PostedMessage m = q.front();
    q.pop_front();
    // Entries of destroyed dispatchers are skipped and not counted.
    if (m.target == nullptr) continue;
    m.target->Send(m.msg, m.wParam, m.lParam);
    ++delivered;
  }
  return delivered;
}

int PendingPostedMessages() { return static_cast<int>(Queue().size()); }

void DiscardPostedMessages() { Queue().clear(); }

void SetPostNotifier(std::function<void()> notifier) { Notifier() = std::move(notifier); }

}  // namespace txp
