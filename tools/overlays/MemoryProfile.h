#pragma once
// Shows the memory in use and the device's total memory in one label, "used/total MB
// (percent%)", read on every fifteenth frame. The query is made when the component starts
// (the Linux /proc reading unless one was given).
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Lifetime.h"
#include "engine/ui/UIText.h"
#include "tools/overlays/MemoryQuery.h"

namespace ProjectNembra {

class MemoryProfile : public engine::Component {
public:
    engine::Handle<engine::UIText> t;
    std::unique_ptr<MemoryQuery> plugin;
    MemoryInfo info;

    // The label's text for a reading. A total of 0 (nothing could be read) shows 0%.
    static std::string Format(const MemoryInfo& info);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace ProjectNembra
