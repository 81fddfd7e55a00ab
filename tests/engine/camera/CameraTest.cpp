/*
 * Checks how Camera::Main chooses as cameras are tagged, switched off, reparented and destroyed,
 * first within one scene and then across two.
 */
#include "engine/camera/Camera.h"

#include "../EngineFixture.h"

using namespace engine;

namespace {

Camera* AddCamera(const char* name, bool tagged, Scene* scene = nullptr) {
    Object* o = Object::Create(name, scene);
    if (tagged) o->SetTag("MainCamera");
    return o->AddComponent<Camera>();
}

TEST_F(EngineTest, MainIsTheFirstTaggedActiveCameraElseTheFirstActiveOne) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* plain = AddCamera("plain", false);
    EXPECT_EQ(Camera::Main(), plain);
    Camera* second = AddCamera("second", false);
    EXPECT_EQ(Camera::Main(), plain);  // neither tagged: the first in the scene
    Camera* tagged = AddCamera("tagged", true);
    EXPECT_EQ(Camera::Main(), tagged);
    Camera* later = AddCamera("later", true);
    EXPECT_EQ(Camera::Main(), tagged);  // two tagged: the first in the scene

    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), later);
    later->gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), plain);
    plain->gameObject().transform().SetParent(&later->gameObject().transform());
    EXPECT_EQ(Camera::Main(), second);  // under a switched-off object now
    Object::Destroy(&second->gameObject());
    // The step lets the destruction take effect. With tagged disabled, later switched off and
    // plain beneath it, no active camera is left.
    Engine::Step();
    EXPECT_EQ(Camera::Main(), nullptr);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), tagged);
}

TEST_F(EngineTest, MainLooksAtTheScenesInTheirOrder) {
    Scene& a = SceneManager::CreateScene("A");
    Scene& b = SceneManager::CreateScene("B");
    // Made in the reverse of the scene order, so getting inA shows that scenes decide, not the
    // order of creation.
    Camera* inB = AddCamera("inB", true, &b);
    Camera* inA = AddCamera("inA", true, &a);
    EXPECT_EQ(Camera::Main(), inA);
    inA->gameObject().SetTag("Untagged");
    // A tagged camera in a later scene goes before an untagged one in an earlier scene.
    EXPECT_EQ(Camera::Main(), inB);
    inB->gameObject().SetTag("Untagged");
    EXPECT_EQ(Camera::Main(), inA);
}

}  // namespace
