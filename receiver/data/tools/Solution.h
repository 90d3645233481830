#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

namespace receiver::data::tools {

// The kinds of GNSS solution, shared by the scatter plot and the distance to
// the last point.
class Solution
{
    Q_GADGET

public:
    enum enum_t : int {
        NoSolution = 0,
        Standalone = 1,
        Dgps = 2,
        Float = 3,
        Fix = 4,
        Other = 5,
    };
    Q_ENUM(enum_t)

    // The text of a kind as a function, so that it follows the language in
    // force when it is called. A number outside the kinds gives the fixed
    // "Invalid solution" after a debug line.
    static std::function<QString()> string(int value);
};

} // namespace receiver::data::tools

Q_DECLARE_METATYPE(receiver::data::tools::Solution::enum_t)
