#pragma once
// Where an object or asset was defined in the data folder: the file and the object's place in it.
// The loaders stamp what they build; a copy keeps its original's stamp, so every copy of a
// template knows the template it came from. The developer inspector reads it to write edits back.
// Objects made by code have none.
//
// Records are made once per place and kept for the whole process, so that the same place always
// gives the same record and objects keep a pointer. A place is its list entry under the place
// above (`Child`), so that stamping an object at each scene load costs a lookup by index and
// makes no text; the path is spelled only when asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class DataFileKind { Scene, Template, Asset };

class DataOrigin {
public:
    // The whole file (a template's root, an asset): `file` relative to the data folder
    // ("templates/Baby.json"), or as loaded when outside it.
    static const DataOrigin* OfFile(DataFileKind kind, const std::string& file);

    // Entry `index` of this place's list `key` ("objects" of a scene file, "children" of an object).
    const DataOrigin* Child(const char* key, size_t index) const;

    // This place as the template copy that the entry at `by` places ("template": "@Name"):
    // the same file and path, with that entry, whose own keys win over the template's.
    const DataOrigin* PlacedBy(const DataOrigin* by) const;

    DataFileKind Kind() const { return kind; }
    const std::string& File() const { return *file; }
    std::string Path() const;  // of the object inside the file ("children[0].children[2]"); empty for the whole file
    const DataOrigin* Placement() const { return placement; }
    // The same place without a placement: equal for every stamp of one place in one file.
    const DataOrigin* Unplaced() const { return unplaced; }

private:
    DataOrigin(DataFileKind kind, const std::string* file, const DataOrigin* parent, const char* key, uint32_t index,
               const DataOrigin* unplaced, const DataOrigin* placement);

    DataFileKind kind;
    uint32_t index;  // in the parent's list
    const std::string* file;
    const DataOrigin* parent;  // the place whose list holds this one; none for the whole file
    const char* key;           // of that list
    const DataOrigin* unplaced;
    const DataOrigin* placement;
    mutable std::vector<std::unique_ptr<DataOrigin>> children;  // by index, made as they are asked for
};

} // namespace platform
