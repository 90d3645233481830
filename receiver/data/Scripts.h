#pragma once

#include "receiver/Signals.h"
#include "utils/data/IScripts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>

namespace receiver::data {

namespace scripts {
class InteractiveSeq;
}

// The command scripts of one device family: the files with the family's
// extension in its scripts folder, one command per line. A script is listed
// by its file name without the extension and read under its real name; its
// lines are read once and kept until the list is read again. A script that
// cannot be read, or that is larger than 102400 bytes, has no lines: the
// status line says why and nothing is sent.
class Scripts : public QObject, public utils::data::IScripts
{
public:
    Scripts(receiver::Signals& hub, QStringView folder, QString&& extension);
    ~Scripts() override;

    void read() override;
    void send(long long index, bool interactive) override;
    QStringList names() override { return m_names; }
    QList<QByteArray> commands(long long index) override;

    static constexpr qint64 maxSize = 102400;

private:
    QList<QByteArray> readFile(QString const& file);

    receiver::Signals& m_signals;
    QString const m_folder;
    QString const m_extension;
    QStringList m_names;
    QStringList m_files;
    // Lines by file name: two names may differ only in the extension's case.
    QHash<QString, QList<QByteArray>> m_cache;
    std::unique_ptr<scripts::InteractiveSeq> m_seq;
};

} // namespace receiver::data
