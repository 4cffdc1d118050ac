#pragma once

#include "platform/Sprite.h"

#include <functional>
#include <utility>

namespace brisq {

/// The pile of coins that flies to the winner's name at the end of a match.
class CBetAward : public Sprite {
public:
    /// `arrived` is called when the pile reaches its end, and is to remove it.
    explicit CBetAward(std::function<void()> arrived);

    /// Starts the flight; the amount is in cents.
    void Create(int amount, double startX, double startY, double endX, double endY);
    /// Once a frame. On arrival it calls `arrived`.
    void Process();
    void Destroy();

    /// Where the flight starts and ends as the table is laid out now, given by its owner.
    std::function<std::pair<Point, Point>()> course;
    /// Goes on along the course of the table's new layout, as far along it and as fast as it had come, drawn at the
    /// new scale: where and as large as a pile sent off in a window of this size from the start would be.
    void FollowCourse();

private:
    void CreateAward(int amount);

    std::function<void()> m_arrived;
    Point m_start, m_end, m_velocity;
    int m_amount = 0;
    bool _bActive = false;
};

} // namespace brisq
