/*
 * The answer parameter is left unnamed because its value does not affect the call.
 */
#include "modules/analytics/GameAnalyticsATTListener.h"

#include "platform/services/AnalyticsClient.h"

namespace KorvelModules::Analytics {

void GameAnalyticsATTListener::OnTrackingPermission(TrackingPermission) { platform::AnalyticsClient::Initialize(); }

} // namespace KorvelModules::Analytics
