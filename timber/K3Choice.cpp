/*
 * Maps a K3 value to its choice, 0 to 3.
 */
#include "timber/K3Choice.h"

int K3ChoiceOf(double k3) {
  for (int i = 0; i < 4; ++i)
    if (k3 == 1.0 + 0.25 * i) return i;
  return 0;
}
