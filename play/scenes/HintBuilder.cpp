/*
 * Gathers a level's born position, fairy waypoints and target zone into one spline and hands it,
 * with a two-point line and a triangular arrow, to a SimulateDirection component.
 */
#include "play/scenes/HintBuilder.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/spline/BezierSpline.h"
#include "engine/video/LineRenderer.h"
#include "engine/video/SpriteRenderer.h"
#include "play/hint/SimulateDirection.h"
#include "themes/looks/SpriteFactory.h"

namespace ProjectNembra {

SimulateDirection* HintBuilder::Build(engine::Object& root, const LevelData& level) {
    engine::Object* routeObject = engine::Object::Create("HintRoute", root.transform());
    auto* spline = routeObject->AddComponent<engine::BezierSpline>();
    // A running insert index: the born position goes in at 0, the waypoints follow, and the target
    // zone comes last. Without fairy data the route has just the two ends.
    int k = 0;
    spline->InsertPoint(k++, engine::Vec3(level.playerBornPosition));
    if (level.fairy) {
        // Sorted in a copy because the level data is const and its list need not stand in route
        // order.
        std::vector<FairyWaypointData> waypoints = level.fairy->waypoints;
        std::sort(waypoints.begin(), waypoints.end(), [](const auto& a, const auto& b) { return a.Index < b.Index; });
        for (const FairyWaypointData& w : waypoints) spline->InsertPoint(k++, engine::Vec3(w.m_TargetPosition));
    }
    spline->InsertPoint(k++, engine::Vec3(level.targetZone.position));
    spline->ConstructAutomatically();

    engine::Object* hintObject = engine::Object::Create("SimulateDirection", root.transform());
    auto* hint = hintObject->AddComponent<SimulateDirection>();
    hint->bezierSpline = spline;
    hint->nextPointDistance = 8;
    // Measured from the outer orbit, so an outer orbit of 4 gives an offset of 5.
    hint->playerLineOffset = level.player.OuterOrbitRadius() + 1.0f;
    hint->targetLineOffset = 1.0f;
    hint->arrowOffset = 1.0f;

    engine::Object* line = engine::Object::Create("ArrowLine", root.transform());
    auto* lr = line->AddComponent<engine::LineRenderer>();
    lr->SetPositionCount(2);
    lr->SetUseWorldSpace(true);
    lr->SetStartWidth(0.18f);
    lr->SetEndWidth(0.18f);
    lr->SetSortingOrder(25);
    engine::Object* arrowObject = engine::Object::Create("Arrow", line->transform());
    arrowObject->transform().SetLocalScale({1.2f, 1.2f, 1});
    auto* arrow = arrowObject->AddComponent<engine::SpriteRenderer>();
    SpriteDescription head = SpriteDescription::MakeShape(SpriteDescription::Shape::Polygon, "hintArrow");
    head.sides = 3;
    arrow->SetSprite(SpriteFactory::Get(head));
    arrow->SetSortingOrder(26);
    // The arrow is a child of the line, so this one switch hides both.
    line->SetActive(false);
    hint->ArrowLineObject = line;
    hint->lineRenderer = lr;
    hint->arrowSprite = arrow;
    return hint;
}

}  // namespace ProjectNembra
