/*
 * Answers questions about the machine through static methods. Platform, reachability and
 * appearance first consult one process-wide set of overrides; the last two then read a setting,
 * and only "auto" goes on to look at the network interfaces or the environment. The device id
 * takes another path: it is read from a file, checked, and generated and written back when there
 * is no usable one.
 */
#include "engine/services/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// An empty optional means "not overridden", so a default-constructed Overrides leaves every answer
// to the real lookup.
struct Overrides {
    std::optional<RuntimePlatform> platform;
    std::optional<NetworkReachability> reachability;
    std::optional<Appearance> appearance;
};
// The function-local static is built on first use, so an override may be set even while other
// static objects are still being initialised.
Overrides& O() {
    static Overrides o;
    return o;
}

// Reads a three-way setting ("auto" or one of two fixed answers); an unknown value is
// logged once per distinct value and read as "auto".
std::string ModeSetting(const char* key, const char* first, const char* second) {
    static std::string lastReported;
    std::string value = Settings::GetString(key, "auto");
    if (value != "auto" && value != first && value != second) {
        // The key is part of the report because one lastReported serves every setting:
        // "connectivity=foo" and "appearance=foo" are two different reports.
        std::string report = std::string(key) + "=" + value;
        if (report != lastReported) {
            Log::Error("Device: setting \"", key, "\" has the unknown value \"", value, "\"; using \"auto\"");
            lastReported = report;
        }
        return "auto";
    }
    return value;
}

// Four 32-bit words of eight digits each give the 32 lower-case digits that IsWellFormedDeviceId
// accepts; change the two together.
std::string FreshDeviceId() {
    std::random_device source;
    std::ostringstream out;
    out << std::hex;
    for (int i = 0; i < 4; ++i) {
        uint32_t word = source();
        // Writing digit by digit from the top keeps leading zeros: the word 0xABCD comes out as
        // "0000abcd", where streaming it whole would give four digits and an id that is too short.
        for (int shift = 28; shift >= 0; shift -= 4) out << ((word >> shift) & 0xF);
    }
    return out.str();
}

// Writes to a temporary file beside the target and renames it into place, so a write that breaks
// off leaves no half-written id under the real name. Returns false when the write or the rename
// fails.
bool WriteDeviceId(const fs::path& file, const std::string& id) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path tmp = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename below.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        // Buffered output may fail only when it is flushed, so the flush has to come before the
        // stream is tested.
        out.flush();
        if (!out) return false;
    }
    fs::rename(tmp, file, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace

RuntimePlatform Device::Platform() { return O().platform.value_or(RuntimePlatform::Linux); }

// An override returns before the setting is read, so a bad setting is not even logged then.
// "online" and "offline" likewise answer without listing the interfaces.
NetworkReachability Device::InternetReachability() {
    if (O().reachability) return *O().reachability;
    const std::string mode = ModeSetting("connectivity", "online", "offline");
    if (mode == "online") return NetworkReachability::ViaLocalAreaNetwork;
    if (mode == "offline") return NetworkReachability::NotReachable;
    return ReachabilityFromInterfaces(NetworkInterfaces());
}

// On failure the list is empty, which ReachabilityFromInterfaces turns into NotReachable.
std::vector<NetworkInterfaceState> Device::NetworkInterfaces() {
    std::vector<NetworkInterfaceState> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Error("Device: the network interfaces cannot be listed; reading the device as offline");
        return out;
    }
    // The system lists an interface once per address; merge the entries by name.
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        // Both flags are needed: an interface can be switched on (IFF_UP) while having no working
        // link (no IFF_RUNNING).
        const bool up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
        const bool loopback = a->ifa_flags & IFF_LOOPBACK;
        auto it = std::find_if(out.begin(), out.end(), [&](auto& i) { return i.name == a->ifa_name; });
        if (it == out.end()) {
            out.push_back({a->ifa_name, up, loopback});
        } else {
            // An eth0 with an IPv4 and an IPv6 address arrives as two entries and ends as one,
            // which is up if either entry was.
            it->up = it->up || up;
            it->loopback = it->loopback || loopback;
        }
    }
    // The names were copied into std::string, so the result stays valid once the system's list is
    // freed.
    freeifaddrs(list);
    return out;
}

// One interface that is up and not loopback is enough. With "lo" up and "eth0" down the answer is
// NotReachable; with "wlan0" up as well it is ViaLocalAreaNetwork. The kind of link is not
// examined, so ViaCarrierDataNetwork comes only from an override.
NetworkReachability Device::ReachabilityFromInterfaces(const std::vector<NetworkInterfaceState>& interfaces) {
    for (const auto& i : interfaces)
        if (i.up && !i.loopback) return NetworkReachability::ViaLocalAreaNetwork;
    return NetworkReachability::NotReachable;
}

// Upper-case digits are refused, since FreshDeviceId writes lower case only.
bool Device::IsWellFormedDeviceId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Nothing is cached: each call reads the file again, and the id stays the same because the file
// does.
std::string Device::DeviceUniqueIdentifier() {
    const fs::path file = Paths::PersistentDataPath() / "device-id";
    std::error_code ec;
    // The error_code overload does not throw on a file system error; it returns false, and the id
    // is then treated as absent.
    if (fs::exists(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        // WriteDeviceId ends the file with a newline, so trailing line ends are stripped before
        // the check, which wants exactly 32 characters.
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
        if (IsWellFormedDeviceId(content)) return content;
        Log::Error("Device: ", file.string(), content.empty() ? " is empty" : " is damaged",
                   "; replacing it with a fresh device id");
    }
    std::string id = FreshDeviceId();
    if (!WriteDeviceId(file, id))
        Log::Error("Device: the device id cannot be written to ", file.string(), "; it will change on the next run");
    return id;
}

// "Adwaita:Dark" is lower-cased to "adwaita:dark" and gives Dark. The separator counts: "Darkside"
// has neither ":dark" nor "-dark" and gives Light.
Appearance Device::AppearanceFromGtkTheme(const char* gtkTheme) {
    if (!gtkTheme || !*gtkTheme) return Appearance::Unknown;
    std::string theme(gtkTheme);
    // Taking unsigned char matters: std::tolower is undefined for negative values, which a plain
    // char can hold for non-ASCII bytes.
    std::transform(theme.begin(), theme.end(), theme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (theme.find(":dark") != std::string::npos || theme.find("-dark") != std::string::npos) return Appearance::Dark;
    return Appearance::Light;
}

Appearance Device::SystemAppearance() {
    if (O().appearance) return *O().appearance;
    const std::string mode = ModeSetting("appearance", "dark", "light");
    if (mode == "dark") return Appearance::Dark;
    if (mode == "light") return Appearance::Light;
    return AppearanceFromGtkTheme(std::getenv("GTK_THEME"));
}

void Device::SetPlatformOverride(std::optional<RuntimePlatform> platform) { O().platform = platform; }
void Device::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    O().reachability = reachability;
}
void Device::SetAppearanceOverride(std::optional<Appearance> appearance) { O().appearance = appearance; }
void Device::ResetOverrides() { O() = Overrides{}; }

}  // namespace engine
