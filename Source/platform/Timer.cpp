#include "platform/Timer.h"

#include "platform/backend/Immortal.h"

#include <chrono>
#include <cmath>

namespace brisq {

namespace {

/// The pinned clock, in milliseconds.
std::optional<double>& Pinned() {
    static std::optional<double> pinned;
    return pinned;
}

} // namespace

struct Timer::State {
    double intervalMs = 0, elapsedMs = 0;
    std::function<void()> onTick;
    bool running = false;
};

std::vector<std::weak_ptr<Timer::State>>& Timer::All() {
    static backend::Immortal<std::vector<std::weak_ptr<State>>> all;
    return all.value;
}

Timer::Timer(double intervalMs, std::function<void()> onTick)
    : m_state(std::make_shared<State>(State{.intervalMs = intervalMs, .onTick = std::move(onTick)})) {
    All().push_back(m_state);
}

Timer::~Timer() = default;

void Timer::Start() {
    if (!m_state->running)
        m_state->elapsedMs = 0;
    m_state->running = true;
}

void Timer::Stop() {
    m_state->running = false;
}

bool Timer::Running() const {
    return m_state->running;
}

void Timer::AdvanceAll(double milliseconds) {
    // Sixty sixtieths of a second must make a second.
    constexpr double ROUNDING_SLACK = 1e-6;

    if (auto& pinned = Pinned())
        *pinned += milliseconds;
    std::erase_if(All(), [](const auto& timer) { return timer.expired(); });
    // By index, as a tick may make further timers.
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        const auto timer = All()[i].lock();
        if (!timer || !timer->running)
            continue;
        timer->elapsedMs += milliseconds;
        if (timer->elapsedMs + ROUNDING_SLACK >= timer->intervalMs) {
            timer->elapsedMs = std::fmin(timer->elapsedMs - timer->intervalMs, milliseconds);
            timer->onTick();
        }
    }
}

int64_t EpochMilliseconds() {
    using namespace std::chrono;
    if (const auto& pinned = Pinned())
        return static_cast<int64_t>(*pinned);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void PinEpochMilliseconds(std::optional<int64_t> start) {
    Pinned() = start ? std::optional<double>(double(*start)) : std::nullopt;
}

} // namespace brisq
