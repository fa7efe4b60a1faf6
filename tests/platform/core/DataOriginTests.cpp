/*
 * Checks the records that name a place inside a data file: OfFile gives a file's root, Child steps
 * down by list name and index, and PlacedBy ties a template's place to the entry that placed a
 * copy. Asking for the same place returns the same record, so the tests compare pointers. Each
 * test uses file names of its own, which keeps its records apart from those of the others.
 */
#include "platform/core/DataOrigin.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DataOrigin, SpellsEachPlaceAsThePathInsideItsFile) {
    const DataOrigin* scene = DataOrigin::OfFile(DataFileKind::Scene, "scenes/Origins.json");
    const DataOrigin* deep = scene->Child("objects", 2)->Child("children", 0)->Child("children", 11);
    const DataOrigin* templ = DataOrigin::OfFile(DataFileKind::Template, "templates/Origins.json");
    struct Case {
        const DataOrigin* origin;
        const char* file;
        const char* path;
    };
    // A root has an empty path, and the first step below it gets no leading dot: "objects[0]",
    // then ".children[0]" and so on.
    for (const Case& c : {Case{scene, "scenes/Origins.json", ""}, Case{scene->Child("objects", 0), "scenes/Origins.json", "objects[0]"},
                          Case{deep, "scenes/Origins.json", "objects[2].children[0].children[11]"},
                          Case{templ, "templates/Origins.json", ""}, Case{templ->Child("children", 1), "templates/Origins.json", "children[1]"}}) {
        EXPECT_EQ(c.origin->File(), c.file);
        EXPECT_EQ(c.origin->Path(), c.path);
        EXPECT_EQ(c.origin->Placement(), nullptr);
        // A record that was never placed is its own Unplaced(), so callers can ask without
        // checking Placement() first.
        EXPECT_EQ(c.origin->Unplaced(), c.origin);
    }
    EXPECT_EQ(deep->Kind(), DataFileKind::Scene);
    EXPECT_EQ(templ->Child("children", 1)->Kind(), DataFileKind::Template);
}

TEST(DataOrigin, OnePlaceGivesOneRecordHoweverOftenItIsAskedFor) {
    const DataOrigin* file = DataOrigin::OfFile(DataFileKind::Template, "templates/Again.json");
    EXPECT_EQ(DataOrigin::OfFile(DataFileKind::Template, "templates/Again.json"), file);
    // The kind is part of a record's identity: the same path as an Asset is a different record.
    EXPECT_NE(DataOrigin::OfFile(DataFileKind::Asset, "templates/Again.json"), file);
    const DataOrigin* child = file->Child("children", 3);
    EXPECT_EQ(file->Child("children", 3), child);
    EXPECT_NE(file->Child("children", 2), child);
    // Index 40 forces room for many more children than the 4 needed so far. Pointers handed out
    // earlier must survive that, so the records themselves may not move when the list grows.
    file->Child("children", 40);  // the list grows past it
    EXPECT_EQ(file->Child("children", 3), child);
    EXPECT_EQ(child->Path(), "children[3]");
}

TEST(DataOrigin, APlacedCopyKeepsItsTemplatesPlaceAndNamesTheEntryThatPlacedIt) {
    const DataOrigin* templ = DataOrigin::OfFile(DataFileKind::Template, "templates/Placed.json");
    const DataOrigin* entry = DataOrigin::OfFile(DataFileKind::Scene, "scenes/Placing.json")->Child("objects", 4);
    const DataOrigin* other = entry->Child("children", 0);
    // The placed record takes file, path and kind from the template and only adds the placement;
    // the template's own record stays as it was.
    const DataOrigin* placed = templ->PlacedBy(entry);
    EXPECT_EQ(placed->File(), "templates/Placed.json");
    EXPECT_EQ(placed->Path(), "");
    EXPECT_EQ(placed->Kind(), DataFileKind::Template);
    EXPECT_EQ(placed->Placement(), entry);
    EXPECT_EQ(placed->Unplaced(), templ);
    EXPECT_EQ(templ->PlacedBy(entry), placed);
    // Placed again by another entry, a copy of a copy names only the new entry.
    const DataOrigin* replaced = placed->PlacedBy(other);
    // Placing a placed copy starts again from the unplaced record, so no chain of placements
    // builds up and the result is the very record that placing the template directly gives.
    EXPECT_EQ(replaced, templ->PlacedBy(other));
    EXPECT_EQ(replaced->Placement()->Path(), "objects[4].children[0]");
    EXPECT_EQ(templ->Child("children", 0)->PlacedBy(entry)->Path(), "children[0]");
}

} // namespace
} // namespace platform
