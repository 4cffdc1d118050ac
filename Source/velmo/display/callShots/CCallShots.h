#pragma once

#include "platform/Sprite.h"

#include <memory>
#include <vector>

namespace brisq {

class CCallShotPocket;
class Console;

/// The layer on which the striker names a pocket, at a table whose server has switched call shots on.
class CCallShots : public Sprite {
public:
    static constexpr int NO_POCKET = -1;

    explicit CCallShots(Console& console);

    bool _bCallShots = false;
    int _pocketIdx = NO_POCKET; ///< The called pocket.

    /// For a new table: call shots are off, and nothing is called.
    void Init();
    void SetCallShots(bool on);
    /// Calls the pocket on the sight line, or prompts for one; once until the next Clear.
    void Check();
    void Clear() { bCheck = false; }
    void CallPocket(int pocketIdx);

    void ReSize();
    void Show() { visible = true; }
    void Hide() { visible = false; }

private:
    int PocketOnSightLine() const;

    Console& m_console;
    std::vector<std::shared_ptr<CCallShotPocket>> _pocket;
    bool bCheck = false;
};

} // namespace brisq
