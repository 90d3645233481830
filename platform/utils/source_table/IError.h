#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace utils::source_table {

// Lines of a caster's answer that are no stream rows, and failure lines.
class IError
{
public:
    virtual ~IError() = default;

    virtual qsizetype count() const = 0;
    virtual QByteArray line(qsizetype i) const = 0;
    virtual void clear() = 0;
};

} // namespace utils::source_table
