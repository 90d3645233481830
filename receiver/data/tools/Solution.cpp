/*
 * Turns a solution code into a function that yields its display text, looked up on each call, so a
 * caller that keeps the function follows a change of language.
 */
#include "receiver/data/tools/Solution.h"

#include <QCoreApplication>
#include <QDebug>

namespace receiver::data::tools {

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP marks below, or the lookup finds no translation.
char const* const context = "QObject";

std::function<QString()> translated(char const* text)
{
    // Captures only the pointer, so the text must outlive the returned function; string literals
    // do.
    return [text] { return QCoreApplication::translate(context, text); };
}

} // namespace

std::function<QString()> Solution::string(int value)
{
    switch (value) {
    case NoSolution: return translated(QT_TRANSLATE_NOOP("QObject", "No solution"));
    case Standalone: return translated(QT_TRANSLATE_NOOP("QObject", "Standalone"));
    case Dgps: return translated(QT_TRANSLATE_NOOP("QObject", "DGPS"));
    case Float: return translated(QT_TRANSLATE_NOOP("QObject", "Float"));
    case Fix: return translated(QT_TRANSLATE_NOOP("QObject", "Fix"));
    case Other: return translated(QT_TRANSLATE_NOOP("QObject", "Other"));
    default: break;
    }
    qDebug() << "invalid solution" << value;
    return [] { return QStringLiteral("Invalid solution"); };
}

} // namespace receiver::data::tools
