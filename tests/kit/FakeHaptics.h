#pragma once
// A test device that records the patterns it is asked to play. Install it for the
// length of a test:  FakeHaptics::Scope fake;  ...  fake->Played()
#include <memory>
#include <vector>

#include "engine/haptics/Haptics.h"

namespace engine {

class FakeHaptics : public HapticsDevice {
public:
    void Play(HapticPattern pattern) override { played_.push_back(pattern); }
    const std::vector<HapticPattern>& Played() const { return played_; }
    void Clear() { played_.clear(); }

    // Installs a fake and the enable switch on for its lifetime, then puts back what was there.
    class Scope {
    public:
        Scope() : wasEnabled_(Haptics::Enabled()) {
            auto fake = std::make_unique<FakeHaptics>();
            fake_ = fake.get();
            previous_ = Haptics::SetDevice(std::move(fake));
            Haptics::SetEnabled(true);
        }
        ~Scope() {
            Haptics::SetDevice(std::move(previous_));
            Haptics::SetEnabled(wasEnabled_);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        FakeHaptics* operator->() const { return fake_; }
        FakeHaptics& operator*() const { return *fake_; }

    private:
        FakeHaptics* fake_;
        std::unique_ptr<HapticsDevice> previous_;
        bool wasEnabled_;
    };

private:
    std::vector<HapticPattern> played_;
};

}  // namespace engine
