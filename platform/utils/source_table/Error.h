/*
 * Backs IError with a list of lines, which grows only through append(), a method the interface
 * does not offer.
 */
#pragma once

#include <QByteArrayList>

#include "utils/source_table/IError.h"

namespace utils::source_table {

class Error : public IError
{
public:
    qsizetype count() const override;
    QByteArray line(qsizetype i) const override;
    void clear() override;

    void append(QByteArray line);

private:
    QByteArrayList m_lines;
};

} // namespace utils::source_table
