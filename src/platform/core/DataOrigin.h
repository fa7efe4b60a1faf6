#pragma once
// Where an object or asset was defined in the data folder: the file and the object's place in it.
// The loaders stamp what they build; a copy keeps its original's stamp, so every copy of a
// template knows the template it came from. The developer inspector reads it to write edits back.
// Objects made by code have none.
#include <string>

namespace platform {

enum class DataFileKind { Scene, Template, Asset };

struct DataOrigin {
    DataFileKind kind;
    std::string file;  // relative to the data folder ("templates/Baby.json"), or as loaded when outside it
    std::string path;  // of the object inside the file ("children[0].children[2]"); empty for the whole file
    // For the root of a template's copy that a file places ("template": "@Name"): that entry,
    // whose own keys win over the template's.
    const DataOrigin* placement = nullptr;

    // The one lasting record of these values: objects keep a pointer, and there are as many
    // records as objects written in data files, not as copies made of them.
    static const DataOrigin* Intern(DataFileKind kind, std::string file, std::string path, const DataOrigin* placement = nullptr);
};

} // namespace platform
