#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/HeadlessBackend.hpp"
#include "platform/engine/Scene.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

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
        folder =
            std::filesystem::temp_directory_path() / ("engine-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        EngineConfig config;
        config.dataFolder = folder;
        config.randomSeed = 7;
        engine = std::make_unique<Engine>(backend, config);
    }
    ~EngineTest() override {
        engine.reset();
        std::filesystem::remove_all(folder);
    }

    void Frames(int count, double seconds = 1.0 / 60.0) { backend.Step(*engine, count, seconds); }
    Scene& scene() { return engine->scenes().activeScene(); }
    double Now() { return engine->time().time(); }

    HeadlessBackend backend;
    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
    Journal journal;
};

} // namespace platform::engine::testing
