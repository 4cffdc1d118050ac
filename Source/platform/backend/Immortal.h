#pragma once

namespace brisq::backend {

/// A static that is never destroyed, so that other statics may still use it while the process ends.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

} // namespace brisq::backend
