#pragma once
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/UISystem.h"

// An empty world on a screen of the reference size, with input and UI cleared.
class ToolsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        engine::UISystem::Reset();
        engine::Input::Reset();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Screen::SetSize(1080, 1920);
        engine::UISystem::Reset();
        engine::Input::Reset();
    }
};
