/*
 * Defines the one shared steel settings object, starting from the header's default values.
 */
#include "steel/SteelSettings.h"

TSteelSettingVars SteelSettingVars;
