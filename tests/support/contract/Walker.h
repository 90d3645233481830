#pragma once

#include "support/contract/Contract.h"

#include <QObject>
#include <QStringList>
#include <QtTest/QTest>

namespace support::contract {

// Resolves every member of a contract on a real object tree through the
// objects' meta-objects: properties (readable, writable, notifying or
// constant where the contract says), sub-objects, item models with their
// roles, invokable methods, slots and signals. Each gap is one line of
// the result; an empty result means the tree offers the whole contract.
class Walker
{
public:
    static QStringList gaps(Contract const& contract, QObject const* model);
    static QStringList gaps(QString const& contractName, QObject const* model);
};

} // namespace support::contract

// In a Qt Test function: fails the test, listing every gap, unless `model`
// offers every member of the contract `name` ("terminalMode").
#define VIZIZI_VERIFY_CONTRACT(name, model)                                                          \
    do {                                                                                              \
        QStringList const vizizi_gaps = support::contract::Walker::gaps(QStringLiteral(name), model); \
        QVERIFY2(vizizi_gaps.isEmpty(), qPrintable(vizizi_gaps.join(QLatin1Char('\n'))));            \
    } while (false)
