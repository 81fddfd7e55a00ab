#pragma once
// Samples the frame rate every frame into its buffer. `bufferSize` (15 to 300 samples) is
// read when the component wakes.
#include <memory>

#include "engine/scene/Component.h"
#include "tools/overlays/FPSBuffer.h"

namespace ProjectNembra {

class FPSCounter : public engine::Component {
public:
    static constexpr int kMinBufferSize = 15;
    static constexpr int kMaxBufferSize = 300;

    int bufferSize = 60;

    // Null until the component wakes.
    FPSBuffer* GetFPSBuffer() const { return fpsBuffer_.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    std::unique_ptr<FPSBuffer> fpsBuffer_;
};

}  // namespace ProjectNembra
