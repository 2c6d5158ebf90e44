/*
 * Returns the one hooks record that every caller shares, made on the first call.
 */
#include "shell/DesignDataHooks.h"

TDesignDataHooks& DesignDataHooks() {
  static TDesignDataHooks hooks;
  return hooks;
}
