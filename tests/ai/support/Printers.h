#pragma once
// Readable test failure output for the Qt and AI-core values the tests compare.
#include "ai/core/Tiling.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace plyscope::ai {
inline void PrintTo(const BoxRect& r, std::ostream* os) {
    *os << "(" << r.x1 << ", " << r.y1 << ", " << r.x2 << ", " << r.y2 << ")";
}
inline void PrintTo(const ClipFlags& f, std::ostream* os) {
    *os << "{left " << f.left << ", right " << f.right << ", top " << f.top << ", bottom "
        << f.bottom << "}";
}
} // namespace plyscope::ai
