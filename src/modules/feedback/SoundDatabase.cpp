/*
 * Registers both asset types and ties the three clip references to the field names used in the
 * data.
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
}
