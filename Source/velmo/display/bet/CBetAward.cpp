#include "velmo/display/bet/CBetAward.h"

#include "Main.h"
#include "platform/Bitmap.h"
#include "velmo/display/widgets/Label.h"
#include "velmo/display/widgets/Layout.h"
#include "velmo/util/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>
#include <utility>

namespace brisq {
namespace {

// The coins hang on a damped spring.
constexpr double STIFFNESS = 0.001, DAMPING = 0.95;
constexpr double FADE_DISTANCE = 50, ARRIVAL_DISTANCE = 10;

struct Pile {
    int leastAmount;
    const char* picture;
};

constexpr Pile PILES[] = {
    {2500, "img/coins/icon_coins_f.png"},  {1000, "img/coins/icon_coins_e.png"}, {250, "img/coins/icon_coins_d.png"},
    {100, "img/coins/icon_coins_c.png"},   {50, "img/coins/icon_coins_b.png"},   {20, "img/coins/icon_coins_a.png"},
    {INT_MIN, "img/coins/icon_coins.png"},
};

} // namespace

CBetAward::CBetAward(std::function<void()> arrived) : m_arrived(std::move(arrived)) {}

void CBetAward::Create(int amount, double startX, double startY, double endX, double endY) {
    CreateAward(amount);
    MoveTo(startX, startY);
    m_start = {startX, startY};
    m_end = {endX, endY};
    m_velocity = {};
    _bActive = true;
}

void CBetAward::CreateAward(int amount) {
    m_amount = amount;
    RemoveChildren();
    const Pile& pile = *std::ranges::find_if(PILES, [amount](const Pile& p) { return amount >= p.leastAmount; });
    const auto coins = Add<Bitmap>(pile.picture);

    const auto label = Add<Label>("$" + CentsText(amount), Font("Arial Black", 40 * Main::gameScaleX));
    label->glow = GlowFilter{.color = 0x000000};
    // A large amount, or a wide window, would put a label wider than the pile on a small one.
    label->ShrinkToFit(coins->Width());
    label->CentreOn(coins->Width() / 2);
    label->y = coins->Height() - label->Height();

    mouseEnabled = false;
    SetAlpha(1);
    SetScale(0.5 * Main::gameScaleY);
}

void CBetAward::Process() {
    if (!_bActive)
        return;
    m_velocity.x = (m_velocity.x + (m_end.x - x) * STIFFNESS) * DAMPING;
    m_velocity.y = (m_velocity.y + (m_end.y - y) * STIFFNESS) * DAMPING;
    MoveTo(x + m_velocity.x, y + m_velocity.y);

    const double distance = std::hypot(m_end.x - x, m_end.y - y);
    SetAlpha(distance / FADE_DISTANCE);
    if (distance < ARRIVAL_DISTANCE)
        m_arrived();
}

void CBetAward::FollowCourse() {
    if (!_bActive || !course)
        return;
    // The spring is linear and the flight starts at rest, so every flight runs the same course from its start to its
    // end, stretched on each axis: the pile keeps its share of the way still to go, and of its speed, by the longer
    // axis of the old course.
    const Point from{m_start.x - m_end.x, m_start.y - m_end.y};
    const bool alongX = std::abs(from.x) >= std::abs(from.y);
    const double span = alongX ? from.x : from.y;
    const double left = span == 0 ? 0 : (alongX ? x - m_end.x : y - m_end.y) / span;
    const double speed = span == 0 ? 0 : (alongX ? m_velocity.x : m_velocity.y) / span;

    std::tie(m_start, m_end) = course();
    const Point to{m_start.x - m_end.x, m_start.y - m_end.y};
    const double alpha = Alpha();
    CreateAward(m_amount);
    SetAlpha(alpha);
    MoveTo(m_end.x + to.x * left, m_end.y + to.y * left);
    m_velocity = {to.x * speed, to.y * speed};
}

void CBetAward::Destroy() {
    RemoveChildren();
    _bActive = false;
}

} // namespace brisq
