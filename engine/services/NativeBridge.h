#pragma once
// The bridge to the native side of a phone build: classes looked up by name, static fields,
// static and instance calls, and the system's secure settings. Objects of the native side
// are opaque references. This Linux build has no native side: the default bridge answers
// every question with nothing and logs it. Tests use the scripted bridge of the test kit.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// An opaque reference to a native object or class; the null reference is "none".
struct NativeObject {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const NativeObject&) const = default;
};

class NativeBridge {
public:
    virtual ~NativeBridge() = default;

    // The class of that fully qualified name, or none when there is no such class.
    virtual NativeObject FindClass(const std::string& name) = 0;
    // The activity the app runs in.
    virtual NativeObject CurrentActivity() = 0;
    virtual void SetStaticField(NativeObject cls, const std::string& field, NativeObject value) = 0;
    virtual NativeObject CallStaticObject(NativeObject cls, const std::string& method,
                                          const std::vector<NativeObject>& args) = 0;
    virtual int CallInt(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) = 0;
    virtual bool CallBool(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) = 0;
    // The system's secure setting of that name ("android_id"); empty when unset.
    virtual std::string SecureSetting(const std::string& name) = 0;
};

// The bridge of a build without a native side: no classes, no activity, zero answers.
class UnavailableNativeBridge : public NativeBridge {
public:
    NativeObject FindClass(const std::string& name) override;
    NativeObject CurrentActivity() override;
    void SetStaticField(NativeObject cls, const std::string& field, NativeObject value) override;
    NativeObject CallStaticObject(NativeObject cls, const std::string& method,
                                  const std::vector<NativeObject>& args) override;
    int CallInt(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) override;
    bool CallBool(NativeObject target, const std::string& method, const std::vector<NativeObject>& args) override;
    std::string SecureSetting(const std::string& name) override;
};
}  // namespace engine
