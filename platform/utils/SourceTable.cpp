/*
 * Sorts the lines of a caster's answer into stream rows, silent framing and errors. parse cuts the
 * text and parseLine judges each line; the header and finished flags live in the object, so an
 * answer may come over several calls as long as each brings whole lines. Without a clear between
 * two answers the rows of the second join those of the first.
 */
#include "utils/SourceTable.h"

#include "utils/View.h"

namespace utils {

namespace {

// Fields of a stream record: STR;mountpoint;identifier;format;format-details;
// carrier;nav-system;network;country;latitude;longitude;nmea;...
constexpr qsizetype mountPointField = 1;
constexpr qsizetype formatField = 3;
constexpr qsizetype nmeaField = 11;

bool isStatusLine(QByteArrayView line)
{
    return line.startsWith("SOURCETABLE ") || line.startsWith("HTTP/");
}

// "Name: value" with a name of letters, digits and dashes.
bool isHeaderLine(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0)
        return false;
    for (const char c : line.first(colon)) {
        const bool nameChar = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        if (!nameChar)
            return false;
    }
    return true;
}

} // namespace

void SourceTable::clear()
{
    m_finished = false;
    m_inHeader = false;
    m_data.clear();
    m_error.clear();
}

void SourceTable::parse(QByteArrayView text)
{
    QList<QByteArrayView> lines = View::split(text, '\n');
    // The split yields an empty part after a final line feed; if kept, it would count as a blank
    // line and end the header block too early.
    if (text.endsWith('\n'))
        lines.removeLast();
    for (QByteArrayView line : lines)
        parseLine(line);
}

void SourceTable::parseLine(QByteArrayView line)
{
    while (line.endsWith('\r') || line.endsWith('\n'))
        line.chop(1);

    if (line.trimmed().isEmpty()) {
        m_inHeader = false;
        return;
    }
    if (isStatusLine(line)) {
        m_inHeader = true;
        return;
    }
    // A line such as "Server: x" is dropped only inside the header block; elsewhere it reaches the
    // error list.
    if (m_inHeader && isHeaderLine(line))
        return;
    m_inHeader = false;

    if (line.startsWith("STR;")) {
        addStream(line);
    } else if (line.startsWith("ENDSOURCETABLE")) {
        m_finished = true;
    } else if (!line.startsWith("CAS;") && !line.startsWith("NET;")) {
        m_error.append(line.toByteArray());
    }
}

void SourceTable::addStream(QByteArrayView line)
{
    const QList<QByteArrayView> fields = View::split(line, ';');
    source_table::Data::Row row;
    const auto take = [&](source_table::IData::field_t key, qsizetype index) {
        // A short record leaves the key out instead of storing an empty text: "STR;ABC" gives only
        // the mount point and the whole line.
        if (index < fields.size())
            row.insert(key, fields.at(index).toByteArray());
    };
    take(source_table::IData::MountPoint, mountPointField);
    take(source_table::IData::DataFormat, formatField);
    take(source_table::IData::Nmea, nmeaField);
    row.insert(source_table::IData::FullInfo, line.toByteArray());
    m_data.append(std::move(row));
}

} // namespace utils
