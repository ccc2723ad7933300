#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/engine/Scene.hpp"
#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::engine::testing {

// What the probes saw, in order: "tag.Hook".
struct Journal {
    std::vector<std::string> lines;
    // FixedUpdate, Update and LateUpdate are written too.
    bool perFrame = true;

    void Add(const std::string& line) { lines.push_back(line); }
    // The lines written since the last Take.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

// A component that writes each hook it gets into a journal.
class Probe : public Component {
public:
    Probe(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

    [[nodiscard]] const std::string& tag() const { return tag_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NotePerFrame("FixedUpdate"); }
    void Update() override { NotePerFrame("Update"); }
    void LateUpdate() override { NotePerFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnQuit() override { Note("OnQuit"); }

    void Note(const char* hook) { journal_.Add(tag_ + "." + hook); }
    void NotePerFrame(const char* hook) {
        if (journal_.perFrame) {
            Note(hook);
        }
    }

private:
    Journal& journal_;
    std::string tag_;
};

// A headless engine with a fixed seed and a data folder of its own.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        EngineConfig config;
        config.dataFolder = folder;
        config.randomSeed = 7;
        engine = std::make_unique<Engine>(backend, config);
    }
    // The engine's quit still reaches the probes, which write to the journal.
    ~EngineTest() override { engine.reset(); }

    void Frames(int count, double seconds = 1.0 / 60.0) { backend.Step(*engine, count, seconds); }
    Scene& scene() { return engine->scenes().activeScene(); }
    double Now() { return engine->time().time(); }

    HeadlessBackend backend;
    ::testkit::TemporaryFolder dataFolder;
    const std::filesystem::path folder = dataFolder.Path();
    std::unique_ptr<Engine> engine;
    Journal journal;
};

} // namespace platform::engine::testing
