#include "bake/bakery.h"
#include "bake/steps.h"

// JSON files are packed as they stand, for the code that reads them whole.
void BakeTexts(Bakery& bakery) {
    const auto sources = bakery.Sources(".json");
    for (const Source* source : sources) bakery.Add({source->address(), "text", source->bytes, {}});
    bakery.Progress("texts", sources.size(), sources.size(), true);
}
