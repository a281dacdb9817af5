/*
 * Offers the list of colours, the record's only field, for binding.
 */
#include "characters/accessories/limb_paint.h"

#include "engine/content/fields.h"

void LimbPaint::Bind(Fields& fields) { FIELDS(colors); }
