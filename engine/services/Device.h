#pragma once
// Questions about the device the game runs on: the platform, network reachability, a stable
// device id and the system's light or dark appearance. This build runs on Linux; the other
// platforms exist so that platform-specific game code can be driven in tests through the
// overrides below, which also keep tests independent of the machine.
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Android, IPhone, Editor, Linux };

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

enum class Appearance { Unknown, Dark, Light };

// One network interface as the system reports it.
struct NetworkInterfaceState {
    std::string name;
    bool up = false;  // administratively up and with a carrier
    bool loopback = false;
};

class Device {
public:
    // Linux in this build, unless overridden.
    static RuntimePlatform Platform();

    // From the setting "connectivity": "online" (local network), "offline", or "auto"
    // (reachable when a non-loopback interface is up). Any other value is logged and read
    // as "auto".
    static NetworkReachability InternetReachability();

    // A random id made on first use and kept in <data folder>/device-id. A file that is
    // empty or holds something else is logged and replaced with a fresh id. When the file
    // cannot be written the fresh id is still returned (and logged).
    static std::string DeviceUniqueIdentifier();

    // From the setting "appearance": "dark", "light", or "auto" (the desktop's preference
    // where it can be read cheaply: GTK_THEME; Unknown otherwise). Any other value is logged
    // and read as "auto".
    static Appearance SystemAppearance();

    // The pieces behind the answers above.
    static std::vector<NetworkInterfaceState> NetworkInterfaces();
    static NetworkReachability ReachabilityFromInterfaces(const std::vector<NetworkInterfaceState>& interfaces);
    // Dark for a theme name with a ":dark" or "-dark" variant, Light for any other theme
    // name, Unknown for none (null or empty).
    static Appearance AppearanceFromGtkTheme(const char* gtkTheme);
    // True for the 32 hexadecimal digits the device id is made of.
    static bool IsWellFormedDeviceId(const std::string& id);

    // Test overrides; an empty optional returns to the real answer.
    static void SetPlatformOverride(std::optional<RuntimePlatform> platform);
    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
    static void SetAppearanceOverride(std::optional<Appearance> appearance);
    static void ResetOverrides();
};

}  // namespace engine
