#pragma once
// The minimal beam analysis (beam_floor.cpp) behind a small interface, so that a benchmark
// built with other flags can time it as it is built in its own library: one beam of n
// loads (the same beam bench/beam_redo.cpp gives RedoAll, its loads as numbers) analysed
// again and again.
#include <memory>

class TFloorBeam {
 public:
  explicit TFloorBeam(int loads);
  ~TFloorBeam();
  TFloorBeam(const TFloorBeam&) = delete;
  TFloorBeam& operator=(const TFloorBeam&) = delete;

  // One whole analysis of the beam.
  void Analyse();
  // The largest span moment with all loads (kNm), of the last analysis.
  double MaxMoment() const;
  int Loads() const;

 private:
  struct TData;
  std::unique_ptr<TData> fData;
};
