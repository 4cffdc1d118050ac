#pragma once

#include "platform/Application.h"
#include "platform/Stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace brisq {

/// An application with a stage of 200 x 200, and a log of what happened on it.
template <Application::Mode mode>
class StageFixture : public testing::Test, public Receiver {
protected:
    static std::shared_ptr<Sprite> AddBox(Sprite& parent, const Rect& box, uint32_t color = 0x000000) {
        auto sprite = parent.Add<Sprite>();
        sprite->MoveTo(box.x, box.y);
        sprite->graphics.BeginFill(color);
        sprite->graphics.DrawRect(0, 0, box.width, box.height);
        return sprite;
    }

    void Log(EventDispatcher& source, Event::Type type, const std::string& entry) {
        source.AddEventListener(type, this, [this, entry] { log.push_back(entry); });
    }

    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    void Click(double x, double y) {
        app.MouseMove(x, y);
        app.MouseDown();
        app.MouseUp();
    }

    /// For what waits on the system. The limit only keeps a failing test from hanging.
    bool StepUntil(const auto& condition) {
        for (int i = 0; i < 30'000 && !condition(); ++i) {
            app.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    Application app{{.width = 200, .height = 200}, mode};
    Stage& stage = app.GetStage();
    std::vector<std::string> log;
};

using HeadlessStage = StageFixture<Application::Mode::HEADLESS>;
using DrawnStage = StageFixture<Application::Mode::OFFSCREEN>;

} // namespace brisq
