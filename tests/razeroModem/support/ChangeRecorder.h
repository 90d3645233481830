/*
 * Takes the place of a real change list where only the reporting of edits matters: process()
 * appends each edit to a public list that a test can compare with what it expects. Equality and
 * toString() on Edit serve that comparison.
 */
#pragma once

#include "razeroModem/data/IChanges.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace support {

// A change list that only records the edits reported to it.
class ChangeRecorder final : public razero_modem::data::IChanges
{
public:
    struct Edit
    {
        QByteArray group;
        QByteArray param;
        QString initValueAlias;
        QString newValueAlias;
        QString newValue;

        bool operator==(Edit const& other) const
        {
            return group == other.group && param == other.param
                && initValueAlias == other.initValueAlias && newValueAlias == other.newValueAlias
                && newValue == other.newValue;
        }
    };

    // In order of arrival and never merged: an edit and its undoing give two entries.
    QList<Edit> edits;

    void attachObserver(razero_modem::data::IChangesObserver*) override {}
    void process(QByteArrayView group, QByteArrayView param, QString&& initValueAlias,
                 QString&& newValueAlias, QString&& newValue) override
    {
        // The views are copied into owned arrays, as the caller's bytes may be gone when the test
        // compares.
        edits.append(Edit{ group.toByteArray(), param.toByteArray(), initValueAlias, newValueAlias,
                           newValue });
    }
    void clear() override { edits.clear(); }
    qsizetype count() override { return edits.size(); }
    QString title(qsizetype) override { return {}; }
    QString initValueAlias(qsizetype) override { return {}; }
    QString newValueAlias(qsizetype) override { return {}; }
    QString newValue(qsizetype) override { return {}; }
    QByteArray command(qsizetype) override { return {}; }
    QList<QByteArray> commands() override { return {}; }
    QList<QByteArray> shownCommands() override { return {}; }
};

// QCOMPARE finds this through the namespace of Edit and frees the returned text with delete[],
// which matches qstrdup().
inline char* toString(ChangeRecorder::Edit const& e)
{
    return qstrdup(qPrintable(QStringLiteral("%1/%2: '%3' -> '%4' (%5)")
                                  .arg(QString::fromLatin1(e.group), QString::fromLatin1(e.param),
                                       e.initValueAlias, e.newValueAlias, e.newValue)));
}

} // namespace support
