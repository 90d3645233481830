#pragma once

#include <QByteArrayView>

#include "utils/ISourceTable.h"
#include "utils/source_table/Data.h"
#include "utils/source_table/Error.h"

namespace utils {

// The source table of an NTRIP caster, read one line at a time. "STR;" lines
// become stream rows (mount point, data format, NMEA flag, the whole line);
// the answer's framing (status line and header block, blank lines, "CAS;" and
// "NET;" records, "ENDSOURCETABLE") is taken silently; every other line goes
// to the error list. "ENDSOURCETABLE" marks the table finished.
class SourceTable : public ISourceTable
{
public:
    void clear() override;
    source_table::IData& data() override { return m_data; }
    source_table::IError& error() override { return m_error; }

    // One line of the answer, with or without its line end; a text holding
    // several lines is taken line by line.
    void parse(QByteArrayView text);
    bool finished() const { return m_finished; }

private:
    void parseLine(QByteArrayView line);
    void addStream(QByteArrayView line);

    source_table::Data m_data;
    source_table::Error m_error;
    bool m_finished = false;
    bool m_inHeader = false;
};

} // namespace utils
