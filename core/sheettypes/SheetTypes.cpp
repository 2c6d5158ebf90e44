/*
 * The template name starts as "Default".
 */
#include "core/sheettypes/SheetTypes.h"

std::string HeadingTemplateName = "Default";
