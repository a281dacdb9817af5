/*
 * Binds the one setting of a mask for loading its fields.
 */
#include "engine/ui/mask.h"

#include "engine/content/fields.h"

void Mask::Bind(Fields& fields) { FIELDS(showMaskGraphic); }
