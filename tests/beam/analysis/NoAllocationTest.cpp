// Once a beam is analysed, its point operations and deflection integrations allocate
// nothing: the analysis samples them thousands of times per run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BeamFixtures.h"

// The replacement allocation functions pair malloc with free; the compiler cannot see that
// every new in this program goes through them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t n) {
  if (gCounting) ++gAllocations;
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using NoAllocationTest = BeamTest;

TEST_F(NoAllocationTest, SamplingAndIntegrationDoNotAllocate) {
  SetMode(leDeadLive);
  auto b = MakeBeam(6);
  b->Add('U', 'D', "2");
  b->Add('R', 'L', "3", "-1", "", "2");
  b->Add('V', 'L', "1", "4", "5", "7.5");
  b->Add('P', 'D', "10", "3");
  b->Add('P', 'L', "4", "-1");
  b->RedoAll();

  TValPos def;
  TArray20Single defs{};
  float sum = 0;
  // The counter sees an allocation.
  gAllocations = 0;
  gCounting = true;
  int* volatile probe = new int(1);
  delete probe;
  gCounting = false;
  ASSERT_EQ(gAllocations.load(), 1);

  gAllocations = 0;
  gCounting = true;
  for (int i = -20; i <= 160; ++i) {
    const float x = static_cast<float>(i) * 0.05f;
    for (TLiveOn p : {loSpanOnly, loCantOnly, loAll}) {
      sum += b->BMat(x, kAll, p, eqNoFactor) + b->SFat(x, kAll, p, eqNoFactor);
    }
  }
  b->SpanDeflection(kAll, loAll, false, def);
  b->GetSpanDef20(kAll, loAll, defs);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_NE(sum, 0.0f);
}

}  // namespace
