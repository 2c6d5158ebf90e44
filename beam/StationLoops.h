#pragma once
// The loops that work a row of stations are built twice, for processors with AVX2 and for
// any x86-64, and the program picks one when it starts; everything such a loop calls is
// built into it. The arithmetic is element by element in both (no fused multiply-add, no
// reordered sums), so every value is the same to the bit. TX_NO_STATION_CLONES builds the
// plain x86-64 loops alone (to measure them).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(TX_NO_STATION_CLONES)
#define TX_STATION_LOOPS __attribute__((target_clones("avx2", "default"), flatten))
#else
#define TX_STATION_LOOPS
#endif
