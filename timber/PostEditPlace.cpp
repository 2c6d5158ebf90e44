/*
 * One dialog place shared by all callers, created on the first call.
 */
#include "timber/PostEditPlace.h"

TPostEditPlace& PostEditPlace() {
  static TPostEditPlace place;
  return place;
}
