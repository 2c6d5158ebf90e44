#pragma once
// An item that is worked out while its project lines are read. The reader tells the item it
// read last that its lines have ended (the next item begins or the file ends); an item that
// read data after it last worked itself out (or was never worked out) does so then, so that
// what the first open shows is what the file holds.
class IReadFinished {
 public:
  virtual ~IReadFinished() = default;
  // The item was made by an item header being read: it has yet to be worked out.
  virtual void ReadStarted() = 0;
  virtual void ReadFinished() = 0;
};
