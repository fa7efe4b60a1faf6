/*
 * Registers the asset type and exposes its list to a field visitor.
 */
#include "screens/TutorialHandAnimationDatabase.h"

LIFESPAN_REGISTER_ASSET(TutorialHandAnimationDatabase)

void TutorialHandAnimationDatabase::Fields(platform::FieldVisitor& f) { f("handAnimations", handAnimations); }
