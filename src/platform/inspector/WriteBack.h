#pragma once
// Writes the inspector's edits of an object back to the data file it was loaded from: a copy of
// a template (or the template itself) to templates/NAME.json, an asset to assets/NAME.json.
// Only the edited fields change, each at its place in the file (the object's entry, its
// component's entry by type, the key of the field), through the same field list the loader
// reads; every other byte of the file stays as it was (see JsonTextEdit.h). Either every edit
// is written or none is.
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace platform {

class Resources;

struct FieldEdit {
    Ref<Object> owner;  // a component or an asset
    std::string path;   // of the field, as InspectedField::path
};

struct WriteBackResult {
    bool ok = false;
    std::string message;  // one line: what was written, or why nothing was
};

// Why `selected` has no file to be written to ("made by code", "built by scenes/Game.json"), or
// empty when it has one.
std::string WriteBackRefusal(const Object& selected);
// The file `selected` would be written to, relative to the data folder; empty when none.
std::string WriteBackFile(const Object& selected);
// Writes the edits whose owner is `selected` (an asset) or one of its components into the file
// below the store's data folder. An edit of a template's copy also goes into the template the
// store keeps, so that the copies made from now on agree with the file.
WriteBackResult WriteBack(Object& selected, const std::vector<FieldEdit>& edits, Resources& resources);
// Whether `edit` belongs to `selected` as WriteBack counts it.
bool EditBelongsTo(const FieldEdit& edit, const Object& selected);

} // namespace platform
