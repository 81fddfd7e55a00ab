#pragma once
// A player built in code: a root "Player", its "Center" with the path generator and a
// centre look, a camera pivot, and one orbit object per satellite ("Orbit k" with a
// recording look, its "Orbitor" child with a Selectable, the satellite and its line).
// Satellite 0 is the own one; the others walk a four-point route. The root is built
// switched off and switched on at the end, so every part wakes with its fields set.
#include <memory>
#include <string>
#include <vector>

#include "core/registry/CenterLook.h"
#include "core/registry/OrbitLook.h"
#include "core/registry/TargetZoneLook.h"
#include "engine/platform/Time.h"
#include "engine/scene/Object.h"
#include "engine/touch/Selectable.h"
#include "play/player/OrbitGenerator.h"
#include "play/player/Orbitor.h"
#include "play/player/PathOrganizer.h"

namespace play_test {

// What the looks were asked to do, with the virtual time of each call.
struct LookLog {
    std::vector<std::pair<std::string, float>> calls;
    void Add(std::string what) { calls.emplace_back(std::move(what), engine::Time::UnscaledTime()); }
    // Times of the calls named `what`, in call order.
    std::vector<float> TimesOf(const std::string& what) const {
        std::vector<float> out;
        for (auto& c : calls)
            if (c.first == what) out.push_back(c.second);
        return out;
    }
};

class RecordingOrbitLook : public ProjectNembra::OrbitLook {
public:
    LookLog* log = nullptr;
    std::string name;
    void FadeInOrbit(bool) override {
        if (log) log->Add("orbit " + name);
    }
    void FadeInLine() override {
        if (log) log->Add("line " + name);
    }
};

class RecordingCenterLook : public ProjectNembra::CenterLook {
public:
    LookLog* log = nullptr;
    void FadeIn(bool slowly) override {
        if (log) log->Add(slowly ? "centre slowly" : "centre");
    }
    void Die() override {
        if (log) log->Add("centre dies");
    }
    void Revive() override {
        if (log) log->Add("centre revives");
    }
};

class RecordingTargetLook : public ProjectNembra::TargetZoneLook {
public:
    LookLog* log = nullptr;
    void FadeIn() override {
        if (log) log->Add("target");
    }
};

inline const engine::Color kColors[] = {
    {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 1, 1}, {1, 0, 1, 1},
};

struct OrbitScene {
    engine::Object* player = nullptr;
    engine::Transform* centre = nullptr;
    engine::Transform* pivot = nullptr;
    ProjectNembra::OrbitGenerator* generator = nullptr;
    std::vector<ProjectNembra::Orbitor*> sats;
    std::vector<engine::Selectable*> selectables;
    std::vector<RecordingOrbitLook*> looks;
    RecordingCenterLook* centreLook = nullptr;
    std::shared_ptr<LookLog> log = std::make_shared<LookLog>();

    // Builds the parts under a switched-off root; call Activate() when done adding.
    void Build(int count, std::vector<int> route = {0, 6, 12, 18}) {
        player = engine::Object::Create("Player");
        player->SetActive(false);
        engine::Object* c = engine::Object::Create("Center", player->transform());
        centre = &c->transform();
        generator = c->AddComponent<ProjectNembra::OrbitGenerator>();
        centreLook = c->AddComponent<RecordingCenterLook>();
        centreLook->log = log.get();
        pivot = &engine::Object::Create("Pivot", player->transform())->transform();
        auto organizer = std::make_shared<ProjectNembra::PathOrganizer>();
        organizer->Name = "square";
        organizer->Movement = std::move(route);
        for (int k = 0; k < count; ++k) {
            engine::Object* orbit = engine::Object::Create("Orbit " + std::to_string(k), player->transform());
            auto* look = orbit->AddComponent<RecordingOrbitLook>();
            look->IsMine = k == 0;
            look->primaryColor = kColors[k % 6];
            look->name = std::to_string(k);
            look->log = log.get();
            engine::Object* o = engine::Object::Create("Orbitor", orbit->transform());
            auto* selectable = o->AddComponent<engine::Selectable>();
            auto* sat = o->AddComponent<ProjectNembra::Orbitor>();
            sat->isMine = k == 0;
            sat->Center = centre;
            if (k != 0) {
                sat->pathOrganizer = organizer;
                sat->closePath = true;
                sat->travelMode = 1;
                sat->_AnimationTime = 8;
            }
            sat->_line = engine::Object::Create("Line", o->transform());
            sats.push_back(sat);
            selectables.push_back(selectable);
            looks.push_back(look);
        }
    }
    void Activate() { player->SetActive(true); }
};

}  // namespace play_test
