/*
 * Binds the one path string that the component carries.
 */
#include "core/widgets/find_asset.h"

#include "engine/content/fields.h"

void FindAsset::Bind(Fields& fields) { FIELDS(FilePath); }
