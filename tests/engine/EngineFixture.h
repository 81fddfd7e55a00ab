#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "kit/WorldReset.h"

// Every engine test starts from an empty world and leaves one behind.
class EngineTest : public ::testing::Test {
protected:
    // Outlives every object of the test (they are ended in TearDown and may still write).
    std::vector<std::string> j;

    void SetUp() override { WorldReset::Engine(); }
    void TearDown() override { WorldReset::Engine(); }
};

// Writes "<name>.<Callback>" to a shared journal for every callback it receives.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    int updates = 0, fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }

private:
    void Note(const char* what) { journal_.push_back(name_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string name_;
};
