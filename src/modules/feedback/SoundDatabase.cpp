/*
 * Registers both database types as assets and ties each clip member to its name in the asset data.
 * A new clip needs a member in the class and a line in Fields, and the string must match the
 * data's key.
 */
#include "modules/feedback/SoundDatabase.h"

#include "platform/data/Field.h"

namespace KorvelModules::GameFeedback {
LIFESPAN_REGISTER_ASSET(SoundDatabaseBase)
} // namespace KorvelModules::GameFeedback

LIFESPAN_REGISTER_ASSET(SoundDatabase)

void SoundDatabase::Fields(platform::FieldVisitor& f) {
    f("sound01", sound01);
    f("pop", pop);
    f("diamondCollect", diamondCollect);
    f("press", press);
    f("refusedPress", refusedPress);
    f("ready", ready);
    f("go", go);
    f("launch", launch);
    f("perfect", perfect);
    f("cool", cool);
    f("ok", ok);
    f("bounce", bounce);
    f("landing", landing);
    f("carriageCatch", carriageCatch);
    f("reward", reward);
    f("claim", claim);
    f("purchase", purchase);
    f("music", music);
}
