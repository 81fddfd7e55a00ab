#pragma once
// A level built in code for the painter: one orbit look per satellite (orbit 0 the own
// one), the centre, the target zone, an obstacle group of five sprites, the three
// background groups of two sprites each, a camera with its image effect and the painter
// with its fields set. The root is built switched off and switched on at the end, so every
// look finds its parts when it wakes.
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/video/PostEffects.h"
#include "engine/video/SpriteRenderer.h"
#include "play/flow/LevelDesigner.h"
#include "themes/looks/CenterStyle.h"
#include "themes/looks/ObstacleStyle.h"
#include "themes/looks/OrbitStyle.h"
#include "themes/looks/SetColors.h"
#include "themes/looks/TargetZoneStyle.h"

namespace play_test {

// Which of the optional parts a level gets.
struct LevelParts {
    bool center = true;
    bool zone = true;
    bool obstacles = true;
    bool background = true;
};

struct PaintedLevel {
    engine::Object* root = nullptr;
    std::vector<ProjectNembra::OrbitStyle*> orbits;
    ProjectNembra::CenterStyle* center = nullptr;
    ProjectNembra::TargetZoneStyle* zone = nullptr;
    ProjectNembra::ObstacleStyle* obstacles = nullptr;
    std::vector<engine::SpriteRenderer*> rocks;
    ProjectNembra::SetColors* front = nullptr;
    ProjectNembra::SetColors* middle = nullptr;
    ProjectNembra::SetColors* back = nullptr;
    engine::PostEffects* effect = nullptr;
    ProjectNembra::LevelDesigner* painter = nullptr;

    using Parts = LevelParts;

    // Builds and switches on. The painter is configured by `setup` before it wakes.
    template <class Setup>
    void Build(int satellites, Setup&& setup, Parts parts) {
        using namespace ProjectNembra;
        root = engine::Object::Create("Level");
        root->SetActive(false);
        for (int k = 0; k < satellites; ++k) {
            engine::Object* orbit = engine::Object::Create("Orbit " + std::to_string(k), root->transform());
            OrbitStyle* look = OrbitStyle::BuildParts(*orbit);
            look->IsMine = k == 0;
            orbits.push_back(look);
        }
        if (parts.center) {
            engine::Object* c = engine::Object::Create("Center", root->transform());
            center = CenterStyle::BuildParts(*c);
        }
        if (parts.zone) zone = TargetZoneStyle::BuildParts(*engine::Object::Create("Target", root->transform()));
        if (parts.obstacles) {
            engine::Object* group = engine::Object::Create("Obstacles", root->transform());
            obstacles = group->AddComponent<ObstacleStyle>();
            for (int k = 0; k < 5; ++k) {
                auto* r = engine::Object::Create("Rock " + std::to_string(k), group->transform())
                              ->AddComponent<engine::SpriteRenderer>();
                r->SetColor(engine::Color::Clear());
                rocks.push_back(r);
            }
        }
        if (parts.background) {
            front = Group("Front");
            middle = Group("Middle");
            back = Group("Back");
        }
        engine::Object* cam = engine::Object::Create("Camera", root->transform());
        cam->AddComponent<engine::Camera>();
        effect = cam->AddComponent<engine::PostEffects>();

        engine::Object* p = engine::Object::Create("Painter", root->transform());
        painter = p->AddComponent<LevelDesigner>();
        painter->backgroundObjsFrontColor = front;
        painter->backgroundObjsMiddleColor = middle;
        painter->backgroundObjsBackColor = back;
        setup(*painter);
        root->SetActive(true);
    }
    void Build(int satellites, Parts parts = {}) {
        Build(
            satellites, [](ProjectNembra::LevelDesigner&) {}, parts);
    }

    // The sprites of a background group, in order.
    static std::vector<engine::SpriteRenderer*> Sprites(ProjectNembra::SetColors* group) {
        return group->gameObject().GetComponentsInChildren<engine::SpriteRenderer>();
    }

private:
    ProjectNembra::SetColors* Group(const std::string& name) {
        engine::Object* g = engine::Object::Create(name, root->transform());
        for (int k = 0; k < 2; ++k)
            engine::Object::Create(name + " " + std::to_string(k), g->transform())
                ->AddComponent<engine::SpriteRenderer>();
        return g->AddComponent<ProjectNembra::SetColors>();
    }
};

}  // namespace play_test
