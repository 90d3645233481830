/*
 * Lists the script files of one folder and sends a chosen script's lines to the device through the
 * hub. read() fills the names and files in the same order, and a script's index is its place in
 * both, so an index holds only until the next read(). File contents are loaded on first use and
 * kept until then.
 */
#include "receiver/data/Scripts.h"

#include "receiver/data/scripts/InteractiveSeq.h"
#include "utils/AppPath.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace receiver::data {

Scripts::Scripts(receiver::Signals& hub, QStringView folder, QString&& extension)
    : m_signals(hub)
    , m_folder(utils::AppPath::assets(QStringLiteral("scripts/%1").arg(folder)))
    , m_extension(std::move(extension))
{
}

Scripts::~Scripts() = default;

void Scripts::read()
{
    m_names.clear();
    m_files.clear();
    m_cache.clear();
    QDir const dir(m_folder);
    // Sorted by name without regard to case, which fixes the indexes.
    QFileInfoList const entries = dir.entryInfoList({ QStringLiteral("*.%1").arg(m_extension) },
                                                    QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (QFileInfo const& entry : entries) {
        // "x.y.ols" is the script "x.y".
        QString const name = entry.completeBaseName();
        m_names.append(name);
        m_files.append(entry.fileName());
        m_cache.insert(entry.fileName(), {});
    }
}

QList<QByteArray> Scripts::commands(long long index)
{
    if (index < 0 || index >= m_names.size()) {
        qDebug() << "no script" << index << "among" << m_names.size();
        return {};
    }
    QString const& file = m_files.at(index);
    QList<QByteArray>& lines = m_cache[file];
    // An empty entry means not loaded yet, so a script that is empty or could not be read is tried
    // again at each call.
    if (lines.isEmpty())
        lines = readFile(file);
    return lines;
}

QList<QByteArray> Scripts::readFile(QString const& file)
{
    QFile script(QDir(m_folder).filePath(file));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qDebug() << "cannot read the script" << script.fileName() << script.errorString();
        emit m_signals.error(QObject::tr("Cannot read the script %1").arg(file));
        return {};
    }
    // The size is checked before any line is read, so an oversized script is refused whole.
    if (script.size() > maxSize) {
        qDebug() << "the script" << script.fileName() << "holds" << script.size() << "bytes";
        emit m_signals.error(QObject::tr("File size more than 100 Kb"));
        return {};
    }
    QList<QByteArray> lines;
    while (!script.atEnd())
        lines.append(script.readLine());
    return lines;
}

void Scripts::send(long long index, bool interactive)
{
    QList<QByteArray> lines = commands(index);
    if (lines.isEmpty())
        return;
    if (interactive) {
        // The sequence is made at the first interactive send and used again for later ones.
        if (!m_seq)
            m_seq = std::make_unique<scripts::InteractiveSeq>(m_signals);
        m_seq->process(std::move(lines));
        return;
    }
    // simplified() trims the line, its line end included, and joins inner runs of whitespace: "  A
    // B\n" goes out as "A B\r\n", a blank line as a bare "\r\n".
    for (QByteArray const& line : std::as_const(lines))
        emit m_signals.send(line.simplified() + "\r\n");
}

} // namespace receiver::data
