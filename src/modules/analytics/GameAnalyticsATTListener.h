#pragma once
// Answers the platform's tracking-permission request by initialising the analytics client,
// whatever the answer. The game never asks for the permission, so nothing calls it in this build.
namespace KorvelModules::Analytics {

enum class TrackingPermission { NotDetermined, Restricted, Denied, Authorized };

class GameAnalyticsATTListener {
public:
    void OnTrackingPermission(TrackingPermission answer);
};

} // namespace KorvelModules::Analytics
