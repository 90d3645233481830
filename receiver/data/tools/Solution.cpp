#include "receiver/data/tools/Solution.h"

#include <QCoreApplication>
#include <QDebug>

namespace receiver::data::tools {

namespace {

char const* const context = "Solution";

std::function<QString()> translated(char const* text)
{
    return [text] { return QCoreApplication::translate(context, text); };
}

} // namespace

std::function<QString()> Solution::string(int value)
{
    switch (value) {
    case NoSolution: return translated(QT_TRANSLATE_NOOP("Solution", "No solution"));
    case Standalone: return translated(QT_TRANSLATE_NOOP("Solution", "Standalone"));
    case Dgps: return translated(QT_TRANSLATE_NOOP("Solution", "DGPS"));
    case Float: return translated(QT_TRANSLATE_NOOP("Solution", "Float"));
    case Fix: return translated(QT_TRANSLATE_NOOP("Solution", "Fix"));
    case Other: return translated(QT_TRANSLATE_NOOP("Solution", "Other"));
    default: break;
    }
    qDebug() << "invalid solution" << value;
    return [] { return QStringLiteral("Invalid solution"); };
}

} // namespace receiver::data::tools
