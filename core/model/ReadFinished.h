#pragma once
// An item that is worked out while its project lines are read. The reader tells the item it
// read last that its lines have ended (the next item begins or the file ends); an item that
// read data after it last worked itself out does so again then, so that what the first open
// shows is what the file holds.
class IReadFinished {
 public:
  virtual ~IReadFinished() = default;
  virtual void ReadFinished() = 0;
};
