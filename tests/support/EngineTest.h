#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "Runtime.h"
#include "Scene/Director.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

// A running, empty scene whose assets and saved files are in a folder of its own.
class EngineTest : public testing::Test {
protected:
    EngineTest() { engine::director().runWithScene(scene); }

    void tick(long count = 1) {
        while (count-- > 0) runtime.tick();
    }
    void wait(double seconds) { tick(std::lround(seconds * 60)); }

    TemporaryFolder folder;
    LogCapture log;
    engine::Runtime runtime{{.assetFolder = folder.path(), .writableFolder = folder.path()}};
    engine::Scene* scene = engine::Scene::with(nullptr);
};
