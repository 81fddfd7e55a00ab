#pragma once
// The icon an alert dialog shows.
namespace ProjectNembra {

enum class AlertType { Notification = 0, Gift = 1, Error = 2 };

}  // namespace ProjectNembra
